/*
 * Takes fonts from order to announcement, with m_downloaders, keyed by font id, as the shared
 * state. startDownload registers a new downloader there before starting it; downloadFont first
 * fetches the font's record and then takes the same road. The end of a transfer arrives through
 * the event loop in onDonwloadFinished, which reports it, installs the font if it may, sends the
 * finish signals and retires the downloader, in that order. The slots learn from sender() which
 * downloader is meant, so they do nothing unless a signal calls them.
 */
#include "controller/download/volfontdownloadermgr.h"

#include "controller/fontapply.h"
#include "controller/privatefontfolder.h"
#include "controller/volfontcontroller.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/applytarget.h"
#include "foundation/fonts/fontname.h"
#include "foundation/fonts/previewinfo.h"
#include "foundation/usage/usageevents.h"

#include <QDateTime>
#include <QFile>
#include <QTimer>

namespace {

constexpr char kStartTimeProperty[] = "startTimeStamp";
constexpr char kApplyTargetProperty[] = "applyTarget";

// Shared by all managers and read when a download ends, so a change also affects downloads under
// way.
bool installOnFinish = true;

void reportDownload(const VOlFontDownloader &downloader, int result, const DownloadFailInfo &failure)
{
    // In milliseconds: a start at 1000 and an end at 3500 give 2500. startDownload must have set
    // the property, since a missing one reads as 0 and the duration becomes the whole time since
    // 1970.
    const qint64 duration =
        QDateTime::currentMSecsSinceEpoch() - downloader.property(kStartTimeProperty).toLongLong();
    postEventWithAbTest("plume_font_commonality_download",
                        {{"from", downloader.order().from},
                         {"font_id", QString::number(downloader.fontId())},
                         {"download_time", QString::number(duration)},
                         {"source_staus_id", QString::number(downloader.getFontTypeColloInfo())},
                         {"error_code", QString::number(result)},
                         {"error_reason", failure.description},
                         {"bold_name", downloader.m_fontFamily},
                         {"font_bold_name", downloader.m_fontWeight},
                         {"policy", downloader.m_policy}});
}

// Gives the file that was in the way the name of the font it holds, and the new file its own.
// QFile::rename never overwrites.
void repairFileNames(const VOlFontDownloader &downloader)
{
    const QString wronglyNamed = downloader.property(VOlFontDownloader::kWrongFileNameProperty).toString();
    const QString newFile = downloader.property(VOlFontDownloader::kInstallPathProperty).toString();
    if (wronglyNamed.isEmpty() || newFile.isEmpty())
        return;
    const QString family = fontNameOfFile(wronglyNamed);
    // The name comes from inside a font file and is about to become part of a path.
    if (!isSafeFontName(family))
        return;
    // The order matters. If font A was ordered and the file under A's name holds font B, that file
    // must move to B's name before the new file can become A's. If B's name is taken too, both
    // renames fail and both files stay where they are.
    QFile::rename(wronglyNamed, privateFontFilePath(family));
    QFile::rename(newFile, privateFontFilePath(downloader.fontName()));
}

bool installAndApply(const VOlFontDownloader &downloader)
{
    VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return false;
    // Empty unless the font's usual file name was taken.
    const QString path = downloader.property(VOlFontDownloader::kInstallPathProperty).toString();
    const bool installed = controller->installFont(downloader.fontName(), path, true);
    const VOlFontDownloadInfo &order = downloader.order();
    // The target was noted when the download started. If the caller gives another one by now, the
    // font is installed but not applied.
    if (installed && order.applyAfterInstall
        && downloader.property(kApplyTargetProperty) == applyTargetOf(order.caller))
        VOlFontController::applyFont(order.caller, downloader.fontName(), true);
    // Only after the installation, which was given the new file's present path; renaming first
    // would leave that path pointing at nothing.
    repairFileNames(downloader);
    return installed;
}

} // namespace

VOlFontDownloaderMgr::VOlFontDownloaderMgr(QObject *parent) : QObject(parent)
{
    // Signals spell the type without its namespace.
    qRegisterMetaType<DownloadFailInfo>("DownloadFailInfo");
}

void VOlFontDownloaderMgr::setInstallOnFinish(bool install)
{
    installOnFinish = install;
}

VOlFontDownloader *VOlFontDownloaderMgr::downloader(qint64 id) const
{
    return m_downloaders.value(id);
}

bool VOlFontDownloaderMgr::isDownloading(qint64 id) const
{
    const VOlFontDownloader *running = downloader(id);
    // Being in the map is not enough: a downloader stays there during its finish signals, whatever
    // its state.
    return running && running->state() == VOlFontDownloader::Downloading;
}

void VOlFontDownloaderMgr::removeDownloader(qint64 id)
{
    if (VOlFontDownloader *running = downloader(id)) {
        // Aborting comes first, so that the old transfer cannot write a file once a new order for
        // this id is accepted.
        running->abort();
        retire(running);
    }
}

// It leaves the map before its deletion, or a new order would join a download that is over.
void VOlFontDownloaderMgr::retire(VOlFontDownloader *downloader)
{
    // A second call for the same downloader ends here, so retired() is emitted once. It also
    // protects a newer downloader that has taken over the id.
    if (m_downloaders.value(downloader->fontId()) != downloader)
        return;
    m_downloaders.remove(downloader->fontId());
    downloader->deleteLater();
    emit downloader->retired();
}

bool VOlFontDownloaderMgr::startDownload(const VOlFontDownloadInfo &order)
{
    // The first order stays in force: the caller, the apply flag and the context of this one are
    // dropped.
    if (m_downloaders.contains(order.fontId)) {
        qWarning("leak downloader mem");
        return true;
    }
    auto *started = new VOlFontDownloader(this);
    connect(started, &VOlFontDownloader::downloadStarted, this, &VOlFontDownloaderMgr::onDownloadFontStarted);
    // Queued, so that nothing is installed from inside the download service's own call.
    connect(started, &VOlFontDownloader::downloaded, this, &VOlFontDownloaderMgr::onDonwloadFinished,
            Qt::QueuedConnection);
    connect(started, &VOlFontDownloader::downloadProgress, this,
            &VOlFontDownloaderMgr::onDownloadFontProgressUpdate);
    connect(started, &VOlFontDownloader::_destoryed, this, &VOlFontDownloaderMgr::onDownloaderDestroyed);
    // Registered before start(), so that listeners can find the downloader by id from its first
    // signal on.
    m_downloaders.insert(order.fontId, started);

    // Set before start(), so that the reported duration includes the time spent in it.
    started->setProperty(kStartTimeProperty, QDateTime::currentMSecsSinceEpoch());
    started->setProperty(kApplyTargetProperty, applyTargetOf(order.caller));
    started->start(order);
    emit started->downloadStarted();
    // The downloader knows the name under which an installed font of this id is found.
    if (!isHostFontNamed(started->fontName()))
        emit aboutDownload(order.fontName, order.fontId);
    return true;
}

bool VOlFontDownloaderMgr::downloadFont(QObject *caller, qint64 id, bool applyAfterInstall,
                                        const QVariantMap &context, const QString &from)
{
    // True means only that the request was taken; success or failure is told by the finish
    // signals.
    if (isDownloading(id))
        return true;
    VOlFontDownloadInfo order;
    order.applyAfterInstall = applyAfterInstall;
    order.from = from;
    order.channel = context.value("channel").toString();
    order.subChannel = context.value("sub_channel").toString();
    order.downloadKey = context.value("download_key").toString();
    order.vlmInfo = context;
    order.caller = caller;

    const auto onRecord = [this, id, order, target = applyTargetOf(caller)](
                              bool, const std::shared_ptr<VOlFontRecommendFont> &font) {
        VOlFontDownloadInfo current = order;
        // The lookup takes time, so the caller's target is compared with the one at the time of
        // the call. This can switch applying off but never on.
        current.applyAfterInstall &= applyTargetOf(order.caller) == target;
        // A record for another id counts as a failed lookup, just like no record.
        if (font && font->m_fontID == id)
            startLookedUpDownload(current, *font);
        else // Without an HTTP service this answer comes before downloadFont has returned.
            QTimer::singleShot(0, this, [this, id] { announceFailedLookup(id); });
    };
    requestFontPreviewInfo(QString::number(id), VContextBinder(this, onRecord));
    return true;
}

void VOlFontDownloaderMgr::startLookedUpDownload(VOlFontDownloadInfo order, const VOlFontFontData &font)
{
    // Two calls of downloadFont can both be waiting for their records, as neither finds a running
    // download. The first answer starts the download, and the second ends here.
    if (m_downloaders.contains(font.m_fontID))
        return;
    // The addresses stay empty, which makes the downloader ask the server for authorisation
    // instead of fetching from a given address.
    order.fontName = font.m_fontName;
    order.fontId = font.m_fontID;
    order.vip = font.m_vipFont;
    order.business = font.m_businessFont;
    order.price = font.m_fontPrice;
    order.privilegeNames = font.m_privilegeNames;
    order.policy = font.m_policy;
    startDownload(order);

    // Looked up again because startDownload returns no pointer. These properties are set after
    // downloadFontStarted and aboutDownload, so listeners to those cannot read them yet.
    if (VOlFontDownloader *started = downloader(order.fontId)) {
        started->setProperty("BusinessFont", order.business);
        started->setProperty("downloadSource", order.vlmInfo.value("downloadSource"));
    }
}

void VOlFontDownloaderMgr::announceFailedLookup(qint64 id)
{
    // A download of the font that has begun meanwhile answers for both.
    if (isDownloading(id))
        return;
    // Only the detailed signal carries the description; the plain one passes on errorMsg, which is
    // left at its default here.
    DownloadFailInfo failure;
    failure.description = "the font's record could not be fetched";
    announceFinish(id, VOlFontDownloader::Failed, failure);
}

VOlFontDownloader *VOlFontDownloaderMgr::sendingDownloader() const
{
    return qobject_cast<VOlFontDownloader *>(sender());
}

void VOlFontDownloaderMgr::onDownloadFontStarted()
{
    if (const VOlFontDownloader *source = sendingDownloader())
        emit downloadFontStarted(source->fontId());
}

void VOlFontDownloaderMgr::onDownloadFontProgressUpdate(int percent)
{
    if (const VOlFontDownloader *source = sendingDownloader())
        emit downloadFontProgressUpdate(source->fontId(), percent);
}

void VOlFontDownloaderMgr::onDonwloadFinished(int result, const DownloadFailInfo &failure)
{
    // A listener may run an event loop, in which a cancelled downloader goes.
    const QPointer<VOlFontDownloader> finished = sendingDownloader();
    if (!finished)
        return;
    // Copied now, because the finish signals need them even if a listener lets the downloader be
    // deleted.
    const qint64 id = finished->fontId();
    const QString name = finished->fontName();
    reportDownload(*finished, result, failure);

    // Nothing is installed after a failure or while the switch is off, yet the signals still come.
    // DigestFailed, for example, leads to installFont with false, then downloadFontFinished with
    // -4, then the detailed signal with ok false.
    const bool installed =
        result == VOlFontDownloader::Succeeded && installOnFinish && installAndApply(*finished);
    emit installFont(installed, name);
    announceFinish(id, result, failure);
    // Last, so that listeners can still look the downloader up by id.
    if (finished)
        retire(finished);
}

void VOlFontDownloaderMgr::announceFinish(qint64 id, int result, const DownloadFailInfo &failure)
{
    emit downloadFontFinished(id, result, failure.errorMsg);
    emit downloadFontFinishedDetail(id, result == VOlFontDownloader::Succeeded, failure);
}

void VOlFontDownloaderMgr::onDownloaderDestroyed(VOlFontDownloader *downloader)
{
    // Covers a downloader deleted without retire(). After retire() the id may already belong to a
    // newer one, which the comparison keeps in the map.
    if (m_downloaders.value(downloader->fontId()) == downloader)
        m_downloaders.remove(downloader->fontId());
}
