/*
 * Downloads a set of fonts behind a progress bar with a cancel button and a retry link.
 * doDownloadLater turns m_orders into one VPlumeTasksProgress, whose callbacks move the bar and
 * end in onDownloadsFinished or onDownloadFailed. m_tasks is set while a run is on; m_ended turns
 * true on success or cancel and bars further runs, while a failure leaves it false so that a retry
 * can start. followDownloaders notes the written files, which lets a retry or a cancel remove
 * those of this dialog.
 */
#include "fontdialog/download/volfontdownloaddlg.h"

#include "controller/download/volfontdownloadermgr.h"
#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "fontdialog/download/volfontprogressbar.h"
#include "fontdialog/fontdlgusage.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/host/vshell/vtoolbutton.h"
#include "webapi/textresources/vplumetextjsapi.h"

#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>

namespace {

constexpr char kPageName[] = "download_progress";

// The Font dialog may open one while that of a font style is still there.
int livingDialogs = 0;

} // namespace

VOlFontDownloadDlg::VOlFontDownloadDlg(QWidget *parent)
    : QDialog(parent)
    , m_network(new QNetworkAccessManager(this))
{
    initUi();
    connectSignals();
    reportButtonDisplay();
    ++livingDialogs;
    VOlFontDownloaderMgr::setInstallOnFinish(false);
}

VOlFontDownloadDlg::~VOlFontDownloadDlg()
{
    // Installing on finish stays off while a dialog lives: of two, the first to go passes false (2
    // to 1), the last true (1 to 0).
    VOlFontDownloaderMgr::setInstallOnFinish(--livingDialogs == 0);
    cancel();
}

QList<qint64> VOlFontDownloadDlg::idsOf(const QList<VOlFontDownloadInfo> &orders)
{
    QList<qint64> ids;
    for (const VOlFontDownloadInfo &order : orders)
        ids << order.fontId;
    return ids;
}

void VOlFontDownloadDlg::connectSignals()
{
    connect(m_closeButton, &QAbstractButton::clicked, this, &VOlFontDownloadDlg::onCancelClicked);
    connect(m_progressBar, &VOlFontProgressBar::sigChanged, this, &VOlFontDownloadDlg::updateTexts);
    connect(m_tipsLabel, &QLabel::linkActivated, this, &VOlFontDownloadDlg::onRetryClicked);
    connect(m_progressBar, &VOlFontProgressBar::sigErrorChanged, this,
            &VOlFontDownloadDlg::reportButtonDisplay);
}

void VOlFontDownloadDlg::requestAndDownload(const QList<VOlFontDownloadInfo> &orders)
{
    requestFontUrls(idsOf(orders), true);
}

void VOlFontDownloadDlg::downloadLater()
{
    QMetaObject::invokeMethod(this, &VOlFontDownloadDlg::doDownloadLater, Qt::QueuedConnection);
}

void VOlFontDownloadDlg::doDownloadLater()
{
    const VOlFontController *controller = VOlFontController::instance();
    // After a retry both the dialog and its owner ask for the downloads.
    if (!controller || m_ended || m_tasks)
        return;
    const VOlFontDownloaderMgr *manager = controller->downloaderMgr();
    if (!manager) {
        m_progressBar->setError(true);
        return;
    }

    // A downloader that exists before the start belongs to somebody else's request. With orders 5
    // and 7, and 7 already loading, both files enter m_files but only that of 5 enters m_ownFiles.
    QList<qint64> joinedIds;
    for (const qint64 id : idsOf(m_orders)) {
        if (manager->downloader(id))
            joinedIds << id;
    }
    m_tasks = new plume::VPlumeTasksProgress(
        VContextBinder(this, [this] { onDownloadsFinished(); }),
        VContextBinder(this, [this](const QVariant &) { onDownloadFailed(); }),
        VContextBinder(this, [this](int percent) { m_progressBar->setValue(qBound(0, percent, 100)); }));
    VPlumeTextJsApi::addFontDownloadSubTasks(m_tasks, m_orders, {}, false, "window");

    // start() may report the end at once, and a listener may then delete the dialog. The pointer
    // is tested before m_tasks, which is a member and would be gone too.
    const QPointer<VOlFontDownloadDlg> alive(this);
    m_tasks->start();
    if (alive && m_tasks)
        followDownloaders(joinedIds);
}

// Only a downloader knows its file, which has a name of its own when the font's name was taken.
void VOlFontDownloadDlg::followDownloaders(const QList<qint64> &joinedIds)
{
    const VOlFontDownloaderMgr *manager = VOlFontController::instance()->downloaderMgr();
    for (const qint64 id : idsOf(m_orders)) {
        const VOlFontDownloader *downloader = manager->downloader(id);
        if (!downloader)
            continue;
        const auto noteFile = [this, downloader, isOwn = !joinedIds.contains(id)] {
            const QString file = downloader->writtenFile();
            if (file.isEmpty())
                return;
            m_files.insert(downloader->fontId(), file);
            if (isOwn)
                m_ownFiles.insert(file, downloader->fontName());
        };
        // Called once directly, because a joined downloader may have written its file before the
        // connection exists. An empty name means it is still loading, and the signal brings the
        // file later.
        noteFile();
        connect(downloader, &VOlFontDownloader::downloaded, this, noteFile);
    }
}

void VOlFontDownloadDlg::onDownloadsFinished()
{
    m_tasks = nullptr;
    // Set before the signal, since a listener may delete the dialog: the destructor's cancel()
    // then returns at once and the finished files stay.
    m_ended = true;
    const QPointer<VOlFontDownloadDlg> alive(this);
    emit sigDownloadFontFinish(true);
    if (alive)
        accept();
}

void VOlFontDownloadDlg::onDownloadFailed()
{
    // Clearing m_tasks lets doDownloadLater start again. m_ownFiles is kept, so that
    // onRetryClicked can remove what was written.
    m_tasks = nullptr;
    m_progressBar->setError(true);
    emit sigDownloadFontFinish(false);
}

void VOlFontDownloadDlg::onCancelClicked()
{
    // A listener may delete the dialog during this call; the report after it uses no member.
    reject();
    postFontWindowButtonClick(kPageName, "cancel");
}

void VOlFontDownloadDlg::onRetryClicked()
{
    // All fonts are fetched again, and would find their names taken.
    removePartialFiles();
    requestFontUrls(idsOf(m_orders), true);
    postFontWindowButtonClick(kPageName, "retry");
}

// Escape and the window's close button end here as well, so they cancel the downloads too. The
// signal sent by cancel() may lead to the dialog's deletion, hence the guard.
void VOlFontDownloadDlg::reject()
{
    const QPointer<VOlFontDownloadDlg> alive(this);
    cancel();
    if (alive)
        QDialog::reject();
}

void VOlFontDownloadDlg::cancel()
{
    // Both reject() and the destructor call this; the exchange lets the first call through, so
    // sigCancelDownload goes out at most once.
    if (std::exchange(m_ended, true))
        return;
    clearPendingRequests();
    // m_tasks is emptied before the tasks are cancelled, so code that runs during the cancel
    // already finds no run in progress.
    if (plume::VPlumeTasksProgress *tasks = std::exchange(m_tasks, nullptr)) {
        tasks->cancel();
        tasks->deleteLater();
        removePartialFiles();
    }
    emit sigCancelDownload();
}

void VOlFontDownloadDlg::removePartialFiles()
{
    // The key is the path and the value the font's name. Files of joined downloaders are not in
    // this map and stay on disk.
    for (auto file = m_ownFiles.cbegin(); file != m_ownFiles.cend(); ++file) {
        // Somebody else may have installed it meanwhile.
        if (!isHostOnlineFont(file.value()))
            QFile::remove(file.key());
    }
    m_ownFiles.clear();
    m_files.clear();
}

// Runs at construction and whenever the bar's error state changes, so the report follows the
// change between cancel and retry.
void VOlFontDownloadDlg::reportButtonDisplay() const
{
    postFontWindowButtonDisplay(kPageName, m_progressBar->isError() ? "retry" : "cancel");
}
