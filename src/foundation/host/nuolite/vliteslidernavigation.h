#pragma once

#include "foundation/host/nuolite/vlitebuttongroup.h"

// A tab of VLiteSliderNavigation. The current one is bold and underscored.
class VLiteSliderNavigationItem : public VLiteButton
{
    Q_OBJECT
public:
    explicit VLiteSliderNavigationItem(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A strip of text tabs.
class VLiteSliderNavigation : public VLiteButtonGroup
{
    Q_OBJECT
public:
    explicit VLiteSliderNavigation(QWidget *parent = nullptr);

protected:
    VLiteButton *initButton() override;
};
