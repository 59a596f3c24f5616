#pragma once

#include <QLabel>

// Shows its movie or its pixmap scaled to fit, in a frame with rounded corners.
class VAnimationLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
