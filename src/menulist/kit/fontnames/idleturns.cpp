#include "menulist/kit/fontnames/idleturns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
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

IdleTurns::IdleTurns(QWidget *watched, StepFunction step, QObject *parent)
    : QObject(parent)
    , m_watched(watched)
    , m_step(std::move(step))
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &IdleTurns::turn);
    if (watched)
        watched->installEventFilter(this);
}

void IdleTurns::start()
{
    m_done = false;
    m_waitsForAnswer = false;
    m_hasTurned = false;
    if (m_watched && m_watched->isVisible())
        waitForIdle();
}

void IdleTurns::resume()
{
    if (!std::exchange(m_waitsForAnswer, false) || m_done)
        return;
    // Input while the answer was awaited has started the quiet anew.
    if (m_seesInput && !m_timer.isActive())
        m_timer.start(0);
}

void IdleTurns::stop()
{
    m_done = true;
    pause();
}

bool IdleTurns::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Show) {
        m_hasTurned = false;
        waitForIdle();
    } else if (watched == m_watched && event->type() == QEvent::Hide) {
        pause();
    } else if (isActivity(event) && isInWatchedWindow(watched)) {
        waitForIdle();
    }
    return QObject::eventFilter(watched, event);
}

// Until the first turn the window's paints count too, so that an opening is over before the turns begin.
bool IdleTurns::isActivity(const QEvent *event) const
{
    return isInput(event) || (event->type() == QEvent::Paint && !m_hasTurned);
}

bool IdleTurns::isInWatchedWindow(const QObject *object) const
{
    return object->isWidgetType() && m_watched
           && static_cast<const QWidget *>(object)->window() == m_watched->window();
}

// Every input, and every paint before the first turn, starts the quiet anew.
void IdleTurns::waitForIdle()
{
    if (m_done)
        return pause();
    m_timer.start(kIdleMs);
    // Input is watched only while there is work to stop.
    if (!std::exchange(m_seesInput, true))
        qApp->installEventFilter(this);
}

void IdleTurns::pause()
{
    m_timer.stop();
    if (std::exchange(m_seesInput, false))
        qApp->removeEventFilter(this);
}

void IdleTurns::turn()
{
    if (m_done || m_waitsForAnswer) {
        // Input watching stays on while an answer is awaited.
        m_timer.stop();
        if (m_done)
            pause();
        return;
    }
    m_timer.setInterval(0);
    m_hasTurned = true;
    QElapsedTimer turn;
    turn.start();
    Step step = Step::More;
    do {
        step = m_step();
    } while (step == Step::More && turn.elapsed() < kTurnMs);
    if (step == Step::Later) {
        m_waitsForAnswer = true;
        m_timer.stop();
    } else if (step == Step::Done) {
        stop();
        emit sigDone();
    }
}
