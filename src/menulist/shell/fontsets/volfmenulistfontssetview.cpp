/*
 * Shows the store's font sets as sections in one scrolling column and keeps a strip of tabs in
 * step with it. setFontsSets makes a tab and a section from each set, matched by title, and its
 * closing signal puts the recommend button below them. A tab click scrolls the sections, and
 * scrolling the sections selects a tab; m_currentTag is shared by both paths and keeps one from
 * answering the other. Requests to scroll from outside and the download bubble wait in
 * m_pendingActions until onLayoutSettled, because positions count only once the sections have
 * sizes.
 */
#include "menulist/shell/fontsets/volfmenulistfontssetview.h"

#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/icons.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/bubbles/vdownloadbubblewidget.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/kit/sections/volfbatchdownloadbutton.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/kit/widgets/volfcomponentseperator.h"
#include "menulist/kit/widgets/volfscrollarea.h"
#include "menulist/kit/widgets/volfverticalscrollbar.h"
#include "menulist/shell/fontsets/fontsetusage.h"
#include "menulist/shell/fontsets/volfslidernavigation.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QBoxLayout>
#include <QScrollBar>

using Controller = VOlfMenuListController;
using View = VOlfMenuListFontsSetView;

namespace {

constexpr int kColumnWidth = 278;
constexpr QSize kTabBarSize(271, 24);
constexpr QSize kAddButtonSize(24, 24);
constexpr int kBatchButtonMaximumWidth = 180;
// The set that lies this far below the top edge is the current one.
constexpr int kReadingLine = 24;

} // namespace

View::VOlfMenuListFontsSetView(QWidget *parent)
    : VLiteWidget(parent)
    , m_sectionsArea(createBareScrollArea(this, "ViewsScrollArea"))
    , m_tabs(new VOlfSliderNavigation(this))
{
    setProperty("qtspyName", "VOlfMenuListFontsSetView");
    // The area deletes its former bar when it is given a new one, so valueChanged is connected
    // only after the swap.
    m_sectionsArea->setVerticalScrollBar(new VOlfVerticalScrollBar(m_sectionsArea));
    connect(m_sectionsArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &View::onViewsScrolled);
    connect(m_tabs, &VOlfSliderNavigation::sigNatiItemClick, this, &View::onTabClicked);
    connect(m_tabs, &VOlfSliderNavigation::sigNatiItemShow, this,
            [this] { fontsetusage::tabDisplay(this, m_currentTag); });
    createMoreButton();
    connect(this, &View::sigSetupViewsFinished, this, &View::addMoreRecommendRow);

    auto *separator = new VOlfComponentSeperator(this);
    separator->setFixedHeight(scaled(1));
    auto *column = tightLayout<QVBoxLayout>();
    column->addWidget(createTabBar());
    column->addWidget(separator);
    column->addSpacing(scaled(10));
    column->addWidget(m_sectionsArea);
    separator->setFixedWidth(scaled(kColumnWidth));
    m_sectionsArea->setFixedWidth(scaled(kColumnWidth));
    tightLayout<QHBoxLayout>(this)->addLayout(column);
}

QWidget *View::createTabBar()
{
    auto *tabBar = new QWidget(this);
    tabBar->setFixedSize(VLiteStyle::dpiScaledSize(kTabBarSize));
    m_leftArrow = createArrow(tabBar, false);
    m_rightArrow = createArrow(tabBar, true);
    m_tabArea = createBareScrollArea(tabBar, "NaviScrollArea");
    setBareContent(m_tabArea, m_tabs);
    m_tabArea->setEdgeFadeEnabled(true);
    connect(m_tabArea->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &View::updateArrows);
    connect(m_tabArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, &View::updateArrows);
    updateArrows();

    auto *row = tightLayout<QHBoxLayout>(tabBar);
    row->addSpacing(scaled(5));
    row->addWidget(m_leftArrow, 0, Qt::AlignTop);
    row->addWidget(m_tabArea, 1);
    row->addWidget(m_rightArrow, 0, Qt::AlignTop);
    return tabBar;
}

VOlfArrowButton *View::createArrow(QWidget *tabBar, bool forward)
{
    // In a right-to-left layout the picture flips but the meaning does not: the forward arrow then
    // points left (true != true gives false) and still goes to the next tab.
    auto *arrow = new VOlfArrowButton(tabBar, forward != VRTLHelper::isRightToLeft());
    arrow->setProperty("qtspyName", forward ? "NaviRightButton" : "NaviLeftButton");
    // A button that is disabled under the click would hand the focus to the next one.
    arrow->setFocusPolicy(Qt::NoFocus);
    connect(arrow, &VLiteButton::clicked, this, [this, forward] {
        scrollToTab(m_firstVisibleTab + (forward ? 1 : -1));
        fontsetusage::arrowClick(this, forward);
    });
    return arrow;
}

void VOlfMenuListFontsSetView::createMoreButton()
{
    m_moreButton = new VLiteButton(tr("More Recommend"), this, VLiteStyle::SmallSize);
    m_moreButton->setProperty("qtspyName", "MoreRecommendButton");
    m_moreButton->applyThemeClass("VOlfMenuListFontsSetView_MoreRecommend_Btn");
    m_moreButton->setIconPosition(VLiteButton::IconAfterText);
    m_moreButton->hide();
    setPixelFont(m_moreButton, 12);
    connect(m_moreButton, &VLiteButton::clicked, this, &View::onMoreRecommendClicked);
}

void View::setFontsSets(const QList<FontsSetData> &sets)
{
    auto *content = new QWidget;
    auto *column = tightLayout<QVBoxLayout>(content);
    column->setAlignment(Qt::AlignTop);
    // The content is in place before any section is made, because updateContentSize, which a
    // section's signal calls, reads it from the area.
    setBareContent(m_sectionsArea, content);

    for (const FontsSetData &set : sets) {
        m_tabs->addButton(set.title);
        auto *section = new VOlfComponentView(content);
        connect(section, &VOlfComponentView::sigSizeUpdated, this, &View::updateContentSize);
        section->setExpandable(false);
        // The tab was added above, so with three sets the count reads 1, 2 and 3, and only the
        // last section goes without a separator.
        section->setSeparatorVisible(m_tabs->count() < sets.size());
        column->addWidget(section);
        setupFontsSetSection(section, set);
    }
    if (!sets.isEmpty()) {
        m_currentTag = sets.first().title;
        m_tabs->setCurrentIndex(0);
    }
    m_tabs->resize(m_tabs->sizeHint());
    emit sigSetupViewsFinished();
}

void View::setupFontsSetSection(VOlfComponentView *section, const FontsSetData &set)
{
    Controller *controller = Controller::instance();
    if (!controller)
        return;
    section->setTitle(set.title);
    section->setSubTitle(QString::number(set.lstFonts.size()));
    for (const PlumeFont &font : set.lstFonts)
        addFontRow(*controller, section, font, controller->fontSetsPanelIconType());

    VOlfBatchDownloadButton *batchButton = addFontSetButtons(section, createAddToLeftButton(section, set));
    batchButton->setTextAutoElide(true);
    batchButton->setMaximumWidth(scaled(kBatchButtonMaximumWidth));
    // The download bubble points at this button and clicks it; the QPointer turns null if the
    // button is destroyed.
    if (!m_firstBatchButton)
        m_firstBatchButton = batchButton;
    // The search box keeps the keyboard; the keyboard control, which hands it back, does not reach here.
    for (QWidget *part : section->findChildren<QWidget *>())
        part->setFocusPolicy(Qt::NoFocus);
}

VLiteButton *View::createAddToLeftButton(VOlfComponentView *section, const FontsSetData &set)
{
    auto *button = new VLiteButton(section, VLiteStyle::MediumSize);
    button->setProperty("qtspyName", "AddToLeftButton");
    button->setFixedSize(VLiteStyle::dpiScaledSize(kAddButtonSize));
    button->applyThemeClass("VOlfMenuListFontsSetView_AddToLeft_Btn");
    button->setIcon(tintedHostIcon("insert_vd"));
    VOlfToolTipHook::install(button);

    // The controller is used without a check, since setupFontsSetSection, the one caller, has
    // already returned when there is none.
    VOlfFontsSetMgr *manager = Controller::instance()->fontsSetMgr();
    updateAddToLeftButton(button, manager->containsLocalFontsSet(set));
    // Each button hears the manager's changes and picks out its own set by comparison. As the
    // receiver is the button, the connection ends with it.
    connect(manager, &VOlfFontsSetMgr::sigLocalChanged, button,
            [button, set](const FontsSetData &changed, bool added) {
                if (changed == set)
                    updateAddToLeftButton(button, added);
            });
    connect(button, &VLiteButton::clicked, manager, [this, manager, set] {
        manager->addLocalFontsSet(set);
        fontsetusage::addClick(this, set.title);
    });
    return button;
}

void VOlfMenuListFontsSetView::updateAddToLeftButton(VLiteButton *button, bool added)
{
    button->setToolTip(added ? tr("Already in left side.") : tr("Add to left side."));
    button->setEnabled(!added);
}

void View::addMoreRecommendRow()
{
    auto *row = tightLayout<QHBoxLayout>();
    // The cast holds because setFontsSets gave the content a QVBoxLayout. Adding the button to the
    // row makes it a child of the content, so it scrolls with the sections.
    static_cast<QVBoxLayout *>(m_sectionsArea->widget()->layout())->addLayout(row);
    row->addStretch();
    row->addWidget(m_moreButton);
    row->addStretch();
    m_moreButton->setVisible(!isPdfApp() && !vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontDialog"));
}

void View::onMoreRecommendClicked()
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->showOnlineFontDialog(relatedMainWindow(this), {}, {});
    fontsetusage::moreClick(this);
}

void View::updateContentSize()
{
    QWidget *content = m_sectionsArea->widget();
    // The content gets exactly the size its sections ask for, and the scroll bar's range follows
    // from that.
    content->setFixedSize(content->sizeHint());
    // The queued call lets the work in progress, such as the rest of setFontsSets, finish before
    // the kept actions run.
    QMetaObject::invokeMethod(this, &View::onLayoutSettled, Qt::QueuedConnection);
}

void View::onLayoutSettled()
{
    m_settled = true;
    m_pendingActions.runAll();
}

void View::runWhenLayoutSettled(PendingActions::Action action)
{
    m_pendingActions.runOrKeep(m_settled, std::move(action));
}

void View::scrollToFontsSetByTag(const QString &tag)
{
    runWhenLayoutSettled([this, tag] {
        // Scrolling may make onViewsScrolled choose a tab by itself, so the wanted tab is selected
        // after it.
        scrollViewsToTitle(tag);
        m_tabs->selectItemByText(tag);
        // The tag is read back from the strip, so a tag that no tab has leaves it at the tab that
        // is really selected.
        if (m_tabs->currentButton())
            m_currentTag = m_tabs->currentButton()->text();
        scrollToTab(m_tabs->currentIndex());
    });
}

void View::onTabClicked(const QString &tag)
{
    // The tag is set before the scrolling, so that onViewsScrolled finds the section's title equal
    // to it and returns; otherwise the click could be reported as a change by scrolling too.
    m_currentTag = tag;
    scrollViewsToTitle(tag);
    ensureCurrentTabVisible();
    fontsetusage::tabClick(this, tag);
}

void View::scrollViewsToTitle(const QString &title)
{
    // Pending layout work is done first, or y() could be a section's former place. With equal
    // titles the first section found wins, and the bar cuts a value beyond its maximum down to it.
    m_sectionsArea->widget()->layout()->activate();
    for (const VOlfComponentView *section : findChildren<VOlfComponentView *>()) {
        if (section->title() == title)
            return m_sectionsArea->verticalScrollBar()->setValue(section->y());
    }
}

void View::onViewsScrolled(int value)
{
    // The last sets cannot reach the top, and the tab that was clicked for one of them is to stay.
    if (value == m_sectionsArea->verticalScrollBar()->maximum())
        return;
    // childAt gives the innermost widget, from which the search climbs to its section. At a scale
    // of 1, a section that starts at 200 becomes current when the value reaches 176, as 176 + 24 =
    // 200.
    const QWidget *atTop = m_sectionsArea->widget()->childAt(0, value + scaled(kReadingLine));
    const auto *section = nearestAncestor<VOlfComponentView>(atTop);
    if (!section || section->title() == m_currentTag)
        return;
    m_currentTag = section->title();
    m_tabs->selectItemByText(m_currentTag);
    ensureCurrentTabVisible();
    fontsetusage::tabChangeByScrolling(this, ++m_scrollCount);
}

void View::ensureCurrentTabVisible()
{
    const int index = m_tabs->indexOfText(m_currentTag);
    if (index < 0)
        return;
    QScrollBar *bar = m_tabArea->horizontalScrollBar();
    const QRect tab = m_tabs->leadingGeometry(index);
    // The strip moves only as far as needed. With a viewport 200 wide, a tab at 180 that is 60
    // wide needs 180 + 60 - 200 = 40, so a bar at 0 goes to 40 and one at 100 stays.
    const int valueToShowEnd = tab.x() + tab.width() - m_tabArea->viewport()->width();
    if (tab.x() < bar->value())
        scrollToTab(index);
    else if (valueToShowEnd > bar->value())
        bar->setValue(valueToShowEnd);
}

void View::scrollToTab(int index)
{
    // An index outside the strip is ignored, as the arrows may ask for -1 or for one past the last
    // tab.
    if (index >= 0 && index < m_tabs->count())
        m_tabArea->horizontalScrollBar()->setValue(m_tabs->leadingGeometry(index).x());
}

// Follows the strip's position, whatever has moved it.
void View::updateArrows()
{
    const QScrollBar *bar = m_tabArea->horizontalScrollBar();
    m_leftArrow->setEnabled(bar->value() > bar->minimum());
    m_rightArrow->setEnabled(bar->value() < bar->maximum());
    // This becomes the first tab not cut off at the leading edge. With tabs at 0, 60 and 130 and
    // the bar at 70 it is 2, so the back arrow goes to tab 1 at 60.
    m_firstVisibleTab = 0;
    while (m_firstVisibleTab < m_tabs->count()
           && m_tabs->leadingGeometry(m_firstVisibleTab).x() < bar->value())
        ++m_firstVisibleTab;
}

void View::showEvent(QShowEvent *event)
{
    m_scrollCount = 0;
    updateGeometry();
    VLiteWidget::showEvent(event);
    requestBubble(this, BubbleType::Download, [this](const BubbleConfig &config) {
        // The config may arrive before the sections have sizes, and whether the button can be seen
        // is known only when it is in its place.
        runWhenLayoutSettled([this, config] { offerDownloadBubble(config); });
    });
    fontsetusage::arrowsDisplay(this);
}

void View::offerDownloadBubble(const BubbleConfig &config)
{
    // The proposal of the document's own set may have taken this bubble's place meanwhile.
    if (!VOlfConfigRequester::canShowBubble(BubbleType::Download))
        return;
    // A config that wants no bubble still marks the type as shown, unlike the hidden button below,
    // which leaves it unmarked.
    if (!config.isShowBubble)
        return VOlfConfigRequester::setBubbleShown(BubbleType::Download);
    // A button that is scrolled out of sight leaves the bubble for another time.
    if (!m_firstBatchButton || m_firstBatchButton->visibleRegion().isEmpty())
        return;
    EventFields fields = config.reportParams;
    if (const auto *section = nearestAncestor<VOlfComponentView>(m_firstBatchButton))
        fields.insert("fontset_name", section->title());
    auto *bubble = new VDownloadBubbleWidget(this, config.titleText, config.mainText, config.acceptText,
                                             "VDownloadBubbleWidget", fields);
    // Accepting does what the first set's download button does on a click. With the button as
    // receiver, the connection ends if the button goes first.
    connect(bubble, &VBubbleWidgetBase::sigAcceptClicked, m_firstBatchButton,
            &VOlfBatchDownloadButton::onClicked);
    showBubble(bubble, m_firstBatchButton);
    VOlfConfigRequester::setBubbleShown(BubbleType::Download);
}
