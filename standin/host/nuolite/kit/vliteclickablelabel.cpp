#include "foundation/host/nuolite/vliteclickablelabel.h"

#include "host/look/themedpainting.h"

#include <QMouseEvent>

struct VLiteClickableLabel::Private
{
    UnderlineMode underline = NeverUnderline;
    bool active = true;
    bool down = false;
};

VLiteClickableLabel::VLiteClickableLabel(QWidget *parent) : VLiteClickableLabel(QString(), parent) {}

VLiteClickableLabel::VLiteClickableLabel(const QString &text, QWidget *parent)
    : VLiteLabel(text, parent)
    , d(new Private)
{
    setAttribute(Qt::WA_Hover);
    setActive(true);
}

VLiteClickableLabel::~VLiteClickableLabel() = default;

void VLiteClickableLabel::setUnderlineMode(UnderlineMode mode)
{
    d->underline = mode;
    update();
}

void VLiteClickableLabel::setActive(bool active)
{
    d->active = active;
    setCursor(active ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

bool VLiteClickableLabel::isMouseDown() const
{
    return d->down;
}

bool VLiteClickableLabel::isMouseHover() const
{
    return d->active && underMouse();
}

QColor VLiteClickableLabel::currentTextColor(const QString &themeKey, const QColor &defaultColor) const
{
    using look::State;
    const State state = d->down ? State::Pressed : isMouseHover() ? State::Hover : State::Normal;
    const QColor color = look::ThemedLook{themeClass(), "VLiteClickableLabel"}.color(themeKey, state);
    return color.isValid() ? color : defaultColor;
}

bool VLiteClickableLabel::isUnderlined() const
{
    return d->underline == AlwaysUnderline || (d->underline == UnderlineOnHover && isMouseHover());
}

void VLiteClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (!d->active || event->button() != Qt::LeftButton)
        return VLiteLabel::mousePressEvent(event);
    d->down = true;
    update();
}

void VLiteClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!d->down || event->button() != Qt::LeftButton)
        return VLiteLabel::mouseReleaseEvent(event);
    d->down = false;
    update();
    if (rect().contains(event->pos()))
        emit labelClicked();
}
