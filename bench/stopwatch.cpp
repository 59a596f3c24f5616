#include "bench/stopwatch.h"

#include "support/journey/ui.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kQuietMs = 40;
constexpr int kHeartbeatMs = 1000;
constexpr std::clock_t kQuietCpuTime = CLOCKS_PER_SEC * 4 / 1000;
// Longer than the font service takes to answer, and far shorter than the search box's caret blinks.
constexpr int kNoMorePaintMs = 250;
constexpr int kLookForLastPaintMs = 10;

class PaintWatch : public QObject
{
public:
    PaintWatch(const QVector<Awaited> &awaited, const CutOffReport &cutOff, const QVector<LastPaint> &last)
        : m_awaited(awaited)
        , m_last(last)
        , m_times(awaited.size() + last.size())
        , m_seen(awaited.size(), Unseen)
        , m_countedPaint(last.size(), false)
        , m_lastCountedPaint(last.size(), 0)
    {
        qApp->installEventFilter(this);
        m_start.start();
        m_lastTurn = m_start.elapsed();
        if (cutOff)
            m_watchdog = std::thread([this, cutOff] { watch(cutOff); });
    }

    ~PaintWatch() override
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }

    // Unlike Qt Test's waiting, this never sleeps past an event. A widget painted during the action counts
    // at the action's end.
    Times wait()
    {
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(ui::kPatienceMs);
        // An idle wait then never looks to the watchdog like a blocked turn.
        QTimer heartbeat;
        heartbeat.start(kHeartbeatMs);
        // A last paint is known only once no other has followed: the loop must wake up to see that.
        QTimer look;
        if (!m_last.isEmpty())
            look.start(kLookForLastPaintMs);
        while (!takeTimes() && patience.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_times;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType() || m_testingChange)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        const std::lock_guard<std::mutex> lock(m_mutex);
        for (int index = 0; index < m_last.size(); ++index) {
            if (m_last[index].counts(widget))
                m_countedPaint[index] = true;
        }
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

    // Gives the widgets painted since the last call the time now; true once none is awaited any more and
    // every last paint has come.
    bool takeTimes()
    {
        const double now = m_start.nsecsElapsed() / 1e6;
        const QVector<bool> counted = takeCountedPaints();
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_lastTurn = m_start.elapsed();
        for (int index = 0; index < m_awaited.size(); ++index) {
            if (m_seen[index] == Painted) {
                m_times[index] = now;
                m_seen[index] = Timed;
            }
        }
        for (int index = 0; index < m_last.size(); ++index) {
            if (counted[index])
                m_lastCountedPaint[index] = now;
        }
        const bool allCame = !m_seen.contains(Unseen) && !m_seen.contains(Painted);
        if (!allCame || m_seen.contains(Replaced))
            return allCame;
        // A paint that counts for one may come while another is awaited, so all end together.
        for (int index = 0; index < m_last.size(); ++index) {
            if (now - m_lastCountedPaint[index] < kNoMorePaintMs || !m_last[index].isComplete())
                return false;
        }
        for (int index = 0; index < m_last.size(); ++index)
            m_times[m_awaited.size() + index] = m_lastCountedPaint[index];
        return true;
    }

    // Which last paints had a paint that counts in the turn that has ended. A change test may paint, so it is
    // asked outside the lock, with paints ignored.
    QVector<bool> takeCountedPaints()
    {
        QVector<bool> counted;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            counted = std::exchange(m_countedPaint, QVector<bool>(m_last.size(), false));
        }
        m_testingChange = true;
        for (int index = 0; index < m_last.size(); ++index) {
            const auto &changed = m_last[index].changedWhatIsSeen;
            counted[index] = counted[index] && (!changed || changed());
        }
        m_testingChange = false;
        return counted;
    }

    void watch(const CutOffReport &cutOff)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto blocked = [this] { return m_start.elapsed() - m_lastTurn >= ui::kPatienceMs; };
        while (!m_done && !blocked()) {
            const qint64 wait = m_lastTurn + ui::kPatienceMs - m_start.elapsed();
            m_ended.wait_for(lock, std::chrono::milliseconds(std::max<qint64>(wait, 1)));
        }
        if (m_done)
            return;
        Times atLeast(m_times.size());
        for (int index = 0; index < m_awaited.size(); ++index) {
            if (m_seen[index] == Unseen || m_seen[index] == Painted)
                atLeast[index] = m_start.nsecsElapsed() / 1e6;
        }
        for (int index = m_awaited.size(); index < m_times.size(); ++index) {
            if (!m_times[index])
                atLeast[index] = m_start.nsecsElapsed() / 1e6;
        }
        cutOff(m_times, atLeast);
        std::fflush(nullptr);
        // The display and the font service end with the process; the profile would stay.
        QDir(TestProfile::current().path()).removeRecursively();
        std::_Exit(EXIT_SUCCESS);
    }

    QVector<Awaited> m_awaited;
    QVector<LastPaint> m_last;
    QElapsedTimer m_start;
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    // GUI thread only.
    bool m_testingChange = false;
    // These are guarded by the mutex, as the watchdog reads them.
    Times m_times;
    QVector<Seen> m_seen;
    qint64 m_lastTurn = 0;
    QVector<bool> m_countedPaint;
    QVector<double> m_lastCountedPaint;
    std::thread m_watchdog;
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

Times timesUntilPainted(const std::function<void()> &action, const QVector<Awaited> &awaited,
                        const CutOffReport &cutOff, const QVector<LastPaint> &lastPaints)
{
    PaintWatch watch(awaited, cutOff, lastPaints);
    action();
    return watch.wait();
}

// An open menu list draws the names of its fonts ahead whenever the process is otherwise idle, and stops for
// any input to it. A key release that nothing acts on holds it, so that resting ends, as it does for a user
// whose hand is on the keyboard, and no step that follows a rest pays for a turn of it.
void holdNamesDrawnAhead()
{
    for (QWidget *panel : ui::all("VOlfMenuListBasePanel")) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier);
        QCoreApplication::sendEvent(panel, &release);
    }
}

void settle()
{
    const auto staysQuiet = [] {
        holdNamesDrawnAhead();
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
