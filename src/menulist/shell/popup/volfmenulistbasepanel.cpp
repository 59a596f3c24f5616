/*
 * Switches between the list of sections and the search page as text comes and goes in the search
 * box, and reports how the panel is used. Text starts a short delay before the search, while an
 * empty box brings the list back at once. The side panel's button passes a click to the controller
 * and follows the controller's signal. Each show resets the close method, the scroll count and the
 * paint state, on which the hide event and the guide bubble then rely. A bubble answer that comes
 * before the first paint is kept until after it, and dropped when the panel hides.
 */
#include "menulist/shell/popup/volfmenulistbasepanel.h"

#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/nuolite/vlitelineeditor.h"
#include "foundation/hostobjects.h"
#include "foundation/icons.h"
#include "foundation/storewrites.h"
#include "foundation/usage/fontevents.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/bubbles/vguidebubblewidget.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/popup/volfmenukeycontrol.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "search/results/volfontsearchnativewidget.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDateTime>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedLayout>
#include <QTimer>

using Controller = VOlfMenuListController;
using Panel = VOlfMenuListBasePanel;

namespace {

// The top row fills this width exactly: 246 for the search box, 4 of spacing and 24 for the button
// make 274. A change to one of them needs a change to another.
constexpr int kPanelWidth = 274;
constexpr QSize kSearchBoxSize(246, 24);
constexpr QSize kButtonSize(24, 24);
constexpr int kSearchDelayMs = 200;

bool isSidePanelOpen()
{
    return Controller::instance() && Controller::instance()->isFontSetBtnChecked();
}

EventFields pageFields(const char *eventId)
{
    return {{"event_id", eventId}, {"page_name", "menulist"}, {"element_type", "page"}};
}

} // namespace

// The order matters: the top row needs the search box and the button, the pages need their stacked
// layout, and the key control needs both the list view and the search box.
Panel::VOlfMenuListBasePanel(QWidget *parent) : VLiteWidget(parent), m_searchDelay(new QTimer(this))
{
    setFixedWidth(scaled(kPanelWidth));
    setProperty("qtspyName", "VOlfMenuListBasePanel");
    createSearchBox();
    createFontSetButton();

    auto *topRow = tightLayout<QHBoxLayout>();
    topRow->addWidget(m_searchBox);
    topRow->addSpacing(scaled(4));
    topRow->addWidget(m_fontSetButton);
    m_pages = new QStackedLayout;
    auto *column = tightLayout<QVBoxLayout>(this);
    column->addSpacing(scaled(2));
    column->addLayout(topRow);
    column->addSpacing(scaled(10));
    column->addLayout(m_pages);

    createPages();
    createKeyControl();
    m_searchDelay->setSingleShot(true);
    connect(m_searchDelay, &QTimer::timeout, this, &Panel::onTimeOut);
    if (const Controller *controller = Controller::instance()) {
        connect(controller, &Controller::sigBasePanelIconTypeChanged, this, &Panel::onTypeIconChanged);
        connect(controller, &Controller::sigFontSetBtnClick, this, &Panel::updateFontSetButton);
    }
}

void VOlfMenuListBasePanel::createSearchBox()
{
    m_searchBox = new VLiteLineEditor(this, true, VLiteStyle::SmallSize);
    m_searchBox->setProperty("qtspyName", "SearchLineEdit");
    m_searchBox->setFixedSize(VLiteStyle::dpiScaledSize(kSearchBoxSize));
    m_searchBox->setClearButtonEnabled(true);
    m_searchBox->applyThemeClass("VOlfMenuListBasePanel_Search");
    m_searchBox->setPrefixIcon(tintedHostIcon("magnifier_vd"));
    m_searchBox->setPlaceholderText(tr("Enter for search"));
    connect(m_searchBox, &VLiteLineEditor::textChanged, this, &Panel::onSearchTextChanged);
}

void Panel::createFontSetButton()
{
    m_fontSetButton = new VLiteButton(this, VLiteStyle::MediumSize);
    m_fontSetButton->setProperty("qtspyName", "FontSetButton");
    m_fontSetButton->setCheckable(true);
    // Typing and the arrow keys go on working after a click.
    m_fontSetButton->setFocusPolicy(Qt::NoFocus);
    m_fontSetButton->setBorderRadius(scaled(4));
    m_fontSetButton->setIcon(tintedHostIcon("sidebar_right_vd"));
    m_fontSetButton->applyThemeClass("VOlfMenuListFontSetButton");
    m_fontSetButton->setFixedSize(VLiteStyle::dpiScaledSize(kButtonSize));
    VOlfToolTipHook::install(m_fontSetButton);
    updateFontSetButton(isSidePanelOpen());
    connect(m_fontSetButton, &VLiteButton::clicked, this, [this](bool checked) {
        if (Controller *controller = Controller::instance())
            controller->setFontSetBtnChecked(checked);
        onInfoCollectFontSetBtn(checked);
    });
}

// Called for the controller's signal as well as at creation. setChecked does not emit clicked, so
// following the controller neither sets it again nor reports a click.
void VOlfMenuListBasePanel::updateFontSetButton(bool open)
{
    m_fontSetButton->setChecked(open);
    m_fontSetButton->setToolTip(open ? tr("close fonts set panel.") : tr("open fonts set panel."));
}

void Panel::createPages()
{
    m_listView = new VOlfMenuListView(this);
    m_pages->addWidget(m_listView);
    connect(m_listView, &VOlfMenuListView::sigGalleryViewPortChange, this,
            &Panel::onInfoCollectScrollAareaChanged);

    m_searchPage = new VOlFontSearchNativeWidget(this, true, kDropDownSearchPosition);
    // The drop-down keeps its size, however many fonts are found.
    m_searchPage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_searchBox->lineEdit()->installEventFilter(m_searchPage);
    m_searchBox->installEventFilter(m_searchPage);
    connect(m_searchBox, &VLiteLineEditor::clearButtonClicked, m_searchPage,
            &VOlFontSearchNativeWidget::onSearchClearButtonClicked);
    m_pages->addWidget(m_searchPage);
}

// Must come after createPages: Qt runs the filter installed last first, so the line edit's keys
// reach the key control before the search page. While the search page is on show the list is
// hidden, the key control lets everything pass, and the search page's filter gets the keys.
void Panel::createKeyControl()
{
    m_keyControl = new VOlfMenuKeyControl(this);
    m_keyControl->setWatchedWidget(m_listView);
    m_keyControl->setLineEdit(m_searchBox->lineEdit());
    connect(m_listView, &VOlfMenuListView::sigScrollAreaReseted, m_keyControl,
            &VOlfMenuKeyControl::installItemFilters);
    connect(m_keyControl, &VOlfMenuKeyControl::sigGeometryChanged, m_listView,
            &VOlfMenuListView::ensureRectVisible);
}

bool Panel::isListPageShown() const
{
    return m_pages->currentWidget() == m_listView;
}

void Panel::setCloseByEsc()
{
    m_closeMethod = PressEsc;
    m_searchPage->setCloseByEsc();
}

// Each change restarts the delay, so only the last text of fast typing is searched. Clearing the
// box leaves a running delay alone: onTimeOut then finds no keyword and keeps the list on show.
void Panel::onSearchTextChanged(const QString &text)
{
    if (!text.isEmpty()) {
        m_searchDelay->start(kSearchDelayMs);
        return;
    }
    m_searchPage->onSearchWidgetHide();
    m_pages->setCurrentWidget(m_listView);
    onInfoCollectDisplay();
}

void Panel::onTimeOut()
{
    const QString keyword = m_searchBox->text().trimmed();
    if (keyword.isEmpty())
        return;
    m_searchPage->search(keyword);
    m_pages->setCurrentWidget(m_searchPage);
}

void Panel::onTryFocusTextEdit()
{
    // Repeated at each show to reach items added since. Qt keeps a filter once per object, so
    // items that have it already do not pass on their events twice.
    m_keyControl->installItemFilters();
    m_searchBox->setFocus();
    // The last search stays in sight when the list opens again, but what is typed next replaces it.
    if (QLineEdit *edit = m_searchBox->lineEdit())
        edit->selectAll();
}

void Panel::onTypeIconChanged(TypeIcon type)
{
    VOlfConfigRequester::applyTypeIconToItems(this, type);
}

void Panel::showEvent(QShowEvent *event)
{
    VLiteWidget::showEvent(event);
    // What the opening records, such as a bubble seen, waits until the list has been painted.
    storewrites::holdUntilPainted(this);
    qApp->installEventFilter(this);
    QMetaObject::invokeMethod(this, &Panel::onTryFocusTextEdit, Qt::QueuedConnection);
    m_painted = false;
    afterNextPaint(this, [this] {
        m_painted = true;
        // The replies that came while the list was painted, such as its online rows, go first: the bubble's
        // widgets and window would hold them up, and the rows then ask for their subsets while it is made.
        QTimer::singleShot(0, this, [this] {
            // A hide and a new show in between have set this back to false, and the new show's own
            // paint then delivers its answer.
            if (!m_painted)
                return;
            if (const std::function<void()> answer = std::exchange(m_guideBubbleAnswer, {}))
                answer();
        });
    });
    requestGuideBubble();
    onInfoCollectDisplay();
    // The default for a close that nobody announces: Escape and the choice of a font set their own
    // method before the hide event reports it.
    m_closeMethod = ClickOutside;
    m_scrollCount = 0;
}

void Panel::hideEvent(QHideEvent *event)
{
    VLiteWidget::hideEvent(event);
    m_guideBubbleAnswer = {};
    qApp->removeEventFilter(this);
    onInfoCollectHide(m_closeMethod);
}

void Panel::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_closeMethod = PressEsc;
        closeDropDown(this);
    }
    VLiteWidget::keyPressEvent(event);
}

// Escape anywhere in the application marks the method on the press and closes the drop-down on the
// release. The event itself is passed on to the base class, not held back here.
bool Panel::eventFilter(QObject *watched, QEvent *event)
{
    const bool released = event->type() == QEvent::KeyRelease;
    if ((released || event->type() == QEvent::KeyPress)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // With the focus in the side panel, the host closes the drop-down on the press.
        m_closeMethod = PressEsc;
        if (released)
            closeDropDown(this);
    }
    return VLiteWidget::eventFilter(watched, event);
}

void Panel::requestGuideBubble()
{
    // The bubble points to the button that opens the side panel, so there is nothing to offer once
    // it is open. offerGuideBubble checks again, since the panel may open while the answer is on
    // its way.
    if (isSidePanelOpen())
        return;
    requestBubble(this, BubbleType::Guide, [this](const BubbleConfig &config) {
        // The font service answers before the list is first painted, which the bubble's widgets and window
        // would hold up.
        if (m_painted)
            offerGuideBubble(config);
        else
            m_guideBubbleAnswer = [this, config] {
                // Time has passed since the request, in which the bubble may have been used up.
                if (VOlfConfigRequester::canShowBubble(BubbleType::Guide))
                    offerGuideBubble(config);
            };
    });
}

void Panel::offerGuideBubble(const BubbleConfig &config)
{
    if (isSidePanelOpen())
        return;
    if (config.isShowBubble)
        showGuideBubble(config);
    // Marks the bubble as shown even when the configuration said not to show it, but not when the
    // side panel was found open above.
    VOlfConfigRequester::setBubbleShown(BubbleType::Guide);
}

void Panel::showGuideBubble(const BubbleConfig &config)
{
    auto *bubble = new VGuideBubbleWidget(this, config.titleText, config.mainText, config.acceptText,
                                          "VGuideBubbleWidget", config.reportParams);
    // click acts like the user's own click: it toggles the button, sets the controller and reports
    // the event. The controller's signal for the button then closes the bubble.
    connect(bubble, &VGuideBubbleWidget::sigAcceptClicked, m_fontSetButton, &VLiteButton::click);
    if (const Controller *controller = Controller::instance())
        connect(controller, &Controller::sigFontSetBtnClick, bubble, &QWidget::close);
    showBubble(bubble, m_fontSetButton);
}

void Panel::onInfoCollectDisplay()
{
    EventFields fields = pageFields("15858");
    if (isWriterApp()) {
        const bool hasSelection = !documentSelectedText(activeDocumentOf(this)).trimmed().isEmpty();
        fields.insert("selection_context", hasSelection ? "true" : "false");
    }
    reportFontDisplay(fields, this);
    // Starts the stay again when the search is cleared, too. A list shown at 1000 ms, with the
    // search cleared at 5000 and the panel closed at 7000, reports a stay of 2000 ms.
    m_displayTime = QDateTime::currentMSecsSinceEpoch();
}

void Panel::onInfoCollectHide(CloseMethod method)
{
    // Indexed by CloseMethod, so the names must keep the order of the enum: SelectFont is 2 and
    // gives select_font.
    static constexpr const char *kMethodNames[] = {"click_outside", "press_esc", "select_font"};
    if (!isListPageShown())
        return;
    EventFields fields = pageFields("15859");
    fields.insert("close_method", kMethodNames[method]);
    reportFontStay(fields, quint32(QDateTime::currentMSecsSinceEpoch() - m_displayTime), this);
}

void Panel::onInfoCollectScrollAareaChanged(bool byKey)
{
    EventFields fields = pageFields("47097");
    fields.insert("scroll_number", QString::number(++m_scrollCount));
    fields.insert("method", byKey ? "key" : "mouse");
    reportFontScroll(fields, this);
}

void Panel::onInfoCollectFontSetBtn(bool open)
{
    reportFontClick({{"event_id", open ? "47117" : "47116"},
                     {"page_name", "menulist"},
                     {"module_name", "button"},
                     {"element_name", open ? "right_uppackup_btn" : "right_packup_btn"},
                     {"element_type", "button"}},
                    this);
}
