#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <vector>

namespace plume {

class VPlumeTasksProgress;

// What one sub-task reports through. It dies with its group, so hold it in a QPointer.
class VPlumeSubTaskProgressContext : public QObject
{
    Q_OBJECT
public:
    void setProgress(int percent);
    void finish();
    // Ends the whole group at once; this is how a sub-task fails.
    void setResult(const QVariant &result);
    // Called when the group is cancelled or ended by a result.
    void setCancelCallback(std::function<void()> callback);

private:
    friend class VPlumeTasksProgress;
    explicit VPlumeSubTaskProgressContext(VPlumeTasksProgress *owner);

    QPointer<VPlumeTasksProgress> m_owner;
    std::function<void()> m_cancelCallback;
    int m_progress = 0;
    bool m_finished = false;
};

// Several asynchronous sub-tasks seen as one operation, with their mean as its progress. It ends with the
// last finish or with the first result, and then deletes itself. GUI thread only.
class VPlumeTasksProgress : public QObject
{
    Q_OBJECT
public:
    using FinishedCallback = std::function<void()>;
    using ResultCallback = std::function<void(const QVariant &)>;
    using ProgressCallback = std::function<void(int)>;
    using Starter = std::function<void(QPointer<VPlumeSubTaskProgressContext>)>;

    // Only the progress callback may be empty.
    VPlumeTasksProgress(FinishedCallback onFinished, ResultCallback onResult, ProgressCallback onProgress);

    // Ignored once the group has started.
    void createSubTask(Starter starter);
    void start();
    // Tells the sub-tasks and silences the callbacks. Whoever cancels also deletes the group.
    void cancel();

private:
    friend class VPlumeSubTaskProgressContext;

    struct SubTask
    {
        QPointer<VPlumeSubTaskProgressContext> context;
        Starter starter;
    };

    void onSubTaskProgress(VPlumeSubTaskProgressContext *context, int percent);
    void onSubTaskFinished(VPlumeSubTaskProgressContext *context);
    void onSubTaskResult(const QVariant &result);
    void endAsFinished();

    FinishedCallback m_onFinished;
    ResultCallback m_onResult;
    ProgressCallback m_onProgress;
    std::vector<SubTask> m_subTasks;
    size_t m_unfinished = 0;
    bool m_started = false;
    bool m_ended = false;
    bool m_cancelled = false;
};

} // namespace plume
