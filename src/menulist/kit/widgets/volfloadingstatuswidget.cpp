/*
 * Switches a stacked widget between a busy ring, a failure message with a retry button and a
 * no-match message. Each show method gets its page from the matching getter, which builds the page
 * on the first call, hands it to addPage and returns the same pointer from then on. The two
 * illustrated pages share one helper for the picture, the message and their layout.
 */
#include "menulist/kit/widgets/volfloadingstatuswidget.h"

#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/icons.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/widgets/volfprogressringwidget.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kIconFolderSize = 16;
constexpr int kFailedPictureSize = 100;
constexpr int kFailedPixelSize = 14;
constexpr int kNoMatchPictureSize = 80;
constexpr int kNoMatchHeight = 200;
constexpr int kGapBelowPicture = 4;
constexpr int kGapAboveButton = 2;

// Gives the page a centred picture with a message below it, and returns the message's label.
VLiteLabel *illustrate(QWidget *page, const QString &iconName, int pictureSize, const QString &message)
{
    auto *picture = new VLiteIconWidget(page);
    picture->setFixedSize(VLiteStyle::dpiScaledSize(pictureSize, pictureSize));
    // The icon is asked for with kIconFolderSize, not with the size at which it is drawn, which is
    // 100 or 80 design pixels here.
    picture->setIcon(svgIcon(iconName, kIconFolderSize));
    auto *label = new VLiteLabel(message, page);
    label->applyThemeClass("VOlfLoadingStatusWidget_Failed_Text");
    label->setAlignment(Qt::AlignHCenter);

    // Giving the page to the constructor installs the layout on it, which is how failedPage finds
    // it again to add its button.
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addSpacing(scaled(kGapBelowPicture));
    layout->addWidget(label);
    return label;
}

} // namespace

VOlfLoadingStatusWidget::VOlfLoadingStatusWidget(QWidget *parent)
    : VLiteWidget(parent)
    , m_pages(new QStackedWidget(this))
{
    // Otherwise the tall no-match page would push the other pages out of a lower widget.
    m_pages->setMinimumHeight(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_pages);
}

void VOlfLoadingStatusWidget::loadFontsAhead()
{
    // Has to be the size that failedPage sets on its message, hence the shared constant.
    loadPixelFont(kFailedPixelSize);
}

void VOlfLoadingStatusWidget::showLoading()
{
    m_pages->setCurrentWidget(loadingPage());
}

void VOlfLoadingStatusWidget::showFailed()
{
    m_pages->setCurrentWidget(failedPage());
}

void VOlfLoadingStatusWidget::showNoMatch()
{
    m_pages->setCurrentWidget(noMatchPage());
}

VOlfProgressRingWidget *VOlfLoadingStatusWidget::loadingPage()
{
    if (m_loadingPage)
        return m_loadingPage;
    m_loadingPage = new VOlfProgressRingWidget(this);
    m_loadingPage->setText(tr("loading..."));
    addPage(m_loadingPage, "VOlfLoadingStatusWidget_Loading");
    return m_loadingPage;
}

QWidget *VOlfLoadingStatusWidget::failedPage()
{
    if (m_failedPage)
        return m_failedPage;
    m_failedPage = new QWidget(this);
    VLiteLabel *message = illustrate(m_failedPage, "volfmenulist_network_error", kFailedPictureSize,
                                     tr("Network exception, page loading failed."));
    setPixelFont(message, kFailedPixelSize);

    auto *retry = new VLiteButton(tr("retry"), m_failedPage, VLiteStyle::SmallSize);
    retry->setCursor(Qt::PointingHandCursor);
    retry->applyThemeClass("VOlfLoadingStatusWidget_Failed_Retry");
    // The click is only passed on. This widget keeps showing the failure until its owner calls
    // showLoading.
    connect(retry, &VLiteButton::clicked, this, &VOlfLoadingStatusWidget::sigRetryBtnClicked);
    // The cast holds because illustrate gives the page a QVBoxLayout. Another kind of layout there
    // would make this undefined behaviour.
    auto *layout = static_cast<QVBoxLayout *>(m_failedPage->layout());
    layout->addSpacing(scaled(kGapAboveButton));
    layout->addWidget(retry, 0, Qt::AlignHCenter);

    addPage(m_failedPage, "VOlfLoadingStatusWidget_Failed");
    return m_failedPage;
}

QWidget *VOlfLoadingStatusWidget::noMatchPage()
{
    if (m_noMatchPage)
        return m_noMatchPage;
    m_noMatchPage = new QWidget(this);
    // Of these 200 design pixels the picture takes 80 and the gap 4, which leaves 116 for the
    // message and the space around the group.
    m_noMatchPage->setFixedHeight(scaled(kNoMatchHeight));
    illustrate(m_noMatchPage, "volfontnosearchresultwidget_content", kNoMatchPictureSize,
               tr("There is no cloud font downloaded."));
    addPage(m_noMatchPage, "VOlfLoadingStatusWidget_NoMatch");
    return m_noMatchPage;
}

void VOlfLoadingStatusWidget::addPage(QWidget *page, const QString &name)
{
    page->setObjectName(name);
    page->setProperty("qtspyName", name);
    // The stack becomes the page's parent here, so the parent given at creation holds only until
    // this call.
    m_pages->addWidget(page);
}
