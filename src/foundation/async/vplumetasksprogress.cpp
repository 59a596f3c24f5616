#include "foundation/async/vplumetasksprogress.h"

#include <utility>

namespace plume {

VPlumeSubTaskProgressContext::VPlumeSubTaskProgressContext(VPlumeTasksProgress *owner)
    : QObject(owner)
    , m_owner(owner)
{}

void VPlumeSubTaskProgressContext::setProgress(int percent)
{
    if (m_owner)
        m_owner->onSubTaskProgress(this, percent);
}

void VPlumeSubTaskProgressContext::finish()
{
    if (m_owner)
        m_owner->onSubTaskFinished(this);
}

void VPlumeSubTaskProgressContext::setResult(const QVariant &result)
{
    if (m_owner)
        m_owner->onSubTaskResult(result);
}

void VPlumeSubTaskProgressContext::setCancelCallback(std::function<void()> callback)
{
    m_cancelCallback = std::move(callback);
}

VPlumeTasksProgress::VPlumeTasksProgress(FinishedCallback onFinished, ResultCallback onResult,
                                         ProgressCallback onProgress)
    : m_onFinished(std::move(onFinished))
    , m_onResult(std::move(onResult))
    , m_onProgress(std::move(onProgress))
{}

void VPlumeTasksProgress::createSubTask(Starter starter)
{
    if (!m_started)
        m_subTasks.push_back({new VPlumeSubTaskProgressContext(this), std::move(starter)});
}

void VPlumeTasksProgress::start()
{
    if (std::exchange(m_started, true))
        return;
    m_unfinished = m_subTasks.size();
    if (m_subTasks.empty()) {
        endAsFinished();
        return;
    }
    // A sub-task may fail as it starts. Those after it could no longer be cancelled, so they are not started.
    const QPointer<VPlumeTasksProgress> alive(this);
    for (size_t i = 0; alive && !m_ended && i < m_subTasks.size(); ++i) {
        const SubTask task = m_subTasks[i];
        if (task.context)
            task.starter(task.context);
    }
}

void VPlumeTasksProgress::cancel()
{
    if (std::exchange(m_cancelled, true))
        return;
    const std::vector<SubTask> tasks = m_subTasks;
    for (const SubTask &task : tasks) {
        if (task.context && task.context->m_cancelCallback)
            task.context->m_cancelCallback();
    }
}

void VPlumeTasksProgress::onSubTaskProgress(VPlumeSubTaskProgressContext *context, int percent)
{
    if (m_cancelled || m_ended)
        return;
    context->m_progress = percent;
    double sum = 0;
    for (const SubTask &task : m_subTasks)
        sum += task.context ? task.context->m_progress : 0;
    if (m_onProgress)
        m_onProgress(qBound(0, int(sum / m_subTasks.size()), 100));
}

void VPlumeTasksProgress::onSubTaskFinished(VPlumeSubTaskProgressContext *context)
{
    if (m_cancelled || m_ended || std::exchange(context->m_finished, true))
        return;
    if (--m_unfinished == 0)
        endAsFinished();
}

void VPlumeTasksProgress::onSubTaskResult(const QVariant &result)
{
    if (m_cancelled || !m_started || std::exchange(m_ended, true))
        return;
    // The callback may show a message box, in whose event loop the group's owner may delete it.
    const QPointer<VPlumeTasksProgress> alive(this);
    std::exchange(m_onResult, {})(result);
    if (!alive)
        return;
    cancel();
    deleteLater();
}

void VPlumeTasksProgress::endAsFinished()
{
    m_ended = true;
    const QPointer<VPlumeTasksProgress> alive(this);
    std::exchange(m_onFinished, {})();
    if (alive)
        deleteLater();
}

} // namespace plume
