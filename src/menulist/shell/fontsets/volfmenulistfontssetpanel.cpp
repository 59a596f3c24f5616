/*
 * Shows the font sets beside a divider, or a status page while they load or when loading has
 * failed. loadFontsSets sends the request, from the constructor and again at each retry, and the
 * answer arrives in onLoaded or onLoadFailed. Requests to go to a set may come before the sets do,
 * so they wait in m_pendingActions until onLoaded has filled the view and switched to it. Two
 * timers measure the load and the time on show for the usage events.
 */
#include "menulist/shell/fontsets/volfmenulistfontssetpanel.h"

#include "foundation/async/vcontextbinder.h"
#include "foundation/log.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/bubbles/volffontsetdownloadguidewidget.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/kit/sections/volfbatchdownloadbutton.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/widgets/volfcomponentseperator.h"
#include "menulist/kit/widgets/volfloadingstatuswidget.h"
#include "menulist/shell/fontsets/fontsetusage.h"
#include "menulist/shell/fontsets/volfmenulistfontssetview.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QBoxLayout>
#include <QStackedWidget>

using Controller = VOlfMenuListController;
using Panel = VOlfMenuListFontsSetPanel;

namespace {

constexpr int kPanelWidth = 300;
constexpr int kDividerGap = 8;

} // namespace

Panel::VOlfMenuListFontsSetPanel(QWidget *parent)
    : VLiteWidget(parent)
    , m_pages(new QStackedWidget(this))
    , m_statusPage(new VOlfLoadingStatusWidget(this))
    , m_view(new VOlfMenuListFontsSetView(this))
{
    setProperty("qtspyName", "VOlfMenuListFontsSetPanel");
    setFixedWidth(scaled(kPanelWidth));
    m_pages->addWidget(m_statusPage);
    m_pages->addWidget(m_view);

    auto *divider = new VOlfComponentSeperator(this);
    divider->setFixedWidth(scaled(1));
    auto *row = tightLayout<QHBoxLayout>(this);
    // The divider and its gaps lie within the fixed width: 300 - 8 - 1 - 8 leaves the pages at
    // most 283 design pixels.
    row->addSpacing(scaled(kDividerGap));
    row->addWidget(divider);
    row->addSpacing(scaled(kDividerGap));
    row->addWidget(m_pages);

    // The panel can be built without a controller. It then hears of no icon changes, and
    // loadFontsSets returns without a request.
    if (const Controller *controller = Controller::instance())
        connect(controller, &Controller::sigFontSetsPanelIconTypeChanged, this, &Panel::onTypeIconChanged);
    connect(m_statusPage, &VOlfLoadingStatusWidget::sigRetryBtnClicked, this, &Panel::sigRetryBtnClick);
    // The retry goes through the panel's own signal, so one click both tells outside listeners and
    // starts the load.
    connect(this, &Panel::sigRetryBtnClick, this, &Panel::loadFontsSets);
    loadFontsSets();
}

void Panel::loadFontsSets()
{
    const Controller *controller = Controller::instance();
    if (!controller)
        return;
    m_statusPage->showLoading();
    m_pages->setCurrentWidget(m_statusPage);
    // Started anew for each attempt, so the load event leaves out earlier failures and the wait
    // before a retry.
    m_sinceLoadStarted.start();
    controller->fontsSetMgr()->requestCloudFontsSets(
        VContextBinder(this, [this](const QList<FontsSetData> &sets) { onLoaded(sets); }),
        VContextBinder(this, [this] { onLoadFailed(); }));
}

void Panel::onLoaded(const QList<FontsSetData> &sets)
{
    m_view->setFontsSets(sets);
    m_pages->setCurrentWidget(m_view);
    // A panel that was shown while still loading posted no display event in showEvent, so it is
    // posted here.
    fontsetusage::panelDisplay(this);
    fontsetusage::panelLoad(this, m_sinceLoadStarted.elapsed());
    m_pendingActions.runAll();
}

void Panel::onLoadFailed()
{
    // The pending actions are kept, and run if a later retry succeeds.
    m_statusPage->showFailed();
    fontsetusage::panelLoad(this, m_sinceLoadStarted.elapsed());
}

bool Panel::isViewShown() const
{
    // Tells only which page is current, so it can be true while the panel itself is hidden.
    return m_pages->currentWidget() == m_view;
}

void Panel::runWhenViewShown(PendingActions::Action action)
{
    m_pendingActions.runOrKeep(isViewShown(), std::move(action));
}

void Panel::showFontsSetByTitle(const QString &title)
{
    // The bubble needs to know where its button ends up.
    runWhenViewShown(
        [this, title] { m_view->runWhenLayoutSettled([this, title] { proposeFontsSet(title); }); });
}

void Panel::scrollToFontsSetByTag(const QString &tag)
{
    runWhenViewShown([this, tag] { m_view->scrollToFontsSetByTag(tag); });
}

void Panel::proposeFontsSet(const QString &title)
{
    const VOlfComponentView *section = findSectionByTitlePart(m_view, title);
    if (!section)
        return logInfo(QStringLiteral("VOlfMenuListFontsSetPanel no font set title match %1").arg(title));
    // A set without this button ends the call before any scrolling, since the bubble would have
    // nothing to point at.
    auto *batchButton = section->findChild<VOlfBatchDownloadButton *>();
    if (!batchButton)
        return logInfo(
            QStringLiteral("VOlfMenuListFontsSetPanel no %1 batch download button found.").arg(title));

    // The section was found by a part of its title, so the scrolling goes by its full title and
    // not by the text asked for.
    m_view->scrollToFontsSetByTag(section->title());
    // The drop-down may have closed while the sets were loading.
    if (!isVisible())
        return;
    auto *bubble = new VOlfFontSetDownloadGuideWidget(this, title);
    // Accepting the bubble does the same as clicking the set's own download button.
    connect(bubble, &VBubbleWidgetBase::sigAcceptClicked, batchButton, &VOlfBatchDownloadButton::onClicked);
    showBubble(bubble, batchButton);
}

void Panel::onTypeIconChanged(TypeIcon type)
{
    VOlfConfigRequester::applyTypeIconToItems(this, type);
}

void Panel::showEvent(QShowEvent *event)
{
    m_sinceShown.start();
    VLiteWidget::showEvent(event);
    if (isViewShown())
        fontsetusage::panelDisplay(this);
}

void Panel::hideEvent(QHideEvent *event)
{
    VLiteWidget::hideEvent(event);
    // The timer is valid only between a show and the next hide. Invalidating it below keeps a
    // second hide from reporting the same stay twice.
    if (m_sinceShown.isValid())
        fontsetusage::panelStay(this, m_sinceShown.elapsed());
    m_sinceShown.invalidate();
}
