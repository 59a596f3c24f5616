#include "menulist/kit/fontnames/fontnamewalker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

bool isInput(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

} // namespace

FontNameWalker::FontNameWalker(VOlfSubsetFontDrawer *drawer, QWidget *watched, QObject *parent)
    : QObject(parent)
    , m_drawer(drawer)
    , m_watched(watched)
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &FontNameWalker::drawTurn);
    if (watched)
        watched->installEventFilter(this);
}

void FontNameWalker::walk(const FontSequence &fonts, const FontNameDrawInfo &look)
{
    m_fonts = fonts;
    m_look = look;
    m_next = 0;
    m_hasTurned = false;
    if (m_watched && m_watched->isVisible())
        waitForIdle();
}

bool FontNameWalker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Show) {
        m_hasTurned = false;
        waitForIdle();
    } else if (watched == m_watched && event->type() == QEvent::Hide) {
        stop();
    } else if (isActivity(event) && isInWatchedWindow(watched)) {
        waitForIdle();
    }
    return QObject::eventFilter(watched, event);
}

// Until the first turn the window's paints count too, so that an opening is over before the walk begins.
bool FontNameWalker::isActivity(const QEvent *event) const
{
    return isInput(event) || (event->type() == QEvent::Paint && !m_hasTurned);
}

bool FontNameWalker::isInWatchedWindow(const QObject *object) const
{
    return object->isWidgetType() && m_watched
           && static_cast<const QWidget *>(object)->window() == m_watched->window();
}

// Every input, and every paint before the first turn, starts the quiet anew.
void FontNameWalker::waitForIdle()
{
    if (isDone() || !m_drawer)
        return stop();
    m_timer.start(kIdleMs);
    // Input is watched only while there is a walk to stop.
    if (!std::exchange(m_seesInput, true))
        qApp->installEventFilter(this);
}

void FontNameWalker::stop()
{
    m_timer.stop();
    if (std::exchange(m_seesInput, false))
        qApp->removeEventFilter(this);
}

void FontNameWalker::drawTurn()
{
    if (isDone() || !m_drawer)
        return stop();
    m_timer.setInterval(0);
    m_hasTurned = true;
    QElapsedTimer turn;
    turn.start();
    do {
        const PlumeFont &font = m_fonts.at(m_next++);
        FontNameDrawInfo info = m_look;
        info.text = font.name;
        m_drawn += m_drawer->drawAhead(font, info) ? 1 : 0;
    } while (!isDone() && turn.elapsed() < kTurnMs);
    if (!isDone())
        return;
    stop();
    emit sigDone();
}
