#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

// Downloads a list of fonts through the host's font service, three at a time; it installs nothing. The first
// failure halts the batch. After a failure, pause() or cancel(), start() goes on with the fonts still owed.
class VOlfBatchDownloader : public QObject
{
    Q_OBJECT
public:
    // `taskOption` is handed to every download task.
    VOlfBatchDownloader(QObject *parent, const QStringList &fontIds, bool taskOption);

    // Without duplicates and empty ids.
    QStringList fontIds() const { return m_fontIds; }
    // The number of fonts that have arrived.
    int taskCount() const { return m_results.size(); }
    bool isFinished() const { return m_results.size() == m_fontIds.size(); }
    // Finished, failed or cancelled; a paused batch has not ended.
    bool hasEnded() const { return m_abandoned || isFinished(); }

signals:
    // Every signal here comes on the GUI thread.

    // From inside start(), before any download begins.
    void sigStart();
    // From inside pause().
    void sigPaused();
    // From inside cancel(), before the running downloads are cancelled.
    void sigCancel();
    // Once, at the first font that failed, after its sigSingleFinished; the batch halts.
    void sigFailed();
    // Once every font has arrived, after the last sigProgress; the results in no particular order.
    void sigSuccess(const QList<IVPlumeFontDownload::Result> &results);
    // From inside start() and after each font that arrived while the batch runs.
    void sigProgress(int finished, int total);
    // As a font's download is made, before it starts; a listener may cancel the batch here.
    void sigSingleStart(const QString &id);
    // While one font downloads, from the host's font service.
    void sigSingleProgress(const QString &id, int percent);
    // One font arrived or failed; from inside start() when the host has no font service.
    void sigSingleFinished(const QString &id, const IVPlumeFontDownload::Result &result);

public slots:
    void start();
    // Running downloads go on.
    void pause();
    void cancel();

private:
    class Task;

    void queueOwedFonts();
    void schedule();
    void run(const QString &id);
    void onSingleResult(const QString &id, const IVPlumeFontDownload::Result &result);

    const bool m_taskOption;
    QStringList m_fontIds;
    QStringList m_pending;
    QHash<QString, Task *> m_running;
    QHash<QString, IVPlumeFontDownload::Result> m_results;
    bool m_halted = true;
    bool m_abandoned = false;
};
