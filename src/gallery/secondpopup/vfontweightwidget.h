#pragma once

#include "foundation/host/vshell/vgalleryabstractmodel.h"

#include <QPointer>
#include <QWidget>

class QLabel;

// The second popup of a family: its weights, under a line that says what kind of font they are.
class VFontWeightWidget : public QWidget
{
    Q_OBJECT
public:
    // The parent is the drop-down.
    VFontWeightWidget(VGalleryAbstractModel *listModel, VGalleryAbstractModel *ownerModel, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *createHeader(const QString &caption);

    QLabel *m_headerLabel = nullptr;
    QPointer<VGalleryAbstractModel> m_ownerModel;
};
