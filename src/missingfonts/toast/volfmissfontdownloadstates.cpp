#include "missingfonts/toast/volfmissfontdownloadstates.h"

#include "controller/download/volfbatchdownloader.h"
#include "foundation/host/nuolite/vlitebutton.h"
#include "missingfonts/toast/volfmissfontdownloadtoast.h"

#include <QPointer>

namespace {

using Toast = VOlFDownloadToastWidget;
using MissFontToast = VOlFMissFontDownloadToast;

void showOutcome(Toast &toast, const QString &text, Toast::MessageType type)
{
    toast.setAutoHide(true);
    toast.setIconVisible(true);
    toast.setText(text);
    toast.setMessageType(type);
    toast.startShowUpAnimation();
}

class VOlFMissFontDownloadingState : public VOlFDownloadToastState
{
public:
    VOlFMissFontDownloadingState() : VOlFDownloadToastState(ToastStateId::Downloading) {}

    void bind(Toast &toast, VOlfBatchDownloader &downloader) override
    {
        QObject::connect(&downloader, &VOlfBatchDownloader::sigCancel, &toast, &Toast::onDownloadCancel);
        m_downloader = &downloader;
    }

    void enter(Toast &toast, ToastStateId) override
    {
        toast.showButtons(m_buttons);
        toast.setIconVisible(true);
        auto *counting = qobject_cast<MissFontToast *>(&toast);
        if (counting && m_downloader) {
            // The batch may have been running for a while before it got a toast.
            counting->onProgressChanged(m_downloader->taskCount(), m_downloader->fontIds().size());
            m_progress = QObject::connect(m_downloader, &VOlfBatchDownloader::sigProgress, counting,
                                          &MissFontToast::onProgressChanged);
        }
        toast.setMessageType(Toast::LoadingMessage);
    }

    void leave(Toast &toast, ToastStateId) override
    {
        toast.showButtons(m_buttons, false);
        QObject::disconnect(m_progress);
    }

private:
    const QStringList m_buttons{MissFontToast::kSettingButton, MissFontToast::kCancelButton};
    QPointer<VOlfBatchDownloader> m_downloader;
    QMetaObject::Connection m_progress;
};

class VOlFMissFontDownloadSucState : public VOlFDownloadToastState
{
public:
    VOlFMissFontDownloadSucState() : VOlFDownloadToastState(ToastStateId::Succeeded) {}

    void bind(Toast &toast, VOlfBatchDownloader &downloader) override
    {
        QObject::connect(&downloader, &VOlfBatchDownloader::sigSuccess, &toast, &Toast::onDownloadSuccess);
    }

    void enter(Toast &toast, ToastStateId) override
    {
        const auto *missFontToast = qobject_cast<MissFontToast *>(&toast);
        const QString text = missFontToast && missFontToast->isExactMatch()
                                 ? VOlFMissFontDownloadToast::tr("exact match download success")
                                 : VOlFMissFontDownloadToast::tr("download success");
        showOutcome(toast, text, Toast::SuccessMessage);
    }
};

class VOlFMissFontDownloadFailedState : public VOlFDownloadToastState
{
public:
    VOlFMissFontDownloadFailedState() : VOlFDownloadToastState(ToastStateId::Failed) {}

    void bind(Toast &toast, VOlfBatchDownloader &downloader) override
    {
        QObject::connect(&downloader, &VOlfBatchDownloader::sigFailed, &toast, &Toast::onDownloadFailed);
        // A downloader is deleted as soon as it has ended, and the user has yet to read how.
        QObject::connect(&downloader, &QObject::destroyed, &toast, [&toast] {
            if (toast.stateId() == ToastStateId::Downloading || !toast.isVisible())
                toast.onDownloadClose();
        });
    }

    void enter(Toast &toast, ToastStateId) override
    {
        toast.showButtons({MissFontToast::kSettingButton, MissFontToast::kRetryButton});
        toast.closeButton()->show();
        toast.updateButtonGroup();
        showOutcome(toast, VOlFMissFontDownloadToast::tr("download failed"), Toast::ErrorMessage);
    }
};

class VOlFMissFontDownloadCancelState : public VOlFDownloadToastState
{
public:
    VOlFMissFontDownloadCancelState() : VOlFDownloadToastState(ToastStateId::Cancelled) {}

    void bind(Toast &, VOlfBatchDownloader &downloader) override { m_downloader = &downloader; }

    void enter(Toast &toast, ToastStateId) override
    {
        toast.dropListeners();
        const int arrived = m_downloader ? m_downloader->taskCount() : 0;
        if (arrived > 0)
            showOutcome(toast, VOlFMissFontDownloadToast::tr("download %1").arg(arrived),
                        Toast::SuccessMessage);
        else
            toast.close();
    }

private:
    QPointer<VOlfBatchDownloader> m_downloader;
};

} // namespace

std::vector<std::unique_ptr<VOlFDownloadToastState>> createMissFontDownloadStates()
{
    std::vector<std::unique_ptr<VOlFDownloadToastState>> states;
    states.push_back(std::make_unique<VOlFMissFontDownloadingState>());
    states.push_back(std::make_unique<VOlFMissFontDownloadSucState>());
    states.push_back(std::make_unique<VOlFMissFontDownloadFailedState>());
    states.push_back(std::make_unique<VOlFMissFontDownloadCancelState>());
    return states;
}
