/*
 * Stacks a caption over the list of a family's weights and paints the background and the dividing
 * line behind both. The caption is worked out once, in the constructor, so later changes to the
 * family do not reach it.
 */
#include "gallery/secondpopup/vfontweightwidget.h"

#include "foundation/host/vplumejsapi/vprivilegeresource.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "gallery/secondpopup/vfontsecondpopupcontentwidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPainter>

namespace {

// A family counts as its dearest weight.
QString captionOf(const VGalleryAbstractModel *family)
{
    // Starting from the plain type makes a null or empty family read as free. The maximum is taken
    // over the enum's numbers, so their order decides which type wins.
    int type = VOlFontFontData::PlainFont;
    for (int index = 0; family && index < family->count(); ++index) {
        if (const VOlFontGalleryModelFontItem *weight = onlineRowAt(family, index))
            type = qMax(type, weight->getFontType());
    }
    if (type == VOlFontFontData::PlainFont)
        return VPrivilegeResource::getCommonText("free");
    return VPrivilegeResource::getCommonText(type == VOlFontFontData::VipFont ? "vip" : "business");
}

} // namespace

VFontWeightWidget::VFontWeightWidget(VGalleryAbstractModel *listModel, VGalleryAbstractModel *ownerModel,
                                     QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_ownerModel(ownerModel)
{
    setMinimumWidth(scaled(VFontSecondPopupContentWidget::kMinimumWidth));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins({});
    layout->addWidget(createHeader(captionOf(listModel)));
    // The drop-down is passed as the parent because the list remembers it in order to close it.
    // Adding the list to the layout then makes this widget its actual parent.
    layout->addWidget(new VFontSecondPopupContentWidget(listModel, ownerModel, parent));
}

QWidget *VFontWeightWidget::createHeader(const QString &caption)
{
    auto *header = new QWidget(this);
    m_headerLabel = new QLabel(caption, header);
    m_headerLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString color = isDarkSkin() ? colorToHex(VDrawHelpFunc::getCommonTextColor(this)) : "#4F5D79";
    m_headerLabel->setStyleSheet(QStringLiteral("font:%1px;color:%2;").arg(scaled(12)).arg(color));

    auto *layout = new QHBoxLayout(header);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(5, 7, 0, 7));
    layout->addSpacing(scaled(18));
    layout->addWidget(m_headerLabel);
    layout->addStretch();
    return header;
}

void VFontWeightWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_ownerModel)
        painter.fillRect(rect(), m_ownerModel->getBackColor(true, true));
    const QColor line =
        VDrawHelper::getColorFromTheme("VxGalleryModelSplitTitleItem", "border", QColor(54, 66, 90, 25));
    painter.setPen(QPen(line, scaled(1), Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // The header is its label plus margins of 7 above and below, so the line falls on its last
    // pixel row. At scale 1, a label 16 high gives a header of 30 and y = 29. The header is a
    // plain widget without a background, so the line shows through.
    const int y = scaled(13) + m_headerLabel->height();
    painter.drawLine(0, y, width(), y);
}
