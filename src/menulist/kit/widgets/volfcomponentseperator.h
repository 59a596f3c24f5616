#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

// A line between sections. It fills whatever size its owner gives it.
class VOlfComponentSeperator : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfComponentSeperator(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
