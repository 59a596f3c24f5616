/*
 * Draws the row of a theme font: the background and name as the base class draws them, then a
 * small label for the font's role at the trailing end. It replaces the base's drawItem() without
 * calling it, so no install state, badge, pin or download button is painted.
 */
#include "menulist/kit/rows/volfgallerymodelthemeitem.h"

#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QPainter>

namespace {

constexpr int kLabelPixelSize = 12;
constexpr qreal kLabelAlpha = 0.46;

} // namespace

VOlfGalleryModelThemeItem::VOlfGalleryModelThemeItem(VGalleryAbstractModel *model, const PlumeFont &font,
                                                     int role, int script)
    : VOlfGalleryModelItem(model, font)
    , m_role(role)
    , m_script(script)
{}

void VOlfGalleryModelThemeItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    drawRowBackground(painter, rect);
    QRect area = contentRect(rect);
    drawName(painter, area);

    QFont font = painter->font();
    font.setPixelSize(scaled(kLabelPixelSize));
    painter->setFont(font);
    QColor color = themePaletteColor("vd-color-text-tertiary");
    color.setAlphaF(kLabelAlpha);
    const QString label = roleLabel();
    // Nothing to draw, and Qt would still make the label's font to draw nothing.
    if (label.isEmpty())
        return;
    // Measured and drawn from the face where it can be, so that the label's size costs no font engine of
    // Qt's.
    const QRect strip = vuiopt::cutRectRight(area, PlainFaceText::horizontalAdvance(font, label),
                                             VRTLHelper::layoutDirection());
    const Qt::Alignment alignment = VRTLHelper::toVisualAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A false result means that the face could not draw the label, and the host's helper draws it
    // instead. The picture belongs to the row and so outlasts a single paint.
    if (!PlainFaceText::drawLine(*painter, font, label, color, strip, alignment, &m_labelPicture))
        VDrawHelpFunc::drawColorText(painter, label, color, strip, int(alignment));
}

QString VOlfGalleryModelThemeItem::roleLabel() const
{
    // Any role but these two gives an empty label, on which drawItem() stops early. The script
    // plays no part.
    if (m_role == VxGalleryModelThemeFontItem::Headings)
        return tr("(Headings)");
    return m_role == VxGalleryModelThemeFontItem::Body ? tr("(Body)") : QString();
}
