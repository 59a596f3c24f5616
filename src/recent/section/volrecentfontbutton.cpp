/*
 * Draws a gallery button as text with an optional link and icon, all aligned to the end of the
 * row. The owner sets texts and icons and makes the row visible, since it starts hidden. Callbacks
 * waiting for the first drawing are run at the start of drawItem().
 */
#include "recent/section/volrecentfontbutton.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QPainter>

namespace {

constexpr int kIconSize = 16;
constexpr int kEndMargin = 8;
constexpr int kLinkGap = 4;
constexpr int kIconGap = 6;

} // namespace

VOlRecentFontButton::VOlRecentFontButton(VGalleryAbstractModel *model)
    : VGalleryModelButtonItem({}, model, {}, TextButton)
{
    setFixed(true);
    setVisible(false);
    setSelectable(false);
    setInExpandingRight(true);
}

void VOlRecentFontButton::setSecondText(const QString &text)
{
    m_secondText = text;
    // The second text is part of sizeHint(), so the width has to be asked for again.
    notifySizeChanged();
}

QSize VOlRecentFontButton::sizeHint() const
{
    return VGalleryModelButtonItem::sizeHint()
           + QSize(QFontMetrics(QFont()).horizontalAdvance(m_secondText), 0);
}

void VOlRecentFontButton::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    // The list is emptied before the calls, so each callback runs once, and one added by a
    // callback waits for the next drawing.
    for (const auto &callback : std::exchange(m_pendingCallbacks, {}))
        callback();

    QRect rest = vuiopt::calcSubRect(rect, {rect.width(), scaled(kIconSize)});
    // Each call shrinks the remaining strip, so pieces are placed from the end inwards. Unscaled
    // and left to right, a strip of 200 with a link 50 wide gives the margin 192 to 200, the link
    // 142 to 192 and the gap 138 to 142.
    const auto takeFromEnd = [&](int width) {
        return vuiopt::cutRectRight(rest, width, painter->layoutDirection());
    };
    const QFontMetrics metrics = painter->fontMetrics();
    takeFromEnd(scaled(kEndMargin));
    if (!m_secondText.isEmpty()) {
        drawLink(painter, takeFromEnd(metrics.horizontalAdvance(m_secondText)));
        takeFromEnd(scaled(kLinkGap));
    }
    const QColor color = commonPaletteColor(isHovered() && m_hoverHighlight ? "text-04" : "text-02");
    VDrawHelper::drawColorText(painter, text(), color, takeFromEnd(metrics.horizontalAdvance(text())),
                               Qt::AlignVCenter | Qt::TextDontClip);

    // A button with only an icon gets no gap, so the icon sits directly at the end margin.
    if (!text().isEmpty() || !m_secondText.isEmpty())
        takeFromEnd(scaled(kIconGap));
    const QIcon shownIcon = isHovered() && !hoveredIcon().isNull() ? hoveredIcon() : icon();
    shownIcon.paint(painter, takeFromEnd(scaled(kIconSize)));
}

void VOlRecentFontButton::drawLink(QPainter *painter, const QRect &rect) const
{
    painter->save();
    QFont font = painter->font();
    font.setUnderline(isHovered());
    painter->setFont(font);
    VDrawHelper::drawColorText(painter, m_secondText, commonPaletteColor("theme-common-01"), rect,
                               Qt::AlignVCenter | Qt::TextDontClip);
    painter->restore();
}
