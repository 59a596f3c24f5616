/*
 * Puts a search page into the popup of a QCompleter. Typing does two things: it makes the
 * completer split the text, which yields the single row that opens the popup, and it reaches the
 * popup's own slot, which starts the search. When the page's state changes, the popup adjusts its
 * height. Keys are offered to the page before the completer sees them. While the popup is shown it
 * also listens for a font being used, and then hides.
 */
#include "search/results/volfcompleter.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vminitoolbarpopupwidget.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "menulist/shell/volfmenulisthandle.h"
#include "search/results/volfontsearchnativewidget.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

using Controller = VOlfMenuListController;
using Popup = VOlfCompleterListView;

namespace {

constexpr int kWidth = 290;
// Until the first results say how much room they need.
constexpr int kLoadingHeight = 120;
// The popup may grow this high even where the screen has less room below the box.
constexpr int kAllowedHeight = 600;
// This strip at the top of the popup stays unpainted, so that the panel seems to hang a little
// below the box.
constexpr int kGapBelowBox = 8;
constexpr int kPadding = 8;
constexpr int kCornerRadius = 8;

} // namespace

Popup::VOlfCompleterListView(VxGalleryFontComboBox *comboBox) : m_comboBox(comboBox)
{
    setProperty("qtspyName", "VOlfCompleterListView");
    // Must come before the last connection below, as it creates the search page.
    initUi();
    if (const Controller *controller = Controller::instance())
        connect(controller, &Controller::sigBasePanelIconTypeChanged, this, &Popup::onTypeIconChanged);
    // Not textChanged: the box writes the chosen font's name into its edit, and that is no search.
    if (comboBox && comboBox->lineEdit())
        connect(comboBox->lineEdit(), &QLineEdit::textEdited, this, &Popup::onEditTextChanged);
    connect(m_searchPage, &VOlFontSearchNativeWidget::sigStateChanged, this, &Popup::updateHeight);
}

void Popup::initUi()
{
    setFrameShape(QFrame::NoFrame);
    setWindowFlags(Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setAutoScrollMargin(0);
    setFixedHeight(scaled(kLoadingHeight));

    // A plain widget replaces the list's viewport and is owned by the view from here on. The page
    // and the layout are attached to it, so this has to be done first.
    setViewport(new QWidget);
    m_searchPage = new VOlFontSearchNativeWidget(viewport(), false, kDropDownSearchPosition);
    // A click beside the results must not reach the row that keeps the popup open.
    m_searchPage->setAttribute(Qt::WA_NoMousePropagation);
    auto *layout = new QVBoxLayout(viewport());
    layout->setSpacing(0);
    layout->setContentsMargins(QMargins() + scaled(kPadding));
    layout->addSpacing(scaled(kGapBelowBox));
    layout->addWidget(m_searchPage);
}

VxGalleryFontComboBox *Popup::comboBox() const
{
    return m_comboBox;
}

void Popup::onEditTextChanged(const QString &text)
{
    // Edits made while the box lacks the focus start no search, nor does emptying the box. Blanks
    // alone do pass and reach the page as an empty text.
    if (!m_comboBox || !m_comboBox->lineEdit()->hasFocus() || text.isEmpty())
        return;
    // The completer sizes its popup by the box; the fixed width holds against that.
    setFixedWidth(scaled(kWidth));
    m_searchPage->search(text.trimmed());
}

void Popup::onTypeIconChanged(TypeIcon type)
{
    VOlfConfigRequester::applyTypeIconToItems(this, type);
}

void Popup::updateHeight()
{
    const int content = scaled(kGapBelowBox) + m_searchPage->sizeHint().height() + scaled(kPadding);
    // The limit is 600 or the room below the box, whichever is greater, and content below the
    // limit keeps its own height. At 100% scaling, content of 916 gets 700 where 700 are free, but
    // 600 where only 400 are free.
    setFixedHeight(qMin(qMax(scaled(kAllowedHeight), roomBelowComboBox()), content));
}

int Popup::roomBelowComboBox() const
{
    if (!m_comboBox)
        return 0;
    const QPoint corner = m_comboBox->mapToGlobal(m_comboBox->rect().bottomLeft());
    const QScreen *screen = QGuiApplication::screenAt(corner);
    // The available geometry leaves out the taskbar. A corner that lies on no screen counts as no
    // room, and updateHeight() then falls back on the allowed height.
    return screen ? screen->availableGeometry().bottom() - corner.y() : 0;
}

void Popup::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    tellHostOfPopup(true);
    // These connections are collected so that hideEvent() can cut them; a hidden popup must not
    // take the focus away when a font is used elsewhere.
    if (const VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(this))
        m_connectionsWhileShown << connect(handle, &VOlfMenuListHandle::sigUseFontStyle, this, &Popup::hide);
    if (Controller *controller = Controller::instance()) {
        m_connectionsWhileShown << connect(controller, &Controller::sigFontUsed, this,
                                           &Popup::hideAndFocusDocument);
        controller->requestServerConfig();
    }
}

void Popup::hideEvent(QHideEvent *event)
{
    QListView::hideEvent(event);
    tellHostOfPopup(false);
    // The list is emptied as it is taken, so the next showing starts with no old connections.
    for (const QMetaObject::Connection &connection : std::exchange(m_connectionsWhileShown, {}))
        disconnect(connection);
}

void Popup::tellHostOfPopup(bool shown)
{
    if (auto *miniToolBar = nearestAncestor<VMiniToolBarPopupWidget>(m_comboBox))
        miniToolBar->setProperty("isMiniToolBarNeedHided", !shown);
    // Null for other kinds of font box and for a box that is gone; both calls are then skipped.
    auto *previewBox = qobject_cast<VxGalleryFontPreviewComboBox *>(m_comboBox);
    if (previewBox && shown)
        previewBox->onPopupShown();
    else if (previewBox)
        previewBox->onPopupHidden();
}

void Popup::hideAndFocusDocument()
{
    hide();
    if (!m_comboBox || !m_comboBox->lineEdit())
        return;
    // The edit gives up the focus first, so it does not keep it when there is no active view to
    // take it.
    m_comboBox->lineEdit()->clearFocus();
    const auto *window = nearestAncestor<VxMainWindow>(m_comboBox);
    if (window && window->getActiveView())
        window->getActiveView()->setFocus(Qt::OtherFocusReason);
}

// Does not call the list's own painting, so the row that keeps the popup open is never seen. The
// translucent background lets the gap and the rounded corners show what lies behind.
void Popup::paintEvent(QPaintEvent *)
{
    // Half a pixel in, so that the outline is sharp.
    const QRectF panel = QRectF(viewport()->rect()).adjusted(0.5, scaled(kGapBelowBox) + 0.5, -0.5, -0.5);
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(themePaletteColor("vd-color-background-top"));
    painter.setPen(themePaletteColor("vd-color-line-regular"));
    painter.drawPath(VDrawHelper::getBoundPath(panel, scaled(kCornerRadius)));
}

VOlfCompleter::VOlfCompleter(VxGalleryFontComboBox *comboBox)
    : QCompleter(comboBox)
    , m_popup(new Popup(comboBox))
    , m_model(new QStringListModel(this))
{
    // The completer takes ownership of the popup, which has no parent; the member is a QPointer
    // and turns null if the popup is destroyed.
    setPopup(m_popup);
    setModel(m_model);
}

QStringList VOlfCompleter::splitPath(const QString &path) const
{
    // The completer looks up the returned text in its model. Returning the model's own row makes
    // it match whatever was typed, while blank text gives no row and thus no popup. The nested
    // call caused by a change finds the lists equal, which ends the recursion.
    const QStringList rows = path.trimmed().isEmpty() ? QStringList() : QStringList{tr("Microsoft YaHei")};
    // Setting the list makes the completer split the path again.
    if (m_model->stringList() != rows)
        m_model->setStringList(rows);
    return rows;
}

QString VOlfCompleter::pathFromIndex(const QModelIndex &) const
{
    // While the results load, the arrow keys reach the hidden row. It must not replace what was typed.
    return completionPrefix();
}

bool VOlfCompleter::eventFilter(QObject *watched, QEvent *event)
{
    // Releases are offered as well as presses, so that the page can handle both halves of a key.
    // What it does not take goes on to the completer.
    const bool isKey = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (isKey && m_popup && m_popup->searchPage()->filterSearchEvent(event))
        return true;
    return QCompleter::eventFilter(watched, event);
}
