#include "foundation/storewrites.h"

#include "foundation/perapplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace {

// Far longer than a paint and the turns between two of them, and too short for a user to notice.
constexpr int kQuietMs = 100;

struct Queue
{
    std::deque<std::function<void()>> writes;
    int holds = 0;
    bool flushesAtQuit = false;
};

Queue &queue()
{
    static Queue instance;
    return instance;
}

bool isHeld()
{
    return queue().holds > 0 && !perapplication::isQuitting();
}

void runNext()
{
    Queue &waiting = queue();
    if (waiting.writes.empty())
        return;
    const std::function<void()> next = std::move(waiting.writes.front());
    waiting.writes.pop_front();
    next();
}

// One a turn, so that input waits for one at most.
void runNextLater()
{
    if (!qApp || queue().writes.empty())
        return;
    QTimer::singleShot(0, qApp, [] {
        if (isHeld())
            return;
        runNext();
        runNextLater();
    });
}

// Lives on the held widget, so that the hold ends with it at the latest. The hold lasts until the widget has
// been painted and then neither it nor a child has painted for a moment: a list that is opening paints again
// as what it asked for at its opening arrives, its rows and their layout, and a write in between would hold
// those paints up. Each child paints apart, so the paints are watched through the application.
class Hold : public QObject
{
public:
    explicit Hold(QWidget *widget) : QObject(widget), m_widget(widget)
    {
        ++queue().holds;
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(kQuietMs);
        connect(&m_quiet, &QTimer::timeout, this, &Hold::end);
        qApp->installEventFilter(this);
    }

    ~Hold() override
    {
        if (qApp)
            qApp->removeEventFilter(this);
        release();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (watched == m_widget || m_widget->isAncestorOf(static_cast<QWidget *>(watched))))
            m_quiet.start();
        else if (event->type() == QEvent::Hide && watched == m_widget)
            end();
        return false;
    }

private:
    void end()
    {
        qApp->removeEventFilter(this);
        release();
        deleteLater();
    }

    void release()
    {
        m_quiet.stop();
        if (std::exchange(m_released, true) || --queue().holds > 0)
            return;
        runNextLater();
    }

    QWidget *m_widget;
    QTimer m_quiet;
    bool m_released = false;
};

} // namespace

namespace storewrites {

void write(std::function<void()> write)
{
    if (!isHeld()) {
        flush();
        write();
        return;
    }
    Queue &waiting = queue();
    waiting.writes.push_back(std::move(write));
    if (!std::exchange(waiting.flushesAtQuit, true))
        perapplication::saveAtQuit(qApp, flush);
}

QObject *holdUntilPainted(QWidget *widget)
{
    if (!widget || !QCoreApplication::instance() || perapplication::isQuitting())
        return nullptr;
    return new Hold(widget);
}

void flush()
{
    // A write may ask for another, which then runs after it.
    while (!queue().writes.empty())
        runNext();
}

} // namespace storewrites
