#pragma once

#include "foundation/host/nuolite/vlitestyle.h"

#include <QObject>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QWidget>

#include <functional>

// A length in design pixels as whole widget pixels.
inline int scaled(qreal designPixels)
{
    return int(VLiteStyle::dpiScaled(designPixels));
}

// The object itself, or else the nearest of its parents, that is a T: a QObject class or an interface.
template <typename T>
T *nearestAncestor(const QObject *object)
{
    for (; object; object = object->parent()) {
        if (auto *found = dynamic_cast<T *>(const_cast<QObject *>(object)))
            return found;
    }
    return nullptr;
}

// The rectangle with its corners rounded.
QRegion cornerRegion(const QRect &rect, int radius);

// The size, shrunk in proportion if it would not fit on the widget's screen.
QSize popupSizeForScreen(const QWidget *widget, const QSize &size);

// Sets the size of the widget's font, given in design pixels.
void setPixelFont(QWidget *widget, int pixelSize);
// Loads the application's font at that size, so that a widget whose font setPixelFont sets to it later finds
// it ready. Each new size, and each size in bold, searches all installed fonts.
void loadPixelFont(int pixelSize, bool bold = false);

// Runs what makes windows, such as a window's first show(), so that they are drawn by the raster engine
// alone. Qt readies each new window for the GL widgets that it might later hold, and on X it then chooses
// the window's visual through GLX, which takes two or three milliseconds for a translucent window; a window
// that will hold no GL widget does without. The application's choice for all widgets is put back after.
void makeWindowsForRasterOnly(const std::function<void()> &make);

// The pixmap's rectangle in device-independent pixels.
QRect scaledPixmapRect(const QPixmap &pixmap);

// Where the widget is on the screen; empty for null.
QRect globalRectOf(const QWidget *widget);

// Runs the action in the turn after the widget or one of its children is next painted, so that what the
// action costs comes after the widget is on the screen. Nothing runs if the widget is hidden or deleted
// before that.
void afterNextPaint(QWidget *widget, std::function<void()> action);
