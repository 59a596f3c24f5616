/*
 * Measures and paints the two buttons that a font list can hold: the small one in a title row and
 * the wide one in a row of its own. Neither handles clicks here; hovering only changes their look.
 * Each paint method works from left to right, cutting what it has used off the remaining
 * rectangle, so the order of the cuts sets the layout.
 */
#include "fontdialog/list/fontlistbuttons.h"

#include "fontdialog/list/listmetrics.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QApplication>
#include <QPainter>

using namespace fontlist;

// Each part present adds its width, and text brings a gap at its side. With a text of 40, a gap of
// 4 and an icon of 16, text alone needs 44, an icon alone 16, and both 64. A button with neither
// has no width but keeps the icon's height.
QSize VOlFontDlgTitleButtonItem::sizeHint() const
{
    int width = 0;
    if (!text().isEmpty())
        width += QFontMetrics(QApplication::font()).boundingRect(text()).width() + scaled(kGap);
    if (!icon().isNull())
        width += scaled(kIconSize) + (text().isEmpty() ? 0 : scaled(kGap));
    return {width, scaled(kIconSize)};
}

void VOlFontDlgTitleButtonItem::paint(QPainter *painter, const QRect &rect) const
{
    QRect rest = rect;
    if (!icon().isNull()) {
        // The icon takes the left end, and the text is centred in what remains after the gap.
        icon().paint(painter, vuiopt::cutRectLeft(rest, scaled(kIconSize)), Qt::AlignCenter,
                     isHovered() ? QIcon::Active : QIcon::Normal);
        vuiopt::cutRectLeft(rest, scaled(kGap));
    }
    if (!text().isEmpty())
        VDrawHelpFunc::drawColorText(painter, text(), titleButtonColor(isHovered()), rest, Qt::AlignCenter);
}

QSize VOlFontDlgMoreButtonItem::sizeHint() const
{
    // Only the height is asked for; -1 is Qt's usual value for a size that is not set.
    return {-1, scaled(kRowHeight)};
}

// The absolute alignment keeps text and icon at the left in a right-to-left layout too.
void VOlFontDlgMoreButtonItem::paint(QPainter *painter, const QRect &rect) const
{
    QFont font = QApplication::font();
    font.setPixelSize(scaled(kPixelSize));
    font.setUnderline(isHovered());
    QRect rest = rect.adjusted(scaled(kGap), 0, 0, 0);
    constexpr Qt::Alignment kAtLeft = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;

    // The saved state confines the font, and its underline while hovered, to this button.
    painter->save();
    painter->setFont(font);
    VDrawHelpFunc::drawColorText(
        painter, text(), commonPaletteColor(isHovered() ? "theme-orb-02" : "theme-orb-01"), rest, kAtLeft);
    // Measured with the font that the text was drawn in; another size would put the icon over the
    // text or away from it.
    vuiopt::cutRectLeft(rest, QFontMetrics(font).horizontalAdvance(text()));
    icon().paint(painter, vuiopt::cutRectLeft(rest, scaled(kIconSize)), kAtLeft);
    painter->restore();
}
