/*
 * Draws the rows of a list and turns mouse events into button hovers and clicks. Painting, sizing
 * and mouse handling each fetch a copy of the row's record through itemDataAt and branch on its
 * flags; the record holds guarded pointers, so a button that was destroyed is passed over. A
 * title's button has no row of its own: painting and hit testing both take its place from
 * titleButtonRect. The hover flag lives in the button, while the delegate remembers which button
 * and row had the mouse last.
 */
#include "fontdialog/list/volfontitemdelegate.h"

#include "fontdialog/list/listmetrics.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/list/volfontlistview.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/fontnames/volfontsubsetfontdrawhelper.h"

#include <QMouseEvent>
#include <QPainter>

using namespace fontlist;

namespace {

QColor fontBackground(bool highlighted)
{
    if (isDarkSkin())
        return QColor(highlighted ? 0x498FF2 : 0x1A1B1D);
    return QColor(highlighted ? 0xDADFE5 : 0xFFFFFF);
}

QColor fontTextColor()
{
    if (isDarkSkin())
        return Qt::white;
    return VDrawHelpFunc::getCommonTextColor(currentMainWindow());
}

// The text and the typeface are separate: a row with the text "+Heading" and an empty font name
// shows that label in the application's font.
QPixmap namePixmap(VOlFontSubsetFontDrawHelper &renderer, const FontData &font, int height)
{
    FontNameDrawParams params;
    params.height = height;
    params.fontId = font.fontData.m_fontID;
    params.pixelSize = scaled(kPixelSize);
    params.isDownloaded = font.isInstalled;
    // A row that stands for no font in particular is drawn in the interface's.
    const QString &name = font.fontData.m_fontName;
    params.fontName = name.isEmpty() ? QApplication::font().family() : name;
    params.text = font.text;
    params.color = fontTextColor();
    return renderer.fontNamePixmap(params);
}

QPixmap tagPixmap(VOlFontSubsetFontDrawHelper &renderer, const FontData &font)
{
    const OpBtnLook look = renderer.opBtnConfigFor(font.fontData);
    return renderer.iconTextPixmap(look.text, look.textColor, look.backgroundColor, look.icon,
                                   scaled(kIconSize));
}

void paintFont(QPainter *painter, const QStyleOptionViewItem &option, const FontData &font)
{
    const bool highlighted = option.state & (QStyle::State_MouseOver | QStyle::State_Selected);
    painter->fillRect(option.rect, fontBackground(highlighted));
    VOlFontSubsetFontDrawHelper *renderer = VOlFontSubsetFontDrawHelper::instance();
    if (!renderer)
        return;

    // The tag is made just for a highlighted cloud font. Other rows carry a null pixmap, which
    // drawPixmap ignores, so one layout serves both.
    const QPixmap tag = font.isCloud && highlighted ? tagPixmap(*renderer, font) : QPixmap();
    const QSize tagSize = scaledPixmapRect(tag).size();
    QRect rest = option.rect.adjusted(scaled(kGap), 0, 0, 0);
    // Space is taken from the right in order, first the tag and then a gap; what is left in rest
    // belongs to the name.
    const QRect tagRect = vuiopt::calcSubRect(vuiopt::cutRectRight(rest, tagSize.width()), tagSize);
    vuiopt::cutRectRight(rest, scaled(kGap));

    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter->drawPixmap(tagRect.topLeft(), tag);
    // Clipping cuts a long name off before the tag. The tag has to be drawn earlier because it
    // lies outside rest.
    painter->setClipRect(rest, Qt::IntersectClip);
    painter->drawPixmap(rest.topLeft(), namePixmap(*renderer, font, option.rect.height()));
    painter->restore();
}

// row is a copy, so trimming it leaves the caller's rectangle whole. At scale 1, in a row 200
// wide, a button 50 wide covers x 146 to 195 and leaves 4 pixels free at its right.
QRect titleButtonRect(QRect row, const VFontListButtonItem &button)
{
    vuiopt::cutRectRight(row, scaled(kGap));
    return vuiopt::cutRectRight(row, button.sizeHint().width());
}

void paintTitle(QPainter *painter, const QRect &rect, const FontListItemData &row)
{
    const bool dark = isDarkSkin();
    painter->fillRect(rect, dark ? QColor::fromRgbF(1, 1, 1, 0.15) : QColor(0xEFEFEF));
    VDrawHelper::drawColorText(painter, row.title, QColor(dark ? 0xFFFFFF : 0x484848),
                               rect.adjusted(scaled(kGap), 0, 0, 0),
                               Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    if (row.titleButton)
        row.titleButton->paint(painter, titleButtonRect(rect, *row.titleButton));
}

// A button row offers its whole rectangle for clicks, a title just the button's part. Fonts, and
// rows whose button is gone, give a null pointer and an empty rectangle.
std::pair<VFontListButtonItem *, QRect> buttonOf(const FontListItemData &row, const QRect &rowRect)
{
    if (row.isButton && row.button)
        return {row.button, rowRect};
    if (row.isTitle && row.titleButton)
        return {row.titleButton, titleButtonRect(rowRect, *row.titleButton)};
    return {};
}

} // namespace

void VOlFontItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    const FontListItemData row = itemDataAt(index);
    if (row.isFont)
        paintFont(painter, option, row.font);
    if (row.isTitle)
        paintTitle(painter, option.rect, row);
    if (row.isButton && row.button)
        row.button->paint(painter, option.rect);
}

QSize VOlFontItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const FontListItemData row = itemDataAt(index);
    if (row.isFont || row.isTitle)
        return {-1, scaled(kRowHeight)};
    return row.isButton && row.button ? row.button->sizeHint() : QSize();
}

bool VOlFontItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                      const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // A combo box takes a click anywhere in its list for a choice of the current row, so there must be none.
    if (view() && !index.flags().testFlag(Qt::ItemIsEnabled) && view()->currentIndex().isValid())
        view()->reset();

    const auto [button, buttonRect] = buttonOf(itemDataAt(index), option.rect);
    // The old button must lose its hover before the pointer changes, while m_hoveredIndex still
    // names the old row, because setHovered repaints that row.
    if (button != m_hoveredButton) {
        setHovered(false);
        m_hoveredButton = button;
    }
    m_hoveredIndex = button ? index : QModelIndex();
    if (button)
        handleButtonEvent(event, buttonRect);
    return QItemDelegate::editorEvent(event, model, option, index);
}

VOlFontListView *VOlFontItemDelegate::view() const
{
    return qobject_cast<VOlFontListView *>(parent());
}

// Returns early when the state stays the same, so moving the mouse within a button does not
// repaint the row at each event.
void VOlFontItemDelegate::setHovered(bool hovered)
{
    if (!m_hoveredButton || m_hoveredButton->isHovered() == hovered)
        return;
    m_hoveredButton->setHovered(hovered);
    if (view())
        view()->update(m_hoveredIndex);
}

void VOlFontItemDelegate::handleButtonEvent(const QEvent *event, const QRect &buttonRect)
{
    // Both types let through arrive as QMouseEvent, which the cast below relies on.
    if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
        return;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    const bool isInside = buttonRect.contains(mouse->pos());
    if (event->type() == QEvent::MouseMove)
        setHovered(isInside);
    else if (isInside && mouse->button() == Qt::LeftButton)
        emit m_hoveredButton->sigClicked(view());
}
