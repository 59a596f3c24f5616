#include "controller/download/volfontdownloader.h"

#include "controller/download/cloudfontrequest.h"
#include "controller/fontapply.h"
#include "controller/fontrecords.h"
#include "controller/privatefontfolder.h"
#include "controller/volfontcontroller.h"
#include "foundation/addoninfo.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/hostservices.h"
#include "foundation/network/resourcedownload.h"

#include <QFile>
#include <QTimer>
#include <QUuid>

namespace {

constexpr char kContextProperty[] = "vlmInfo";

QString temporaryPath(const QString &fontName)
{
    return VOlFontPath::getPrivateFontPath() + QStringLiteral("cache/~{%1}").arg(fontName);
}

VOlFontDownloader::Result resultOf(const DownloadFailInfo &failure)
{
    if (failure.errorCode != DownloadFailInfo::BadFile)
        return VOlFontDownloader::Failed;
    if (failure.bMd5Err)
        return VOlFontDownloader::DigestFailed;
    return failure.bUnzipErr ? VOlFontDownloader::UnpackFailed : VOlFontDownloader::TransferFailed;
}

} // namespace

VOlFontDownloader::VOlFontDownloader(QObject *parent) : QObject(parent) {}

VOlFontDownloader::~VOlFontDownloader()
{
    emit _destoryed(this);
}

void VOlFontDownloader::start(const VOlFontDownloadInfo &order)
{
    if (m_state == Downloading)
        return;
    m_state = Downloading;
    takeOrder(order);

    if (isHostFontNamed(m_fontName) || takeNameOfInstalledId())
        QTimer::singleShot(0, this, &VOlFontDownloader::finishAsPresent);
    else if (!isSafeFontName(m_fontName))
        QTimer::singleShot(0, this, &VOlFontDownloader::refuseName);
    else if (isAuthorisedRoad())
        dispatch(authorisedRequest(chooseInstallPath()));
    else
        dispatch(addressRequest(chooseInstallPath()));
}

void VOlFontDownloader::abort()
{
    IVPlumeResNetwork *service = m_requestId.isEmpty() ? nullptr : getPlumeResNetwork();
    if (service)
        service->cancelRequest(std::exchange(m_requestId, {}));
}

void VOlFontDownloader::takeOrder(const VOlFontDownloadInfo &order)
{
    m_order = order;
    m_fontName = order.fontName;
    m_fontID = order.fontId;
    m_vipFont = order.vip;
    m_businessFont = order.business;
    m_fontPrice = order.price;
    m_fontFamily = order.familyName;
    m_fontWeight = order.weightName;
    m_privilegeNames = order.privilegeNames;
    m_md5 = order.md5;
    m_policy = order.policy;
    setProperty(kContextProperty, order.vlmInfo);
}

// The catalogue may rename a font under the same id. The font that is installed already stays as it is, under
// the name it was installed with, and that is the name applied.
bool VOlFontDownloader::takeNameOfInstalledId()
{
    const VOlFontController *controller = VOlFontController::instance();
    const VOlFontFontData installed = controller ? controller->getFontDataById(m_fontID) : VOlFontFontData();
    if (installed.m_fontID != m_fontID || installed.m_fontName.isEmpty()
        || !isHostFontNamed(installed.m_fontName))
        return false;
    m_fontName = m_order.fontName = installed.m_fontName;
    return true;
}

void VOlFontDownloader::finishAsPresent()
{
    if (VOlFontController *controller = VOlFontController::instance()) {
        const VOlFontFontData stored = controller->getFontDataByName(m_fontName);
        VOlFontFontData font = updatedFontData(stored, *this);
        // An order may hold no more than a name and an id, so its clear flags say nothing.
        font.m_vipFont |= stored.m_vipFont;
        font.m_businessFont |= stored.m_businessFont;
        controller->addFontData(m_fontName, font);
    }
    emit downloadProgress(100);
    emit downloaded(Succeeded, {});
}

void VOlFontDownloader::refuseName()
{
    DownloadFailInfo failure;
    failure.errorCode = DownloadFailInfo::BadRequest;
    failure.description = "the font name cannot be a file name";
    onFailed(failure);
}

// The host does not know this font, so a file that bears its name holds another one.
QString VOlFontDownloader::chooseInstallPath()
{
    const QString plainPath = privateFontFilePath(m_fontName);
    if (!QFile::exists(plainPath))
        return plainPath;
    const QString uniquePath = privateFontFilePath(m_fontName + '_' + QUuid::createUuid().toString());
    setProperty(kWrongFileNameProperty, plainPath);
    setProperty(kInstallPathProperty, uniquePath);
    return uniquePath;
}

ResDownloadRequest VOlFontDownloader::addressRequest(const QString &installPath) const
{
    const QString &address = m_order.urls.first();
    const bool isPacked = !address.endsWith("ttf") && !address.endsWith("otf");

    ResDownloadRequest request = cloudFontRequest(m_fontID, m_order.downloadKey);
    request.commonArgs.plgName = kModuleName;
    request.commonArgs.plgVer = getModuleVersion(addonAddress());
    request.resourceArgs.md5 = m_order.md5;
    request.resourceArgs.resSize = m_order.fileSize;
    request.resourceArgs.urls = m_order.urls;
    request.saveArgs.bUnzip = isPacked;
    request.saveArgs.saveFilePath = isPacked ? temporaryPath(m_fontName) : installPath;
    request.saveArgs.installFilePath = installPath;
    request.methodInfo.option = ResMethodInfo::kFileDownloadOption;
    return request;
}

ResDownloadRequest VOlFontDownloader::authorisedRequest(const QString &installPath) const
{
    const QString contextKey = property(kContextProperty).toMap().value("download_key").toString();
    ResDownloadRequest request =
        authorisedFontRequest(m_fontID, contextKey.isEmpty() ? m_order.downloadKey : contextKey);
    request.commonArgs.channel = m_order.channel;
    request.commonArgs.sub_channel = m_order.subChannel;
    request.commonArgs.pay_source = m_order.subChannel;
    request.commonArgs.tokenDownload = 2;
    request.saveArgs.saveFilePath = temporaryPath(m_fontName);
    request.saveArgs.installFilePath = installPath;
    return request;
}

void VOlFontDownloader::dispatch(const ResDownloadRequest &request)
{
    const auto succeeded = [this, file = request.saveArgs.installFilePath](const QString &,
                                                                           const DownloadSuccessInfo &info) {
        m_requestId.clear();
        m_writtenFile = file;
        onSucceeded(info);
    };
    const auto failed = [this](const QString &, const DownloadFailInfo &info) {
        m_requestId.clear();
        onFailed(info);
    };
    const auto progressed = [this](const QString &, int percent) {
        if (m_state == Downloading)
            emit downloadProgress(percent);
    };
    m_requestId = dispatchResourceRequest(request, VContextBinder(this, succeeded),
                                          VContextBinder(this, progressed), VContextBinder(this, failed));
}

void VOlFontDownloader::onSucceeded(const DownloadSuccessInfo &success)
{
    if (m_state != Downloading)
        return;
    if (isAuthorisedRoad()) {
        m_fontFamily = success.extra.value("bold_name").toString();
        m_fontWeight = success.extra.value("font_bold_name").toString();
        m_md5 = success.md5;
    }
    if (VOlFontController *controller = VOlFontController::instance())
        controller->addFontData(m_fontName, *this);
    emit downloaded(Succeeded, {});
    m_state = Idle;
}

void VOlFontDownloader::onFailed(const DownloadFailInfo &failure)
{
    if (m_state != Downloading)
        return;
    DownloadFailInfo reported = failure;
    // A refusal comes with the server's own words.
    if (isAuthorisedRoad())
        reported.errorMsg = QString::fromUtf8(failure.content);
    const Result result = resultOf(failure);
    emit downloaded(result, reported);
    if (result == Failed)
        m_state = Idle;
}
