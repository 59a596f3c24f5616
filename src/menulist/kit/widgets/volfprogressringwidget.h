#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

class VLiteLabel;

// A busy ring above a line of text.
class VOlfProgressRingWidget : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfProgressRingWidget(QWidget *parent = nullptr);

    void setText(const QString &text);

private:
    void setupUi();

    VLiteLabel *m_label;
};
