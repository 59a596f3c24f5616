#include "gallery/items/sectionitems.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vorbstyle.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kWideRowWidth = 450;
constexpr int kIconCellSize = 26;
constexpr int kIconSize = 16;
constexpr int kPlaceHolderHeight = 32;

} // namespace

VOlFontGalleryModelEmpty::VOlFontGalleryModelEmpty(VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(model)
{
    setText(QCoreApplication::translate(
        "VOlFont", "All currently available cloud fonts have been installed.  More are coming soon!"));
}

QSize VOlFontGalleryModelEmpty::sizeHint() const
{
    return {kWideRowWidth, kIconCellSize};
}

void VOlFontGalleryModelEmpty::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    QRect rest = rect;
    if (!icon().isNull())
        drawIcon(painter, vuiopt::cutRectLeft(rest, kIconCellSize, painter->layoutDirection()));
    rest -= QMargins(5, 5, 5, 5);
    VDrawHelper::drawColorText(painter,
                               painter->fontMetrics().elidedText(text(), Qt::ElideRight, rest.width()),
                               QColor(100, 100, 100), rest, Qt::AlignLeft | Qt::AlignVCenter);
}

VOlFontPlaceHolderItem::VOlFontPlaceHolderItem(VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(model)
{
    setNewLine(true);
    setVisible(false);
}

void VOlFontPlaceHolderItem::onResize(const QSize &size)
{
    setVSpace(qMax(0, int(size.height() - VORBStyle::dpiScaled(kPlaceHolderHeight))));
}

QSize VOlFontPlaceHolderItem::sizeHint() const
{
    return VORBStyle::dpiScaledSize(kWideRowWidth, kPlaceHolderHeight);
}

VGalleryModelButtonItemEx::VGalleryModelButtonItemEx(VGalleryAbstractModel *model, ButtonType type)
    : VGalleryModelButtonItem({}, model, {}, type)
{}

void VGalleryModelButtonItemEx::setTextOnly(bool textOnly)
{
    m_textOnly = textOnly;
    notifySizeChanged();
}

QSize VGalleryModelButtonItemEx::sizeHint() const
{
    if (buttonType() == IconButton)
        return VORBStyle::dpiScaledSize(kIconCellSize, kIconCellSize);

    const QFontMetrics metrics = QApplication::fontMetrics();
    const QMargins margins = VORBStyle::marginsMetric(VORBStyle::GalleryButtonMargins);
    if (text().isEmpty()) {
        const int side = VORBStyle::dpiScaledSize(metrics.boundingRect("#").size()).grownBy(margins).height();
        return {side, side};
    }
    const QSize textSize = metrics.size(Qt::TextSingleLine, text());
    return {textSize.width() + (m_textOnly ? 0 : scaled(kIconCellSize)), textSize.grownBy(margins).height()};
}

void VGalleryModelButtonItemEx::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    QRect rest = rect;
    if (!m_textOnly) {
        // The line may be higher than the room that sizeHint has asked for.
        const int side = qMin(rect.height(), scaled(kIconCellSize));
        const QRect cell = vuiopt::cutRectLeft(rest, side, painter->layoutDirection());
        drawIcon(painter, vuiopt::calcSubRect(cell, VORBStyle::dpiScaledSize(kIconSize, kIconSize)));
    }
    drawText(painter, rest);
}

void VGalleryModelButtonItemEx::drawText(QPainter *painter, const QRect &rect)
{
    if (text().isEmpty())
        return;
    const int shift = painter->layoutDirection() == Qt::RightToLeft ? 3 : -3;
    VDrawHelper::drawColorText(painter, text(), titleButtonColor(isHovered()), rect.translated(shift, 0),
                               Qt::AlignRight | Qt::AlignVCenter);
}

void setGalleryButtonIcons(VGalleryModelButtonItem *button, const QString &name)
{
    if (!button)
        return;
    button->setIcon(QIcon(iconPath(name, false, isDarkSkin())));
    button->setHoveredIcon(QIcon(iconPath(name, true, isDarkSkin())));
}

void makeSectionRow(VGalleryModelAbstractItem *row, const QString &spyName)
{
    row->setProperty("qtspyItemFlag", spyName);
    row->setFixed(true);
    row->setVisible(false);
}

void makeTitleButton(VGalleryModelButtonItem *button, const QString &spyName)
{
    makeSectionRow(button, spyName);
    button->setSelectable(false);
    button->setInExpandingRight(true);
}
