/*
 * Starts one pooled run per worker, each striding through the indices by the number of workers,
 * and blocks until all have ended.
 */
#include "foundation/platform/sidebyside.h"

#include <QThreadPool>
#include <QVector>
#include <QtConcurrent>

void runSideBySide(int count, const std::function<void(int first, int step)> &work)
{
    if (count < 1)
        return;
    const int workers = qBound(1, QThreadPool::globalInstance()->maxThreadCount(), count);
    QVector<QFuture<void>> runs;
    for (int worker = 0; worker < workers; ++worker)
        runs.append(QtConcurrent::run([&work, worker, workers] { work(worker, workers); }));
    // The runs hold work by reference, so none may outlive this call.
    for (QFuture<void> &run : runs)
        run.waitForFinished();
}
