#pragma once

#include "controller/download/volfbatchdownloader.h"
#include "foundation/host/nuolite/nuojscore.h"

// Turns the signals of a download queue, its parent, into calls of a page's callbacks.
class VJObjOlfBatchDownloaderHandle : public QObject
{
    Q_OBJECT
public:
    VJObjOlfBatchDownloaderHandle(VOlfBatchDownloader *queue, const VJSCallContext &context);

    // Gets (true, results) after a success, (true) after a cancel and (false) after a failure. With this
    // callback the queue is deleted when the batch has ended.
    void setFinishedCallback(const VJSVariant &callback);
    // Gets (id, {error, font, downloadPath}).
    void setFontFinishedCallback(const VJSVariant &callback);
    // Gets (id, percent).
    void setFontProgressCallback(const VJSVariant &callback);

private slots:
    void onSingleProgress(const QString &id, int percent);
    void onSingleFinished(const QString &id, const IVPlumeFontDownload::Result &result);
    void onFailed();
    void onCancel();
    void onSuccess(const QList<IVPlumeFontDownload::Result> &results);

private:
    void endBatch(const std::vector<VJSVariant> &arguments);
    void callPage(const VJSVariant &callback, const std::vector<VJSVariant> &arguments) const;

    VOlfBatchDownloader *const m_queue;
    const VJSCallContext m_context;
    VJSVariant m_finished;
    VJSVariant m_fontFinished;
    VJSVariant m_fontProgress;
};
