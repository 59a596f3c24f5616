#pragma once

#include <QRect>

class QPixmap;
class QWidget;

// Whether the presentation application shows a slide show in the widget's main window.
bool isSlideShowPlaying(const QWidget *widget);

// The pixmap's rectangle in device-independent pixels.
QRect scaledPixmapRect(const QPixmap &pixmap);
