#include "bench/stopwatch.h"

#include "support/journey/ui.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr int kQuietMs = 40;
constexpr std::clock_t kQuietCpuTime = CLOCKS_PER_SEC * 4 / 1000;

class PaintWatch : public QObject
{
public:
    explicit PaintWatch(const QVector<Awaited> &awaited)
        : m_awaited(awaited)
        , m_seen(awaited.size(), Unseen)
        , m_times(awaited.size())
    {
        qApp->installEventFilter(this);
    }

    // Unlike Qt Test's waiting, this never sleeps past an event. A widget painted during the action counts
    // at the action's end.
    QVector<std::optional<double>> wait(const QElapsedTimer &since)
    {
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(ui::kPatienceMs);
        while (!takeTimes(since) && patience.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return m_times;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        for (int index = 0; index < m_awaited.size(); ++index) {
            const Awaited &awaited = m_awaited[index];
            if (m_seen[index] != Unseen)
                continue;
            if (awaited.painted(widget))
                m_seen[index] = Painted;
            else if (awaited.paintedInstead && awaited.paintedInstead(widget))
                m_seen[index] = Replaced;
        }
        return false;
    }

private:
    enum Seen { Unseen, Painted, Timed, Replaced };

    // Gives the widgets painted since the last call the time now; true once none is awaited any more.
    bool takeTimes(const QElapsedTimer &since)
    {
        const double now = since.nsecsElapsed() / 1e6;
        for (int index = 0; index < m_awaited.size(); ++index) {
            if (m_seen[index] == Painted) {
                m_times[index] = now;
                m_seen[index] = Timed;
            }
        }
        return !m_seen.contains(Unseen) && !m_seen.contains(Painted);
    }

    QVector<Awaited> m_awaited;
    QVector<Seen> m_seen;
    QVector<std::optional<double>> m_times;
};

} // namespace

double timeOf(const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.nsecsElapsed() / 1e6;
}

double timeUntilPainted(const std::function<void()> &action, const WidgetTest &isAwaited)
{
    const std::optional<double> time = timesUntilPainted(action, {{isAwaited}}).first();
    if (!time)
        ui::giveUp("What was to be measured was never painted");
    return *time;
}

QVector<std::optional<double>> timesUntilPainted(const std::function<void()> &action,
                                                 const QVector<Awaited> &awaited)
{
    PaintWatch watch(awaited);
    QElapsedTimer timer;
    timer.start();
    action();
    return watch.wait(timer);
}

void settle()
{
    const auto staysQuiet = [] {
        const std::clock_t before = std::clock();
        QTest::qWait(kQuietMs);
        return std::clock() - before < kQuietCpuTime;
    };
    ui::waitUntil(staysQuiet, "the workbench to come to rest");
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return (values.at((values.size() - 1) / 2) + values.at(values.size() / 2)) / 2;
}

double residentKb()
{
    const double pages = readFile("/proc/self/statm").split(' ').value(1).toDouble();
    return pages * sysconf(_SC_PAGESIZE) / 1024;
}

double heapKb()
{
    const struct mallinfo2 heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024.0;
}
