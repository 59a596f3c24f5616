#include "webapi/onlinefonts/volfontwebpageapi.h"

#include "controller/fontuseevent.h"
#include "controller/volfontcontroller.h"
#include "foundation/files.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/hostobjects.h"
#include "foundation/identifiers.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/urls.h"
#include "foundation/network/webpages.h"
#include "foundation/taskpanes.h"
#include "webapi/pageanswer.h"

#include <QFileDialog>

namespace {

QString recognitionUrl(const QString &picturePath)
{
    const QString name = QFileInfo(picturePath).completeBaseName();
    return apiUrl(endpoints::kRecognizeFontFile, {{"filename", name}}).toString(QUrl::FullyEncoded);
}

bool areTaskPanesOffered(QObject *related)
{
    const VxMainWindow *window = relatedMainWindow(related);
    return window && window->taskpaneContainer() && window->taskpaneContainer()->GetVisible();
}

} // namespace

VOlFontWebpageApi::VOlFontWebpageApi(VxWebViewContainer *container, QWidget *parent)
    : VxOnlineFontApi(container, parent)
{
    followController();
    connect(this, &VOlFontWebpageApi::openCelerBrowser, this, &VOlFontWebpageApi::onOpenCelerBrowser);
    for (const auto ready : {&VOlFontWebpageApi::webPageInitialed, &VOlFontWebpageApi::webScriptReady})
        connect(this, ready, this, [this] { m_pageReady = true; });
    setProperty(kEntranceProperty, "online_font_shop");
}

void VOlFontWebpageApi::setEntrance(const QStringList &entrance)
{
    if (entrance.size() != 2)
        return;
    m_firstEntry = entrance[0];
    m_secondEntry = entrance[1];
    VPlumeVLMData &data = *vlmData();
    data.first_entry = m_firstEntry;
    data.second_entry = m_secondEntry;
    data.entry_id = generateUniqueId();
}

void VOlFontWebpageApi::getEntrance(VxWebViewJSContext &context)
{
    setCallText(context, QStringLiteral("first:%1,second:%2").arg(m_firstEntry, m_secondEntry));
}

void VOlFontWebpageApi::getUpperSource(VxWebViewJSContext &context)
{
    setCallText(context, m_firstEntry);
}

void VOlFontWebpageApi::applyFont(VxWebViewJSContext &context)
{
    applyFontAndReport(parseContextArgs(context)["fontName"].toString());
}

void VOlFontWebpageApi::applyFontAndReport(const QString &fontName)
{
    applyFontFrom(fontName, {});
}

void VOlFontWebpageApi::applyFontFrom(const QString &fontName, const QString &from)
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    VOlFontController::applyFont(this, fontName, true);
    postFontUse(controller->getFontDataByName(fontName), {{"from", from}});
}

void VOlFontWebpageApi::deleteFont(VxWebViewJSContext &context)
{
    if (VOlFontController *controller = VOlFontController::instance())
        context.result()["result"] =
            controller->uninstallFont(parseContextArgs(context)["fontName"].toString());
}

void VOlFontWebpageApi::deleteFonts(VxWebViewJSContext &context)
{
    VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    for (const QString &name : parseContextArgs(context)["fonts"].toString().split(':'))
        controller->uninstallFont(name);
}

void VOlFontWebpageApi::reDownloadRecommendFontsFile(VxWebViewJSContext &)
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->reloadRecommendList();
}

void VOlFontWebpageApi::updateDoc(VxWebViewJSContext &context)
{
    setCallText(context, "ok");
}

void VOlFontWebpageApi::gotoHelpQuestions(VxWebViewJSContext &context)
{
    setCallText(context, "ok");
}

void VOlFontWebpageApi::fontRecognitionFromImage(VxWebViewJSContext &context)
{
    const QPointer<QObject> alive = this;
    const QString path = QFileDialog::getOpenFileName(widgetParent(), tr("select image"), QDir::homePath(),
                                                      tr("image (*.jpg *.png)"));
    const QByteArray picture = path.isEmpty() ? QByteArray() : readFileBytes(path);
    if (!alive || picture.isEmpty()) {
        setCallText(context, "no select file");
        return;
    }

    QVariantMap description = parseContextArgs(context);
    description["url"] = recognitionUrl(path);
    description["timeout"] = "10000";
    description["header"] = QVariantMap{{"Content-Type", "application/octet-stream"}};
    const QNetworkRequest request = getNetRequest(description, QNetworkAccessManager::PostOperation);
    QNetworkReply *reply = networkManager()->post(request, picture);
    replybounds::abortBeyond(reply, replybounds::kMaxAnswerBytes);
    httpAction(reply, description, "post");
    setCallText(context, "ok");
}

void VOlFontWebpageApi::selectImageFontRecognition(VxWebViewJSContext &context)
{
    emit selectImageFont(parseContextArgs(context));
}

void VOlFontWebpageApi::gotoOnlineFontDlg(VxWebViewJSContext &context)
{
    emit aboutToClose();
    const QVariantMap args = parseContextArgs(context);
    if (VOlFontController *controller = VOlFontController::instance()) {
        controller->showOnlineFontDialog(this, {m_firstEntry, args["position"].toString()},
                                         args["missFont"].toBool() ? kUninstallRoute : "");
    }
}

void VOlFontWebpageApi::openTaskPane(VxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QStringList callers{m_firstEntry, args["param"].toString()};
    if (areTaskPanesOffered(this) && showOnlineFontTaskPane(callers, true, args["missFont"].toBool(), this))
        emit aboutToClose();
    else
        gotoOnlineFontDlg(context);
}

void VOlFontWebpageApi::onOpenCelerBrowser(const QString &address)
{
    const bool isWeb = address.startsWith("http://", Qt::CaseInsensitive)
                       || address.startsWith("https://", Qt::CaseInsensitive);
    if (!isWeb || !vrt::vsafe::VProcess::checkUrl(address))
        return;
    VxApplication *application = VxApplication::instance();
    if (application && application->isEmbeddedBrowserAvailable())
        application->openInEmbeddedBrowser(QUrl(address));
}
