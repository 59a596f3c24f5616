/*
 * Finds a widget's colours and lengths by theme class and paints its panel with them. The class
 * name travels as a dynamic property of the widget; a ThemedLook pairs such a name with a fallback
 * class and asks Theme on each call, so nothing is kept here that a change of skin could outdate.
 */
#include "host/look/themedpainting.h"

#include "host/look/theme.h"

#include <QPainter>
#include <QWidget>

namespace look {

namespace {

constexpr char kThemeClassProperty[] = "themeClass";

QString lookUp(const ThemedLook &look, const QString &attribute)
{
    const QString own = Theme::instance().value(look.themeClass, attribute);
    // An empty text counts as missing, as does an empty theme class, so a widget without one gets
    // the fallback's look.
    return own.isEmpty() ? Theme::instance().value(look.fallbackClass, attribute) : own;
}

} // namespace

QColor ThemedLook::color(const QString &attribute, State state) const
{
    // Indexed by State, so the order must match the enum. For "background" in Hover,
    // "background-hover" is sought in both classes before plain "background"; the fallback's hover
    // form thus beats the widget's own plain one.
    static const char *const suffixes[] = {"", "-hover", "-pressed", "-checked"};
    const QString special = lookUp(*this, attribute + suffixes[int(state)]);
    return QColor(special.isEmpty() ? lookUp(*this, attribute) : special);
}

int ThemedLook::length(const QString &attribute, int designDefault) const
{
    const QString text = lookUp(*this, attribute);
    // The default is scaled just like a value from the theme, so callers pass it unscaled.
    return px(text.isEmpty() ? designDefault : text.toInt());
}

void ThemedLook::paintPanel(QPainter &painter, const QRectF &rect, State state, int radius) const
{
    // A radius from the caller is used as it is, already in widget pixels; only the theme's goes
    // through px().
    look::paintPanel(painter, rect, radius < 0 ? length("radius") : radius, color("background", state),
                     color("border", state));
}

void paintPanel(QPainter &painter, const QRectF &rect, qreal radius, const QColor &fill, const QColor &border)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(border.isValid() ? QPen(border) : QPen(Qt::NoPen));
    painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush());
    // The pen is centred on the outline. Moved in by half a pixel, a 10 pixel wide rectangle is
    // outlined from 0.5 to 9.5, and the line covers 0 to 10 without spilling over.
    painter.drawRoundedRect(border.isValid() ? rect.adjusted(0.5, 0.5, -0.5, -0.5) : rect, radius, radius);
    painter.restore();
}

QString themeClassOf(const QWidget *widget)
{
    return widget->property(kThemeClassProperty).toString();
}

void setThemeClass(QWidget *widget, const QString &name)
{
    widget->setProperty(kThemeClassProperty, name);
    // Lengths may differ between theme classes, so the layout has to ask for the size again,
    // besides the repaint.
    widget->updateGeometry();
    widget->update();
}

} // namespace look
