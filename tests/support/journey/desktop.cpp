/*
 * Runs a virtual X server, a compositor and a window manager as child processes, and drives the
 * server's pointer and keyboard over one Xlib connection of its own. The constructor brings them
 * up in order: the server's first output line supplies the DISPLAY that the later programs and the
 * connection depend on. Requests that change something end in XSync, so the server has handled
 * them by the time the call returns. The destructor undoes the start in reverse.
 */
#include "support/journey/desktop.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>

// Last, because their macros take many of Qt's names.
#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

constexpr int kStartTimeoutMs = 60000;
constexpr int kStopTimeoutMs = 5000;
constexpr int kPollMs = 10;

Desktop *currentDesktop = nullptr;

// Waits for a complete line, which the callers use as the sign that a program is ready. The wait
// also fails when the process ends or cannot start, so a missing program stops the run here with
// its name.
QByteArray firstLine(QProcess *process)
{
    while (!process->canReadLine()) {
        if (!process->waitForReadyRead(kStartTimeoutMs))
            qFatal("%s did not start: %s", qPrintable(process->program()),
                   qPrintable(process->errorString()));
    }
    return process->readLine().trimmed();
}

KeySym keySymbol(int key)
{
    static const QHash<int, KeySym> symbols = {
        {Qt::Key_Escape, XK_Escape}, {Qt::Key_Tab, XK_Tab},        {Qt::Key_Backspace, XK_BackSpace},
        {Qt::Key_Return, XK_Return}, {Qt::Key_Enter, XK_KP_Enter}, {Qt::Key_Delete, XK_Delete},
        {Qt::Key_Home, XK_Home},     {Qt::Key_End, XK_End},        {Qt::Key_Left, XK_Left},
        {Qt::Key_Up, XK_Up},         {Qt::Key_Right, XK_Right},    {Qt::Key_Down, XK_Down},
        {Qt::Key_PageUp, XK_Prior},  {Qt::Key_PageDown, XK_Next},
    };
    // Both libraries number the function keys in sequence: Key_F5 is 4 past Key_F1 and becomes
    // XK_F1 + 4, which is XK_F5.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return XK_F1 + (key - Qt::Key_F1);
    // Printable ASCII characters are their own key symbols, so 'a' (0x61) passes through unchanged
    // as XK_a.
    return symbols.value(key, key);
}

} // namespace

ChildProcess::~ChildProcess()
{
    if (state() == NotRunning)
        return;
    // A process that ignores this for five seconds is killed by the destructor of QProcess.
    terminate();
    waitForFinished(kStopTimeoutMs);
}

void ChildProcess::setupChildProcess()
{
    // Runs in the child between fork and exec. The kernel then ends the child even when the parent
    // dies without running destructors, as in Journey::abandon().
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

Desktop::Desktop()
{
    currentDesktop = this;
    // With -displayfd 1 the server picks a free display number itself and writes it to its
    // standard output, so parallel runs do not collide. A reply of "99" makes DISPLAY ":99".
    const QString server = "-displayfd 1 -screen 0 1600x1000x24 -dpi 96 -nolisten tcp -noreset";
    qputenv("DISPLAY", ':' + firstLine(launch("Xvfb", server.split(' '))));
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The server gives its size in whole millimetres. That makes a scale of 1.0008, at which web views are
    // blurred and leave their last column unpainted.
    qputenv("QT_FONT_DPI", "96");
    qunsetenv("SESSION_MANAGER");
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        qFatal("Cannot open the private display");

    // Windows become active only with a window manager, and translucent only with a compositor.
    launch("xcompmgr", {});
    // openbox runs the startup command once it is up, so the echoed line tells that windows are
    // being managed.
    firstLine(launch("openbox", {"--sm-disable", "--startup", "echo ready"}));
    // A running compositor owns this selection for screen 0, which is how the loop below notices
    // it.
    const Atom compositor = XInternAtom(m_display, "_NET_WM_CM_S0", False);
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (!XGetSelectionOwner(m_display, compositor) && !deadline.hasExpired())
        QThread::msleep(kPollMs);
    movePointer({0, 0});
}

Desktop::~Desktop()
{
    // The connection closes before the server ends, because Xlib exits the whole process when it
    // loses its server.
    XCloseDisplay(m_display);
    // Newest first, so that the server, launched first, outlives its clients.
    while (!m_processes.empty())
        m_processes.pop_back();
    currentDesktop = nullptr;
}

Desktop &Desktop::current()
{
    Q_ASSERT(currentDesktop);
    return *currentDesktop;
}

ChildProcess *Desktop::launch(const QString &program, const QStringList &arguments)
{
    ChildProcess *process = m_processes.emplace_back(std::make_unique<ChildProcess>()).get();
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    return process;
}

void Desktop::reportPlace(unsigned long window)
{
    XWindowAttributes attributes;
    XGetWindowAttributes(m_display, window, &attributes);
    XEvent event{};
    XConfigureEvent &place = event.xconfigure;
    place.type = ConfigureNotify;
    place.event = place.window = window;
    place.width = attributes.width;
    place.height = attributes.height;
    Window child;
    // The attributes place a window relative to its parent, here often a window manager's frame,
    // but this event must carry screen coordinates. A window at (0, 20) in a frame at (100, 100)
    // is reported at (100, 120).
    XTranslateCoordinates(m_display, window, attributes.root, 0, 0, &place.x, &place.y, &child);
    XSendEvent(m_display, window, False, StructureNotifyMask, &event);
    XSync(m_display, False);
}

void Desktop::giveKeyboard(unsigned long window)
{
    // The server refuses the focus to a window that is not viewable, so the window must be mapped
    // first.
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XSync(m_display, False);
}

bool Desktop::hasKeyboard(unsigned long window)
{
    Window focus = None;
    int revertTo = RevertToNone;
    XGetInputFocus(m_display, &focus, &revertTo);
    return focus == window;
}

void Desktop::movePointer(const QPoint &position)
{
    // The last argument is a delay, and CurrentTime is 0, so the motion happens at once.
    XTestFakeMotionEvent(m_display, 0, position.x(), position.y(), CurrentTime);
    XSync(m_display, False);
}

bool Desktop::showsWindowAt(unsigned long window, const QPoint &position)
{
    const Window root = DefaultRootWindow(m_display);
    Window parent = root;
    Window child = None;
    int x = 0;
    int y = 0;
    // Each round steps from a window to its topmost mapped child at the point, from the root
    // through the frame inwards. A window that is covered there is not on this path, so the answer
    // is false for it.
    while (XTranslateCoordinates(m_display, root, parent, position.x(), position.y(), &x, &y, &child)
           && child) {
        if (child == window)
            return true;
        parent = child;
    }
    return false;
}

void Desktop::setButton(Button button, bool pressed)
{
    // The enumerators are X button numbers. A wheel step is therefore a press and a release of
    // button 4 or 5.
    XTestFakeButtonEvent(m_display, button, pressed, CurrentTime);
    XSync(m_display, False);
}

void Desktop::tapKey(int key, Qt::KeyboardModifiers modifiers)
{
    const KeySym symbol = keySymbol(key);
    const KeyCode code = XKeysymToKeycode(m_display, symbol);
    if (!code)
        qFatal("The keyboard has no key 0x%x", key);

    std::vector<KeyCode> codes;
    if (modifiers & Qt::ControlModifier)
        codes.push_back(XKeysymToKeycode(m_display, XK_Control_L));
    if (modifiers & Qt::AltModifier)
        codes.push_back(XKeysymToKeycode(m_display, XK_Alt_L));
    // Shift is also added when the unshifted key gives another symbol: the key for 'A' gives 'a'
    // by itself.
    if (modifiers & Qt::ShiftModifier || XkbKeycodeToKeysym(m_display, code, 0, 0) != symbol)
        codes.push_back(XKeysymToKeycode(m_display, XK_Shift_L));
    codes.push_back(code);

    for (KeyCode held : codes)
        XTestFakeKeyEvent(m_display, held, True, CurrentTime);
    // Released in reverse, so the modifiers are still down when the key itself goes up.
    for (auto held = codes.rbegin(); held != codes.rend(); ++held)
        XTestFakeKeyEvent(m_display, *held, False, CurrentTime);
    XSync(m_display, False);
}
