#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

class QWidget;

// The rectangle with its corners rounded.
QRegion cornerRegion(const QRect &rect, int radius);

// The size, shrunk in proportion if it would not fit on the widget's screen.
QSize popupSizeForScreen(const QWidget *widget, const QSize &size);

// Sets the size of the widget's font, given in design pixels.
void setPixelFont(QWidget *widget, int pixelSize);
