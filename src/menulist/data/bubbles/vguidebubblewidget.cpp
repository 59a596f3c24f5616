/*
 * Fills the base bubble with the caller's texts and a still picture, then turns on reporting with
 * the guide identifiers. The constructor reads the picture from the same path as loadAhead, so an
 * earlier loadAhead spares it the decoding while the pixmap cache still holds the picture.
 */
#include "menulist/data/bubbles/vguidebubblewidget.h"

#include "menulist/data/bubbles/vanimationlabel.h"

namespace {

constexpr QSize kInitialSize(278, 95);
constexpr QSize kSize(272, 328);
constexpr int kSpaceBelowTitle = 2;
constexpr char kPicture[] = ":/icons/16x16/v2/bubble_guide.png";

} // namespace

VGuideBubbleWidget::VGuideBubbleWidget(QWidget *parent, const QString &titleText, const QString &mainText,
                                       const QString &acceptText, const QString &spyName,
                                       const EventFields &reportParams)
    : VBubbleWidgetBase(parent, kInitialSize.width(), kInitialSize.height())
    , m_reportParams(reportParams)
{
    VAnimationLabel *picture = buildIllustrated({titleText, mainText, acceptText}, spyName, kSpaceBelowTitle);
    picture->setPixmap(QPixmap(kPicture));
    fixSize(kSize);
    trackUsage(kGuideUsage);
}

void VGuideBubbleWidget::loadAhead()
{
    // This function hides the base one of the same name, so the fonts are loaded only through this
    // explicit call.
    VBubbleWidgetBase::loadAhead();
    // A picture loaded from a file is kept in the pixmap cache.
    QPixmap().load(kPicture);
}

std::optional<EventFields> VGuideBubbleWidget::usageFields() const
{
    // These fields are fixed, so the guide reports even where no font row handle is found.
    EventFields fields{{"page_name", "menulist"}, {"module_name", "bar"}, {"element_name", "right_side"}};
    fields.insert(m_reportParams);
    return fields;
}
