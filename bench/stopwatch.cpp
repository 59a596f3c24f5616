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
    explicit PaintWatch(const WidgetTest &isAwaited) : m_isAwaited(isAwaited)
    {
        qApp->installEventFilter(this);
    }

    // Unlike Qt Test's waiting, this never sleeps past an event.
    void wait()
    {
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(ui::kPatienceMs);
        while (!m_painted && patience.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!m_painted)
            ui::giveUp("What was to be measured was never painted");
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType())
            m_painted = m_isAwaited(static_cast<QWidget *>(watched));
        return false;
    }

private:
    WidgetTest m_isAwaited;
    bool m_painted = false;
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
    PaintWatch watch(isAwaited);
    return timeOf([&] {
        action();
        watch.wait();
    });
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
