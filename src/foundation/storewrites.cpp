#include "foundation/storewrites.h"

#include "foundation/perapplication.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace {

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

// Lives on the held widget, so that the hold ends with it at the latest.
class Hold : public QObject
{
public:
    explicit Hold(QWidget *widget) : QObject(widget)
    {
        ++queue().holds;
        widget->installEventFilter(this);
    }

    ~Hold() override { release(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint || event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            release();
            deleteLater();
        }
        return false;
    }

private:
    void release()
    {
        if (std::exchange(m_released, true) || --queue().holds > 0)
            return;
        // The widget's children are painted in the same pass as the widget, before the next turn.
        runNextLater();
    }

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
