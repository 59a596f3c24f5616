#pragma once

#include "foundation/host/nuolite/vliteclickablelabel.h"

// Sets the colour of a plain label's text.
void setLabelColor(QLabel *label, const QColor &color);
void setLabelFont(QLabel *label, int designPixelSize, bool bold = false);

// The line of a preview card that names the picture's id.
class VPicIdLabel : public QLabel
{
public:
    explicit VPicIdLabel(QWidget *parent);

    // Elides the text to the width.
    void setIdText(const QString &text, int maximumWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text;
};

// A link with colours of its own.
class VPlumeClickableLabel : public VLiteClickableLabel
{
public:
    using VLiteClickableLabel::VLiteClickableLabel;

    // Normal, hovered and pressed. With any other number of colours the label looks like a plain one.
    void setTextColors(const QList<QColor> &colors);

protected:
    QColor currentTextColor(const QString &themeKey, const QColor &defaultColor) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum ColorIndex { Normal, Hovered, Pressed, ColorCount };

    QList<QColor> m_colors{QColor(0x7057DC), QColor(0x8979F0), QColor(0x5A40CC)};
};
