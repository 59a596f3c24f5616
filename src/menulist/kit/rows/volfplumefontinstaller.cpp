#include "menulist/kit/rows/volfplumefontinstaller.h"

#include "foundation/addoninfo.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontservicedownloads.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/hostservices.h"

VOlfPlumeFontInstaller::VOlfPlumeFontInstaller(QObject *parent, const PlumeFont &font)
    : QObject(parent)
    , m_font(font)
{}

void VOlfPlumeFontInstaller::setInstalled(bool installed)
{
    if (std::exchange(m_font.isInstalled, installed) == installed)
        return;
    if (installed)
        emit sigInstalled();
    else
        emit sigUninstalled();
}

void VOlfPlumeFontInstaller::install(Completion done)
{
    if (!done)
        return;
    ComPtr<IVPlumeFontService> service;
    if (FAILED(createPlumeFontService(kModuleName, service.put())) || !service)
        return fail(done);
    if (service->isFontInstalled(m_font.name)) {
        setInstalled(true);
        return done(true);
    }
    ComPtr<IVPlumeFontDownload> download;
    if (FAILED(service->createFontDownload(m_font.id, download.put())) || !download)
        return fail(done);

    const auto onProgress = [this](int percent) {
        if (!isInstalled())
            emit sigProgress(percent);
    };
    const auto onFinished = [this, service, done](const IVPlumeFontDownload::Result &result) {
        m_installing = false;
        if (result.code != 0)
            return fail(done);
        if (FAILED(service->installFont(m_font.id, result.path))) {
            removeRefusedDownload(m_font.id, result.path);
            return fail(done);
        }
        setInstalled(true);
        emit sigDownloadSucceeded();
        done(true);
    };
    m_installing = true;
    download->setProgressCallback(VContextBinder(this, onProgress));
    download->setFinishedCallback(VContextBinder(this, onFinished));
    emit sigStart();
    download->start();
}

void VOlfPlumeFontInstaller::fail(const Completion &done)
{
    emit sigInstallFailed();
    done(false);
}
