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

void FontNameWalker::walk(const QList<PlumeFont> &fonts, const FontNameDrawInfo &look)
{
    m_fonts = fonts;
    m_look = look;
    m_next = 0;
    if (m_watched && m_watched->isVisible())
        waitForIdle();
}

bool FontNameWalker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watched && event->type() == QEvent::Show)
        waitForIdle();
    else if (watched == m_watched && event->type() == QEvent::Hide)
        stop();
    else if (isInput(event) && watched->isWidgetType() && m_watched
             && static_cast<QWidget *>(watched)->window() == m_watched->window())
        waitForIdle();
    return QObject::eventFilter(watched, event);
}

// Every input starts the quiet anew.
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
