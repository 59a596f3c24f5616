#include "host/vshell/gallery/openpopups.h"

#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vshellevents.h"

#include <QApplication>

namespace {

// The window manager moves the focus before it hands on the press, and the press may be meant to toggle.
constexpr int kActivationGraceMs = 150;

} // namespace

bool liesIn(const QWidget *widget, const QWidget *ancestor)
{
    while (widget && widget != ancestor)
        widget = widget->parentWidget();
    return widget;
}

OpenPopups *OpenPopups::instance()
{
    static QPointer<OpenPopups> popups;
    if (!popups)
        popups = new OpenPopups;
    return popups;
}

void OpenPopups::add(VPopupWidget *popup, QWidget *opener)
{
    if (indexOf(popup) < 0)
        m_open.append({popup, opener, true});
    // The new popup is not active yet, and must not be judged by an earlier change of the focus.
    m_activationTimer.stop();
    qApp->installEventFilter(this);
}

void OpenPopups::remove(VPopupWidget *popup)
{
    const int index = indexOf(popup);
    if (index < 0)
        return;
    const QList<Entry> later = m_open.mid(index + 1);
    m_open.removeAt(index);
    if (m_open.isEmpty())
        qApp->removeEventFilter(this);
    closeAll(later);
}

void OpenPopups::setHooked(VPopupWidget *popup, bool hooked)
{
    if (const int index = indexOf(popup); index >= 0)
        m_open[index].hooked = hooked;
}

bool OpenPopups::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return watched->isWidgetType() && onPress(static_cast<QWidget *>(watched), event->type());
    case QEvent::MouseMove:
        if (watched == QApplication::activePopupWidget())
            carryToGallery(*static_cast<QMouseEvent *>(event));
        break;
    case QEvent::WindowActivate:
    case QEvent::ApplicationDeactivate:
        m_activationTimer.start();
        break;
    default:
        break;
    }
    return false;
}

OpenPopups::OpenPopups() : QObject(qApp)
{
    m_activationTimer.setSingleShot(true);
    m_activationTimer.setInterval(kActivationGraceMs);
    connect(&m_activationTimer, &QTimer::timeout, this,
            [this] { closeAll(outsiders(QApplication::activeWindow())); });
}

int OpenPopups::indexOf(const VPopupWidget *popup) const
{
    for (int index = 0; index < m_open.size(); ++index) {
        if (m_open.at(index).popup == popup)
            return index;
    }
    return -1;
}

// The popups to which the widget is foreign: neither in them nor in one opened after them.
QList<OpenPopups::Entry> OpenPopups::outsiders(const QWidget *widget) const
{
    const Qt::WindowType type = widget ? widget->window()->windowType() : Qt::Window;
    if (type == Qt::ToolTip || type == Qt::Popup)
        return {};
    QList<Entry> result;
    for (auto entry = m_open.crbegin(); entry != m_open.crend(); ++entry) {
        if (type != Qt::Dialog && liesIn(widget, entry->popup))
            break;
        result.append(*entry);
    }
    return result;
}

// A press on the opener only closes; it must not open the popup again.
bool OpenPopups::onPress(const QWidget *widget, QEvent::Type type)
{
    QList<Entry> closing;
    bool onOpener = false;
    for (const Entry &entry : outsiders(widget)) {
        if (!entry.hooked)
            continue;
        closing.append(entry);
        onOpener |= entry.opener == widget;
    }
    closeAll(closing);
    return onOpener && type != QEvent::Wheel;
}

// A tip that holds the mouse grab would otherwise freeze the hover of the list below it.
void OpenPopups::carryToGallery(const QMouseEvent &event)
{
    if (auto *view = qobject_cast<VGalleryView *>(QApplication::widgetAt(event.globalPos()))) {
        VCarriedMouseEvent carried(event);
        QCoreApplication::sendEvent(view, &carried);
    }
}

void OpenPopups::closeAll(const QList<Entry> &entries)
{
    for (const Entry &entry : entries) {
        if (entry.popup)
            entry.popup->close();
    }
}
