#include "support/journey/user.h"

#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "support/journey/desktop.h"

#include <QAbstractNativeEventFilter>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTabBar>
#include <QWindow>

#include <xcb/xcb.h>

namespace user {
namespace {

// An event that the window manager keeps, or that goes to no window of ours, never arrives.
constexpr int kDeliveryTimeoutMs = 3000;
constexpr int kDragSteps = 4;
constexpr int kLastAscii = 0x7e;

// Counts the X events of one type that reach the application.
class Arrivals : public QAbstractNativeEventFilter
{
public:
    explicit Arrivals(int type) : m_type(type) { qApp->installNativeEventFilter(this); }

    void waitFor(int count)
    {
        if (QTest::qWaitFor([&] { return m_count >= count; }, kDeliveryTimeoutMs))
            QTest::qWait(0);
    }

    bool nativeEventFilter(const QByteArray &, void *message, long *) override
    {
        // The input extension wraps its events, and numbers them like the core ones.
        const auto *event = static_cast<xcb_ge_generic_event_t *>(message);
        const int type = event->response_type & ~0x80;
        m_count += (type == XCB_GE_GENERIC ? event->event_type : type) == m_type;
        return false;
    }

private:
    int m_type;
    int m_count = 0;
};

void waitUntilExposed(QWidget *widget)
{
    const QPointer<QWindow> window = widget->window()->windowHandle();
    ui::waitUntil([&] { return window && window->isExposed(); }, "a window to appear");
    // Qt may look for a frameless window before the window manager has placed it, and is never told better.
    if (window->position().isNull()) {
        Arrivals report(XCB_CONFIGURE_NOTIFY);
        Desktop::current().reportPlace(window->winId());
        report.waitFor(1);
    }
}

void moveTo(const QPoint &point)
{
    if (QCursor::pos() == point)
        return;
    Arrivals motion(XCB_MOTION_NOTIFY);
    Desktop::current().movePointer(point * QGuiApplication::primaryScreen()->devicePixelRatio());
    motion.waitFor(QGuiApplication::topLevelAt(point) ? 1 : 0);
}

// A window that has just closed stays on the screen until the window manager has taken its frame away, and
// until then the frame gets the buttons. Qt asks the X server which window is where, so it is the widgets'
// own geometry that tells which window is meant.
void waitUntilOnTop()
{
    const QPoint point = QCursor::pos();
    QList<QPointer<QWidget>> meant;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->geometry().contains(point))
            meant << widget;
    }
    if (meant.isEmpty())
        return;
    const QPoint device = point * QGuiApplication::primaryScreen()->devicePixelRatio();
    const auto isOnTop = [&] {
        return std::any_of(meant.begin(), meant.end(), [&](const QPointer<QWidget> &widget) {
            return !widget || Desktop::current().showsWindowAt(widget->winId(), device);
        });
    };
    ui::waitUntil(isOnTop, "the window under the pointer to be on top");
}

// The release follows at once, so that a press which blocks in a nested event loop still gets it.
void clickButton(Desktop::Button button, int times)
{
    QApplication::setDoubleClickInterval(0);
    waitUntilOnTop();
    Arrivals releases(XCB_BUTTON_RELEASE);
    for (int i = 0; i < times; ++i) {
        Desktop::current().setButton(button, true);
        Desktop::current().setButton(button, false);
    }
    releases.waitFor(QGuiApplication::topLevelAt(QCursor::pos()) ? times : 0);
}

// False while the window manager is still moving the focus, such as to a dialog that has just opened.
bool isKeyboardSettled()
{
    const QObject *focus = QApplication::activeWindow();
    const QWidget *modal = QApplication::activeModalWidget();
    if (QApplication::activePopupWidget())
        return true;
    if (!focus || !QApplication::activeWindow()->isVisible())
        return false;
    while (modal && focus && focus != modal)
        focus = focus->parent();
    return focus;
}

void tap(int key, Qt::KeyboardModifiers modifiers)
{
    ui::waitUntil(isKeyboardSettled, "a window to get the keyboard");
    Arrivals releases(XCB_KEY_RELEASE);
    Desktop::current().tapKey(key, modifiers);
    releases.waitFor(1 + qPopulationCount(uint(modifiers)));
}

QAction *actionOf(const QWidget *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->isVisible() && action->text().remove('&') == text)
            return action;
    }
    ui::giveUp("No menu entry " + text);
}

} // namespace

Spot::Spot(QWidget *widget) : Spot(widget, widget->rect().center()) {}

Spot::Spot(QWidget *widget, const QPoint &position)
{
    waitUntilExposed(widget);
    point = widget->mapToGlobal(position);
}

Spot::Spot(const ui::Row &row) : point(row.rect().center()) {}

void hover(const Spot &spot)
{
    // A real pointer arrives in several moves, and some widgets take the first one for the entry only.
    moveTo(spot.point - QPoint(1, 0));
    moveTo(spot.point);
}

void click(const Spot &spot)
{
    hover(spot);
    clickButton(Desktop::LeftButton, 1);
}

void rightClick(const Spot &spot)
{
    hover(spot);
    clickButton(Desktop::RightButton, 1);
}

void drag(const Spot &from, const Spot &to)
{
    hold(from, [&] {
        for (int step = 1; step <= kDragSteps; ++step)
            moveTo(from.point + (to.point - from.point) * step / kDragSteps);
    });
}

void hold(const Spot &spot, const std::function<void()> &whileHeld)
{
    hover(spot);
    QApplication::setDoubleClickInterval(0);
    Arrivals press(XCB_BUTTON_PRESS);
    Desktop::current().setButton(Desktop::LeftButton, true);
    press.waitFor(1);
    whileHeld();
    Arrivals release(XCB_BUTTON_RELEASE);
    Desktop::current().setButton(Desktop::LeftButton, false);
    release.waitFor(1);
}

void scroll(const Spot &spot, int notches)
{
    hover(spot);
    clickButton(notches > 0 ? Desktop::WheelDown : Desktop::WheelUp, qAbs(notches));
}

void press(const QString &keys)
{
    const int combination = QKeySequence(keys)[0];
    const int key = combination & ~Qt::KeyboardModifierMask;
    const bool isLetter = key >= Qt::Key_A && key <= Qt::Key_Z;
    tap(isLetter ? key - 'A' + 'a' : key, Qt::KeyboardModifiers(combination & Qt::KeyboardModifierMask));
}

void type(const QString &text)
{
    for (const uint character : text.toUcs4()) {
        if (character <= kLastAscii) {
            tap(character == '\n' ? Qt::Key_Return : int(character), {});
            continue;
        }
        ui::waitUntil([] { return QGuiApplication::focusObject(); }, "a widget to get the keyboard");
        QInputMethodEvent event;
        event.setCommitString(QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
    }
}

void chooseMenu(const QStringList &path)
{
    QMenuBar *bar = VxApplication::instance()->currentMainWindow()->menuBar();
    QAction *action = actionOf(bar, path.first());
    click({bar, bar->actionGeometry(action).center()});
    for (const QString &text : path.mid(1)) {
        QMenu *menu = action->menu();
        ui::waitUntil([menu] { return menu && menu->isVisible(); }, "the menu with " + text);
        action = actionOf(menu, text);
        if (!action->isEnabled())
            ui::giveUp(text + " is disabled");
        click({menu, menu->actionGeometry(action).center()});
    }
}

void chooseTab(const QString &text)
{
    for (QWidget *widget : ui::all("QTabBar", QApplication::activeWindow())) {
        auto *bar = static_cast<QTabBar *>(widget);
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->isTabVisible(i) && bar->tabText(i).remove('&') == text)
                return click({bar, bar->tabRect(i).center()});
        }
    }
    ui::giveUp("No tab " + text);
}

} // namespace user
