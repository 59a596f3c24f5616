/*
 * Shows the results of a font search and reports how they are used. search() brings up the status
 * page as loading and starts the view; the view's signals come back queued and either bring the
 * view to the front or turn the status page to failed, from where a retry enters at startLoading()
 * again. Which of the two stacked widgets is current decides whether keys of the search edit are
 * forwarded and what a display report says. Separate start times for the search and for the
 * display feed the durations in the usage events.
 */
#include "search/results/volfontsearchnativewidget.h"

#include "foundation/identifiers.h"
#include "foundation/storewrites.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/widgets/volfloadingstatuswidget.h"
#include "search/results/searchusage.h"
#include "search/results/volfsearchfontgallerymodel.h"
#include "search/results/volfsearchfontgalleryview.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QStackedLayout>

using Model = VOlfSearchFontGalleryModel;
using Page = VOlFontSearchNativeWidget;
using View = VOlfSearchFontGalleryView;

namespace {

constexpr int kTopMargin = 3;
// Indexed by CloseMethod in hideEvent(), so the order must follow that enum: PressEsc is 1 and
// gives "press_esc".
constexpr const char *kCloseMethodNames[] = {"click_outside", "press_esc", "select_font", "back_homepage"};

quint32 msSince(qint64 startMs)
{
    return quint32(QDateTime::currentMSecsSinceEpoch() - startMs);
}

} // namespace

Page::VOlFontSearchNativeWidget(QWidget *parent, bool inMenuList, const QString &position)
    : QWidget(parent)
    , m_position(position)
    , m_inMenuList(inMenuList)
{
    setProperty("qtspyName", "VOlFontSearchNativeWidget");
    initUi();
}

void Page::initUi()
{
    setContentsMargins(0, scaled(kTopMargin), 0, 0);
    m_stack = new QStackedLayout(this);

    m_model = new Model(this);
    connect(m_model, &Model::sigLocalResultEmpty, this, [this] { m_hasResult = false; });
    connect(m_model, &Model::sigFetchMoreFinished, this,
            [this](int addedRows) { reportFetchedFonts(this, m_model, addedRows); });

    // Queued, because the model announces a section before it has finished the list.
    m_view = new View(m_model, this);
    connect(m_view, &View::sigInitSuccessed, this, &Page::onSearchSuccessed, Qt::QueuedConnection);
    connect(m_view, &View::sigInitFailed, this, &Page::onSearchFailed, Qt::QueuedConnection);
    connect(m_view, &View::sigStateChanged, this, &Page::sigStateChanged, Qt::QueuedConnection);
    connect(m_view, &View::moveGalleryViewPort, this,
            [this](bool byKey) { reportScroll(this, ++m_scrollCount, byKey); });
    // The first widget added to a QStackedLayout becomes current, so showsResults() is true until
    // the first search brings up the status page.
    m_stack->addWidget(m_view);

    m_statusPage = new VOlfLoadingStatusWidget(this);
    connect(m_statusPage, &VOlfLoadingStatusWidget::sigRetryBtnClicked, this, &Page::onRetryClicked);
    m_stack->addWidget(m_statusPage);
}

int Page::resultCount() const
{
    return m_model->resultCount();
}

bool Page::showsResults() const
{
    return m_stack->currentWidget() == m_view;
}

void Page::search(const QString &keyword)
{
    if (keyword == m_keyword)
        return;
    m_keyword = keyword;
    startLoading();
    m_searchId = generateUniqueId();
    if (m_inMenuList)
        reportSearchClick(this);
}

void Page::startLoading()
{
    // Assumed until the model reports that nothing matched or the search fails, so isSearching()
    // is already true while the page loads.
    m_hasResult = true;
    m_pageShownMs = m_searchStartMs = QDateTime::currentMSecsSinceEpoch();
    m_statusPage->showLoading();
    m_stack->setCurrentWidget(m_statusPage);
    // What the showing records, such as the panel's icon styles, waits until the results have been painted.
    delete m_storeWritesHold;
    m_storeWritesHold = storewrites::holdUntilPainted(m_view->galleryView());
    // Should the view signal an outcome inside this call, the queued connections hold it back
    // until startLoading() has returned.
    m_view->startSearch(m_keyword, m_position);
    m_view->galleryView()->setViewPort(0);
}

void Page::onRetryClicked()
{
    // Goes past search(), which would turn away the unchanged keyword. The search id stays the
    // same.
    startLoading();
}

void Page::onSearchSuccessed()
{
    // Switched first, because reportDisplay() asks the stack which page is showing.
    m_stack->setCurrentWidget(m_view);
    emit sigStateChanged();
    m_scrollCount = 0;
    reportDisplay();
    reportLoad(this, msSince(m_searchStartMs));
}

void Page::onSearchFailed()
{
    delete m_storeWritesHold;
    m_statusPage->showFailed();
    m_hasResult = false;
    // The failed page may need more room than the last results did.
    emit sigStateChanged();
    reportDisplay();
    reportLoad(this, msSince(m_searchStartMs));
}

void Page::onSearchClearButtonClicked()
{
    reportClearClick(this);
    // Forgetting the keyword lets the same word be searched again, which search() would otherwise
    // ignore.
    m_keyword.clear();
}

bool Page::eventFilter(QObject *watched, QEvent *event)
{
    return filterSearchEvent(event) || QWidget::eventFilter(watched, event);
}

bool Page::filterSearchEvent(QEvent *event)
{
    if (!event)
        return false;
    if (event->type() == QEvent::MouseButtonPress && m_inMenuList)
        reportSearchBarClick(this);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;

    auto *key = static_cast<QKeyEvent *>(event);
    // Escape is only noted for the close event and not used up, since forwardKey() does not take
    // it.
    if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape)
        setCloseByEsc();
    return isVisible() && showsResults() && forwardKey(key);
}

bool Page::forwardKey(QKeyEvent *event)
{
    const int key = event->key();
    const bool choosesRow = (key == Qt::Key_Return || key == Qt::Key_Enter) && m_view->hasHoveredRow();
    if (event->type() == QEvent::KeyPress && (choosesRow || key == Qt::Key_Up || key == Qt::Key_Down)) {
        m_view->keyPressEvent(event);
        return true;
    }
    // Left and Right are used up on release only; their press returns false and so still reaches
    // the edit. Up and Down are the reverse.
    if (event->type() == QEvent::KeyRelease && (choosesRow || key == Qt::Key_Left || key == Qt::Key_Right)) {
        m_view->keyReleaseEvent(event);
        return true;
    }
    return false;
}

void Page::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (showsResults())
        reportDisplay();
    // The reason reported unless a setter names another one between this point and hideEvent().
    m_closeMethod = ClickOutside;
}

void Page::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    delete m_storeWritesHold;
    reportPageClose(this, kCloseMethodNames[m_closeMethod], msSince(m_pageShownMs));
}

void Page::reportDisplay()
{
    reportPageDisplay(this, m_model, showsResults());
    // Restarts the clock that hideEvent() reads: a page shown at 1000 ms, reported at 1400 and
    // hidden at 5000 counts 3600 ms.
    m_pageShownMs = QDateTime::currentMSecsSinceEpoch();
}
