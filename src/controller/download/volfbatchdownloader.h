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
    void sigStart();
    void sigPaused();
    void sigCancel();
    void sigFailed();
    void sigSuccess(const QList<IVPlumeFontDownload::Result> &results);
    void sigProgress(int finished, int total);
    void sigSingleStart(const QString &id);
    void sigSingleProgress(const QString &id, int percent);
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
