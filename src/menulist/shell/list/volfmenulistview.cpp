/*
 * Builds the scrolling column of sections and looks after what they share: the height of the
 * scroll content, the missing-font banner and the row of the current font. Size changes go through
 * scheduleScrollContentUpdate(), which folds them into one updateScrollContent(). Each show with a
 * controller arms one selection; the next selectCurrentFont() uses it up, searches the sections in
 * a fixed order and queues the scroll to the row. Without a controller the column holds just the
 * banner container and the bottom placeholder.
 */
#include "menulist/shell/list/volfmenulistview.h"

#include "foundation/appkind.h"
#include "foundation/log.h"
#include "foundation/remoteswitches.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelthemeitem.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/widgets/volfbannerwidget.h"
#include "menulist/kit/widgets/volfscrollarea.h"
#include "menulist/kit/widgets/volfverticalscrollbar.h"
#include "menulist/shell/list/allfontssection.h"
#include "menulist/shell/list/fontsetsections.h"
#include "menulist/shell/list/heightmonitor.h"
#include "menulist/shell/list/onlinesections.h"
#include "menulist/shell/list/pinsection.h"
#include "menulist/shell/list/recentsection.h"
#include "menulist/shell/list/themesection.h"
#include "menulist/shell/menulistdocuments.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "menulist/shell/volfmenulisthandle.h"

#include <QBoxLayout>
#include <QEvent>
#include <QTimer>

using Controller = VOlfMenuListController;
using Row = VOlfGalleryModelItem;
using View = VOlfMenuListView;

namespace {

constexpr int kGapBelowBanner = 6;

// Turns an absent section into a null view, so that selectCurrentFont() can pass over it, as with
// the theme section in the PDF application.
template <typename Section>
VOlfComponentView *componentViewOf(const std::unique_ptr<Section> &section)
{
    return section ? section->componentView() : nullptr;
}

} // namespace

View::VOlfMenuListView(QWidget *parent)
    : VLiteWidget(parent)
    , m_controller(Controller::instance())
    , m_usage(*this)
{
    setProperty("qtspyName", "VOlfMenuListView");
    setupUi();
    // Without a handle, or with the switch off, nothing calls selectCurrentFont() and no row gets
    // selected by the view.
    const VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(this);
    if (handle && menulistconfig::enableAutoScrollToCurrentFont())
        connect(handle, &VOlfMenuListHandle::sigSchemeFontChanged, this, &View::selectCurrentFont);
}

QString View::cloudDownloadedTag()
{
    return tr("Cloud Downloaded");
}

// The sections go first, so that none outlives the widgets it works on.
View::~VOlfMenuListView() = default;

void View::setupUi()
{
    m_scrollArea = createBareScrollArea(this, "ViewsScrollArea");
    m_scrollArea->horizontalScrollBar()->setEnabled(false);
    m_scrollBar = new VOlfVerticalScrollBar(m_scrollArea);
    m_scrollArea->setVerticalScrollBar(m_scrollBar);
    connect(m_scrollBar, &VOlfVerticalScrollBar::sigGalleryViewPortChange, this,
            &View::sigGalleryViewPortChange);
    tightLayout<QHBoxLayout>(this)->addWidget(m_scrollArea);

    auto *content = new QWidget;
    auto *column = tightLayout<QVBoxLayout>(content);
    column->setAlignment(Qt::AlignTop);
    setBareContent(m_scrollArea, content);

    m_bannerContainer = new QWidget(content);
    // The gap lies inside the container, so it comes and goes with the banner. ensureBanner()
    // inserts the banner at index 0, which is above it.
    tightLayout<QVBoxLayout>(m_bannerContainer)->addSpacing(scaled(kGapBelowBanner));
    m_bannerContainer->hide();
    m_bottomPlaceholder = new QWidget(content);
    m_bottomPlaceholder->setObjectName("ScrollAreaBottomPlaceHolder");
    m_bottomPlaceholder->hide();

    column->addWidget(m_bannerContainer);
    if (m_controller)
        buildSections(column);
    // Added last, so that the padding of updateScrollContent() comes below the sections.
    column->addWidget(m_bottomPlaceholder);
}

void View::buildSections(QVBoxLayout *column)
{
    m_pins = std::make_unique<PinSection>(*this);
    column->addWidget(m_pins->componentView());
    m_recent = std::make_unique<RecentSection>(*this, m_usage);
    column->addWidget(m_recent->componentView());
    if (!isPdfMainWindow(this)) {
        m_theme = std::make_unique<ThemeSection>(*this);
        column->addWidget(m_theme->componentView());
    }
    m_fontSets = std::make_unique<FontSetSections>(*this, m_usage);
    column->addLayout(m_fontSets->layout());
    // Read once, as the view is built; a switch that changes later has no effect on a view that
    // exists.
    if (menulistconfig::isEnableOnlineFontView()) {
        m_online = std::make_unique<OnlineSections>(*this, m_usage);
        m_online->addTo(column);
    }
    m_allFonts = std::make_unique<AllFontsSection>(*this);
    column->addWidget(m_allFonts->componentView());
    // Queued, since the document hears of the font after the menu list does.
    connect(m_controller, &Controller::sigFontInstalled, this,
            [this] { QTimer::singleShot(0, this, &View::recountMissingFonts); });
}

// Needs the controller and the scroll content to be there already. The section becomes a child of
// the content widget, but the caller still has to place it in a layout.
VOlfComponentView *View::createSection(const QString &name, const QString &title)
{
    auto *section = new VOlfComponentView(m_scrollArea->widget());
    section->setName(name);
    section->setTitle(title);
    section->setExpandable(true);
    connect(section, &VOlfComponentView::sigSizeUpdated, this, &View::scheduleScrollContentUpdate);
    m_controller->registerComponentView(section);
    return section;
}

Controller *View::controller() const
{
    return m_controller;
}

Row *View::addRow(VOlfComponentView *section, const PlumeFont &font) const
{
    return addFontRow(*m_controller, section, font, m_controller->basePanelIconType());
}

void View::scheduleScrollContentUpdate()
{
    // The first call sets the flag and posts the update; further calls return until it has run.
    // Three sections that rebuild in one go thus cost one resize.
    if (std::exchange(m_scrollContentUpdateQueued, true))
        return;
    const auto update = [this] {
        // Cleared before the update, so that a change made while it runs can queue another one.
        m_scrollContentUpdateQueued = false;
        updateScrollContent();
    };
    QMetaObject::invokeMethod(this, update, Qt::QueuedConnection);
}

// When sections shrink, the bottom is padded so that what the user looks at stays in place.
void View::updateScrollContent()
{
    QWidget *content = m_scrollArea->widget();
    // Measured before anything is resized. On a hidden list the visible region is empty, and the
    // scroll value alone counts.
    const int visibleBottom = m_scrollBar->value() + content->visibleRegion().boundingRect().height();
    // The old padding has to go first, or the size hint below would include it and the gap would
    // come out too small.
    m_bottomPlaceholder->hide();
    // Scrolled to 300 with 400 in sight, the visible bottom is 700. If the sections now need only
    // 550, the gap is 150 and the content stays 700 tall; if they need 900, the gap is negative
    // and no padding is shown.
    if (const int gap = visibleBottom - content->sizeHint().height(); gap > 0) {
        m_bottomPlaceholder->setFixedHeight(gap);
        m_bottomPlaceholder->show();
        m_scrollBar->setShown(false);
    }
    // The size hint is read again here, since it now includes the placeholder if that was shown.
    content->setFixedSize(content->sizeHint());
    emit sigScrollAreaReseted();
}

void View::ensureRectVisible(QWidget *widget, const QRect &globalRect)
{
    // A widget outside the scroll content is ignored, because its position means nothing in
    // content coordinates.
    const QWidget *content = m_scrollArea->widget();
    if (!content->isAncestorOf(widget))
        return;
    const QPoint topLeft = content->mapFromGlobal(globalRect.topLeft());
    m_scrollBar->setKeyScrolling(true);
    // The last two arguments are margins around the point, not a size. For a row 40 tall at y 500,
    // the stretch from 460 to 540 is brought into view, which includes the whole row.
    m_scrollArea->ensureVisible(topLeft.x(), topLeft.y(), globalRect.width(), globalRect.height());
    m_scrollBar->setKeyScrolling(false);
}

void View::showEvent(QShowEvent *event)
{
    VLiteWidget::showEvent(event);
    if (!m_controller)
        return;
    // Both lines are needed to arm the selection: selectCurrentFont() returns early while a
    // selected row is still held, and also when nothing is pending.
    m_selectedItem.clear();
    m_selectionPending = true;
    m_usage.onListShown();
    // Drops the kept count, and with it a dismissal from the last show, so that
    // updateMissingFontBanner() counts afresh.
    m_missingFontCount.reset();
    if (m_online)
        m_online->refreshAiRecommend();
    updateMissingFontBanner();
    m_usage.reportFontSetsDisplay();
    // The call is made at each show, but its second argument is true only until the call has once
    // returned true.
    m_heightReported |= reportSmallHeight(this, !m_heightReported);
}

void View::hideEvent(QHideEvent *event)
{
    VLiteWidget::hideEvent(event);
    if (m_allFonts)
        m_allFonts->showAllTag();
}

void View::setAllFontsDirty(bool dirty)
{
    if (m_allFonts)
        m_allFonts->setDirty(dirty);
}

void View::prepareAllFonts()
{
    if (m_allFonts)
        m_allFonts->prepareShowing();
}

// The banner is made the first time that fonts are missing and reused from then on, so its signals
// are connected only once.
void View::ensureBanner()
{
    if (m_banner)
        return;
    m_banner = new VOlfBannerWidget(m_bannerContainer);
    m_banner->setupUi(false);
    m_banner->setClickableText(tr("see details."));
    static_cast<QVBoxLayout *>(m_bannerContainer->layout())->insertWidget(0, m_banner);

    connect(m_banner, &VOlfBannerWidget::sigTextClicked, this, [this] { dismissBanner(false); });
    // Queued, so that the drop-down closes after the direct handlers of the same click, the
    // dismissal and the opening of the pane, have run.
    connect(
        m_banner, &VOlfBannerWidget::sigTextClicked, this, [this] { closeDropDown(this); },
        Qt::QueuedConnection);
    MenuListDocuments *documents = m_controller->documents();
    connect(m_banner, &VOlfBannerWidget::sigTextClicked, documents, &MenuListDocuments::openMissingFontPane);
    connect(m_banner, &VOlfBannerWidget::sigCloseClicked, this, [this] { dismissBanner(true); });
    connect(m_banner, &VOlfBannerWidget::sigCloseClicked, documents,
            &MenuListDocuments::closeMissingFontBanner);
}

void View::updateMissingFontBanner()
{
    // The next show decides again.
    if (!isVisible())
        return;
    // An empty optional means not counted yet, while 0 is a known answer that spares the scan.
    // dismissBanner() relies on the difference.
    if (!m_missingFontCount)
        m_missingFontCount = m_controller->documents()->bannerFontCount();
    if (*m_missingFontCount > 0) {
        ensureBanner();
        m_banner->setStaticText(tr("Document miss %1 fonts").arg(*m_missingFontCount));
        // Taken after the text is set, since the size hint depends on it.
        m_banner->setFixedHeight(m_banner->sizeHint().height());
        m_usage.reportBannerDisplay();
    }
    m_bannerContainer->setVisible(*m_missingFontCount > 0);
    updateScrollContent();
}

void View::recountMissingFonts()
{
    // Only a banner in sight is recounted, so an installed font does not bring back one that the
    // user has dismissed.
    if (!m_controller || !m_bannerContainer->isVisible())
        return;
    const int count = m_controller->documents()->bannerFontCount();
    // Going from 3 to 2 rewrites the text, going from 1 to 0 hides the banner, and an equal count
    // changes nothing.
    if (std::exchange(m_missingFontCount, count) != count)
        updateMissingFontBanner();
}

void View::dismissBanner(bool byCloseButton)
{
    // It stays away until the next show.
    m_missingFontCount = 0;
    // With the count at 0 this scans nothing and just hides the container, which also stops
    // recountMissingFonts() from counting.
    updateMissingFontBanner();
    m_usage.reportBannerClick(byCloseButton);
}

// Works once for each show. A second font signal during the same show returns at the first test,
// and still does if the selected row has been deleted meanwhile or no row matched, because the
// pending flag is used up. The list therefore does not jump while the user is browsing it.
void View::selectCurrentFont(const QString &name, int themeRole)
{
    if (m_selectedItem || !std::exchange(m_selectionPending, false))
        return;
    VOlfComponentView *const pins = componentViewOf(m_pins);
    VOlfComponentView *const recent = componentViewOf(m_recent);
    VOlfComponentView *const theme = componentViewOf(m_theme);
    VOlfComponentView *const allFonts = componentViewOf(m_allFonts);
    // The new match may lie in another section than the last one, so the old mark is cleared in
    // each section that can be searched.
    for (const VOlfComponentView *section : {pins, recent, theme, allFonts}) {
        if (section)
            section->galleryModel()->clearSelectStatus();
    }
    if (allFonts)
        allFonts->rowPool()->forgetCurrent();
    const auto hasName = [&](const Row *row) { return row->fontName() == name; };
    // The name alone is not enough here: heading and body may use the same font, and only the role
    // tells their rows apart.
    const auto isThemeFont = [&](const Row *row) {
        const auto *themeRow = qobject_cast<const VOlfGalleryModelThemeItem *>(row);
        return themeRow && themeRow->themeRole() == themeRole && hasName(row);
    };
    // Its rows are made as they are seen.
    const auto selectInAllFonts = [&] {
        if (m_allFonts)
            m_allFonts->bindFont(name);
        return selectInSection(allFonts, hasName);
    };
    // The first hit ends the search. A font that is both pinned and recent is selected among the
    // pins, and bindFont() runs only when the three sections before All Fonts had no match.
    if (!selectInSection(theme, isThemeFont) && !selectInSection(pins, hasName)
        && !selectInSection(recent, hasName) && !selectInAllFonts())
        logInfo(QStringLiteral("can not select target font %1").arg(name));
    // Sections that were filled for this show are not laid out yet. A timer could come after the first paint,
    // and the list would be seen to jump.
    QMetaObject::invokeMethod(this, &View::scrollToSelectedItem, Qt::QueuedConnection);
}

// A hidden or collapsed section counts as having no match, so the search moves on to one whose row
// can be seen.
bool View::selectInSection(VOlfComponentView *section, const RowTest &test)
{
    const int index =
        section && section->isVisible() && section->isExpanded() ? findItemIndex(section, test) : -1;
    if (index < 0)
        return false;
    section->galleryModel()->setCurrentIndex(index);
    m_selectedItem = section->galleryModel()->itemAt(index);
    return true;
}

int View::findItemIndex(const VOlfComponentView *section, const RowTest &test)
{
    const VOlfGalleryModel *model = section->galleryModel();
    for (int index = 0; index < model->count(); ++index) {
        // An index may have no row behind it; it is skipped, and the later ones are still tested.
        if (const Row *row = model->itemAt(index); row && test(row))
            return index;
    }
    return -1;
}

void View::scrollToSelectedItem()
{
    // The call is queued even when no row matched, and a row may go before it runs, so there may
    // be no section to scroll to.
    auto *section = nearestAncestor<VOlfComponentView>(m_selectedItem);
    if (!section)
        return;
    updateScrollContent();
    // Laying out now, instead of at the next layout event, gives itemGeometry() the final
    // positions; otherwise the scroll would aim at where the row used to be.
    m_scrollArea->widget()->layout()->activate();
    ensureRectVisible(section, section->itemGeometry(m_selectedItem));
}
