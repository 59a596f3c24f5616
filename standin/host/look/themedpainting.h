#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace look {

enum class State { Normal, Hover, Pressed, Checked };

// The look of one widget: its theme class, and the class that fills in what that one lacks.
struct ThemedLook
{
    QString themeClass;
    QString fallbackClass;

    // Tries the state's form of the attribute before the plain one. Invalid when neither class has it.
    QColor color(const QString &attribute, State state = State::Normal) const;
    // In widget pixels.
    int length(const QString &attribute, int designDefault = 0) const;
    // A negative radius stands for the theme's.
    void paintPanel(QPainter &painter, const QRectF &rect, State state = State::Normal,
                    int radius = -1) const;
};

// A rounded rectangle with a hairline inside its edge. Either colour may be invalid.
void paintPanel(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill,
                const QColor &border = {});

// The theme class is a property, so that widgets of any base class have it in the same place.
QString themeClassOf(const QWidget *widget);
void setThemeClass(QWidget *widget, const QString &name);

} // namespace look
