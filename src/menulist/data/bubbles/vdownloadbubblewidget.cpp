/*
 * Fills the base bubble with the caller's texts and an animated picture, then turns on reporting
 * with the download identifiers. The base class calls usageFields back for its events, so the
 * caller's parameters are kept as long as the bubble lives.
 */
#include "menulist/data/bubbles/vdownloadbubblewidget.h"

#include "menulist/data/bubbles/vanimationlabel.h"

#include <QMovie>

namespace {

constexpr QSize kInitialSize(320, 307);
constexpr QSize kSize(272, 308);
constexpr int kSpaceBelowTitle = 4;

} // namespace

VDownloadBubbleWidget::VDownloadBubbleWidget(QWidget *parent, const QString &titleText,
                                             const QString &mainText, const QString &acceptText,
                                             const QString &spyName, const EventFields &reportParams)
    : VBubbleWidgetBase(parent, kInitialSize.width(), kInitialSize.height())
    , m_reportParams(reportParams)
{
    useWideArrow();
    VAnimationLabel *picture = buildIllustrated({titleText, mainText, acceptText}, spyName, kSpaceBelowTitle);
    // The movie is a child of the picture and is deleted with it.
    picture->setMovie(new QMovie(":/icons/gif/download_guide.gif", {}, picture));
    picture->movie()->start();
    fixSize(kSize);
    trackUsage(kDownloadUsage);
}

std::optional<EventFields> VDownloadBubbleWidget::usageFields() const
{
    std::optional<EventFields> fields = fontSetUsageFields("fontset_introduction");
    // Without a surrounding menu list the result stays empty, as the caller's parameters alone
    // make no event.
    if (fields)
        fields->insert(m_reportParams);
    return fields;
}
