/*
 * Provides the ready-made gallery rows: plain text, titles, buttons and a dividing line. Each
 * overrides just those answers of the abstract item in which it differs, and leaves state and
 * notifications to the base. Titles paint what caption() returns rather than text(), so a subclass
 * can show other words than the ones stored.
 */
#include "foundation/host/vshell/vgallerymodelitems.h"

#include "host/vshell/gallery/gallerylook.h"

#include <QApplication>
#include <QPainter>

using namespace gallery;

namespace {

constexpr int kSplitHeight = 9;

QRect indented(const QRect &rect)
{
    return rect.adjusted(scaled(kTextIndent), 0, -scaled(kTextIndent), 0);
}

} // namespace

VGalleryModelTextItem::VGalleryModelTextItem(const QString &text, VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(model)
{
    setText(text);
}

VGalleryModelTextItem::VGalleryModelTextItem(const VGalleryModelTextItem &other, VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(other, model)
{}

VGalleryModelAbstractItem *VGalleryModelTextItem::clone(VGalleryAbstractModel *model) const
{
    // Creates the row's own type; the inherited version would return a bare abstract item.
    return new VGalleryModelTextItem(*this, model);
}

VGalleryModelTitleItem::VGalleryModelTitleItem(const QString &text, VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(model)
{
    setText(text);
}

// Keeps titles from being hovered: moveHover in the view steps over them, and a mouse press on one
// finds no hovered row to click.
bool VGalleryModelTitleItem::isTriggerable() const
{
    return false;
}

bool VGalleryModelTitleItem::isSelectable() const
{
    return false;
}

// Leaves out drawBackGround, so a title shows no hover or checked fill even if those states are
// set.
void VGalleryModelTitleItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    drawLine(painter, indented(rect), caption(), Color::SecondaryText);
}

QString VGalleryModelTitleItem::caption() const
{
    return text();
}

VGalleryModelButtonItem::VGalleryModelButtonItem(const QString &text, VGalleryAbstractModel *model,
                                                 const QIcon &icon, ButtonType type)
    : VGalleryModelAbstractItem(model)
    , m_type(type)
{
    setText(text);
    setIcon(icon);
}

VGalleryModelButtonItem::ButtonType VGalleryModelButtonItem::buttonType() const
{
    return m_type;
}

bool VGalleryModelButtonItem::isClickable() const
{
    return true;
}

// An icon button is a square of the usual row height. A text button counts its icon as wide as the
// row is high, the measure the base class also uses for the icon's strip when drawing. With height
// 26, text 40 wide and a scaled indent of 8, the width is 26 + 40 + 16 + 1 = 83, or 57 without an
// icon.
QSize VGalleryModelButtonItem::sizeHint() const
{
    const int height = VGalleryModelAbstractItem::sizeHint().height();
    if (m_type == IconButton)
        return {height, height};
    const int iconWidth = icon().isNull() ? 0 : height;
    const int textWidth = QApplication::fontMetrics().horizontalAdvance(text());
    return {iconWidth + textWidth + 2 * scaled(kTextIndent) + 1, height};
}

void VGalleryModelButtonItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type)
{
    if (m_type == TextButton) {
        VGalleryModelAbstractItem::drawItem(painter, rect, type);
        return;
    }
    // Without text to place, the icon is given the whole row instead of a strip.
    drawBackGround(painter, rect, type);
    drawIcon(painter, rect);
}

// The stored text serves as a key and stays untranslated, so code comparing text() works in any
// language. QT_TR_NOOP merely marks the captions for translation; tr() looks them up on each call.
// A title equal to kThemeTitle shows the translation of "Theme Fonts", and one that matches no key
// is shown as it is.
QString VxGalleryModelFontTitleItem::caption() const
{
    static constexpr std::pair<const char *, const char *> kCaptions[] = {
        {kRecentTitle, QT_TR_NOOP("Recently Used Fonts")},
        {kOfficialTitle, QT_TR_NOOP("Official Document Fonts")},
        {kThemeTitle, QT_TR_NOOP("Theme Fonts")},
        {kAllFontsTitle, QT_TR_NOOP("All Fonts")},
    };
    for (const auto &[title, caption] : kCaptions) {
        if (text() == title)
            return tr(caption);
    }
    return text();
}

VxGalleryModelSplitTitleItem::VxGalleryModelSplitTitleItem(VGalleryAbstractModel *model)
    : VGalleryModelTitleItem({}, model)
{}

QSize VxGalleryModelSplitTitleItem::sizeHint() const
{
    // Asks for no width of its own, just for the height.
    return {0, scaled(kSplitHeight)};
}

void VxGalleryModelSplitTitleItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    const QRect line = indented(rect);
    // The line is one pixel high whatever the scale. In a row with top 0 and height 9 the centre
    // is at 4, which leaves four pixels on either side.
    painter->fillRect(line.left(), line.center().y(), line.width(), 1, color(Color::Border));
}
