#include "foundation/host/nuolite/vliteslidernavigation.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "host/look/theme.h"
#include "host/look/themedpainting.h"

#include <QPainter>

using look::px;

namespace {

QFont bold(QFont font)
{
    font.setBold(true);
    return font;
}

} // namespace

VLiteSliderNavigationItem::VLiteSliderNavigationItem(QWidget *parent)
    : VLiteButton(parent, VLiteStyle::SmallSize)
{
    QFont small = font();
    small.setPixelSize(px(12));
    setFont(small);
    setContentsMargins(px(6), 0, px(6), px(4));
}

QSize VLiteSliderNavigationItem::sizeHint() const
{
    // As wide as when it is current, so that tabs keep their places.
    const int margins = contentsMargins().left() + contentsMargins().right();
    return {QFontMetrics(bold(font())).horizontalAdvance(text()) + margins, VLiteButton::sizeHint().height()};
}

void VLiteSliderNavigationItem::paintEvent(QPaintEvent *)
{
    using look::State;
    const bool current = isClickingStyle();
    const State state = current ? State::Checked : underMouse() ? State::Hover : State::Normal;
    const QColor color = look::ThemedLook{themeClass(), "VLiteSliderNavigationItem"}.color("text", state);

    QPainter painter(this);
    painter.setFont(current ? bold(font()) : font());
    const QRect area = contentsRect();
    // One pixel of slack: advances are rounded, and elision is not.
    const QString shown = painter.fontMetrics().elidedText(text(), Qt::ElideRight, area.width() + 1);
    VDrawHelper::drawColorText(&painter, shown, color, area, Qt::AlignCenter | Qt::TextDontClip);
    if (current) {
        const QRect slider(area.center().x() - px(8), height() - px(3), px(16), px(2));
        look::paintPanel(painter, slider, px(1), look::token("vd-color-public-normal"));
    }
}

VLiteSliderNavigation::VLiteSliderNavigation(QWidget *parent) : VLiteButtonGroup(parent) {}

VLiteButton *VLiteSliderNavigation::initButton()
{
    return new VLiteSliderNavigationItem(this);
}
