#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QThread;

// A task runs even when it was cancelled; it then finds the flag set and does nothing.
using VThreadTask = std::function<void(const volatile bool &cancelled)>;

// Where a task was posted, for the host's diagnostics.
struct VThreadTaskLocation
{
    const char *function = "";
    const char *file = "";
    int line = 0;
};

#define V_TASK_LOCATION (VThreadTaskLocation{Q_FUNC_INFO, __FILE__, __LINE__})

// The flag that a posted task is given.
class VThreadTaskCanceller
{
public:
    void cancel();
    const volatile bool &cancelled() const;

private:
    volatile bool m_cancelled = false;
};

// Null when the task was not posted.
using VThreadTaskHandle = std::shared_ptr<VThreadTaskCanceller>;

// Runs tasks one at a time, in order, on a thread of its own that has an event loop. Any thread may post.
// The destructor lets the tasks that are due finish, drops the delayed ones and ends the thread.
class VThreadTaskPoster : public QObject
{
    Q_OBJECT
public:
    explicit VThreadTaskPoster(QObject *parent = nullptr);
    ~VThreadTaskPoster() override;

    VThreadTaskHandle postTask(VThreadTask task, const VThreadTaskLocation &location);
    VThreadTaskHandle postDelayTask(VThreadTask task, int delayMs, const VThreadTaskLocation &location);

    static VThreadTaskHandle postMainThreadTask(VThreadTask task, const VThreadTaskLocation &location);
    static VThreadTaskHandle postMainThreadDelayTask(VThreadTask task, int delayMs,
                                                     const VThreadTaskLocation &location);
    static VThreadTaskHandle postThreadTask(VThreadTask task, QThread *thread,
                                            const VThreadTaskLocation &location);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
