#include "controller/download/volfbatchdownloader.h"

#include "foundation/fonts/fontlists.h"
#include "foundation/fonts/fontservicedownloads.h"
#include "foundation/host/vbase/vsasync.h"
#include "foundation/identifiers.h"

#include <QDir>
#include <QFile>
#include <QPointer>

using Result = IVPlumeFontDownload::Result;

namespace {

constexpr int kMaxRunning = 3;

// The file that an earlier download left in the font service's cache; empty when there is none. A batch
// makes sure that the service's folder is there before it asks the service for anything.
QString cachedFile(const QString &id)
{
    QDir().mkpath(fontServiceFolder());
    const QString path = fontServiceDownloadPath(id);
    return !path.isEmpty() && QFile::exists(path) ? path : QString();
}

// The cached file is the installed font's own, so a font that was damaged there is downloaded again.
bool isIntact(const QString &digest, const PlumeFont &font)
{
    return !digest.isEmpty() && digest.compare(font.md5, Qt::CaseInsensitive) == 0;
}

} // namespace

// One font on its way. Once cancelled, it tells the batch nothing more, whatever the host still answers.
class VOlfBatchDownloader::Task : public QObject
{
public:
    Task(VOlfBatchDownloader *batch, const QString &id) : QObject(batch), m_batch(batch), m_id(id) {}

    void start()
    {
        const ComPtr<IVPlumeFontService> service = hostFontService();
        if (!service || !createDownload(*service.get()))
            m_batch->onSingleResult(m_id, {});
        else if (!lookUpCachedFile(*service.get()))
            m_download->start();
    }

    void cancel()
    {
        m_cancelled = true;
        if (m_download)
            m_download->cancel();
        deleteLater();
    }

private:
    template <typename Handler>
    auto whileWanted(Handler handler)
    {
        return [task = QPointer<Task>(this), handler](const auto &answer) {
            if (task && !task->m_cancelled)
                handler(answer);
        };
    }

    bool createDownload(IVPlumeFontService &service)
    {
        if (FAILED(service.createFontDownload(m_id, m_download.put())) || !m_download)
            return false;
        m_download->setBackground(m_batch->m_taskOption);
        m_download->setSilent(m_batch->m_taskOption);
        m_download->setProgressCallback(
            whileWanted([this](int percent) { emit m_batch->sigSingleProgress(m_id, percent); }));
        m_download->setFinishedCallback(
            whileWanted([this](const Result &result) { m_batch->onSingleResult(m_id, result); }));
        return true;
    }

    // A cached file needs only its font's record. Tells whether that was asked for.
    bool lookUpCachedFile(IVPlumeFontService &service)
    {
        const QString path = cachedFile(m_id);
        ComPtr<IVPlumeFontQuery> query;
        if (path.isEmpty() || FAILED(service.createIdQuery({m_id}, query.put())) || !query)
            return false;
        query->start(whileWanted([this, path](const IVPlumeFontQuery::Result &found) {
            if (found.code == 0 && found.total > 0 && !found.fonts.isEmpty())
                checkCachedFile(path, found.fonts.first());
            else
                m_download->start();
        }));
        return true;
    }

    // A font of many megabytes takes a while to hash.
    void checkCachedFile(const QString &path, const PlumeFont &font)
    {
        vs_async(vs_apartment::default_mta(), [path] {
            return anySizeFileMd5Hex(path);
        }).then(vs_apartment::ui_sta(), whileWanted([this, path, font](const QString &digest) {
                    if (isIntact(digest, font))
                        m_batch->onSingleResult(m_id, {0, font, path});
                    else
                        m_download->start();
                }));
    }

    VOlfBatchDownloader *const m_batch;
    const QString m_id;
    ComPtr<IVPlumeFontDownload> m_download;
    bool m_cancelled = false;
};

VOlfBatchDownloader::VOlfBatchDownloader(QObject *parent, const QStringList &fontIds, bool taskOption)
    : QObject(parent)
    , m_taskOption(taskOption)
    , m_fontIds(fontIds)
{
    m_fontIds.removeDuplicates();
    m_fontIds.removeAll(QString());
}

void VOlfBatchDownloader::start()
{
    emit sigStart();
    m_halted = false;
    m_abandoned = false;
    queueOwedFonts();
    schedule();
}

void VOlfBatchDownloader::pause()
{
    m_halted = true;
    emit sigPaused();
}

void VOlfBatchDownloader::cancel()
{
    m_halted = true;
    m_abandoned = true;
    emit sigCancel();
    for (Task *task : std::exchange(m_running, {}))
        task->cancel();
}

void VOlfBatchDownloader::queueOwedFonts()
{
    for (const QString &id : qAsConst(m_fontIds)) {
        if (!m_running.contains(id) && !m_pending.contains(id) && !m_results.contains(id))
            m_pending.append(id);
    }
}

void VOlfBatchDownloader::schedule()
{
    if (m_halted)
        return;
    emit sigProgress(m_results.size(), m_fontIds.size());
    if (isFinished()) {
        emit sigSuccess(m_results.values());
        return;
    }
    while (!m_halted && !m_pending.isEmpty() && m_running.size() < kMaxRunning)
        run(m_pending.takeFirst());
}

void VOlfBatchDownloader::run(const QString &id)
{
    auto *task = new Task(this, id);
    m_running.insert(id, task);
    emit sigSingleStart(id);
    // A listener may have cancelled the batch.
    if (m_running.value(id) == task)
        task->start();
}

void VOlfBatchDownloader::onSingleResult(const QString &id, const Result &result)
{
    if (Task *task = m_running.take(id))
        task->deleteLater();
    emit sigSingleFinished(id, result);
    if (result.code == 0) {
        m_results.insert(id, result);
        schedule();
    } else if (!std::exchange(m_halted, true)) {
        m_abandoned = true;
        emit sigFailed();
    }
}
