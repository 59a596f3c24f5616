#include "foundation/host/vplumejsapilite/vplumecommonjsapi.h"

#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "host/session/session.h"

#include <QNetworkReply>

VPlumeCommonJsApi::VPlumeCommonJsApi(VxWebViewContainer *container, QWidget *parent)
    : VxCommonJsApi(container, parent)
{}

QString VPlumeCommonJsApi::skinFilePath() const
{
    return {};
}

void VPlumeCommonJsApi::raiseSignal(VxWebViewJSContext &context)
{
    static const QByteArrayList allowed{"webPageInitialed", "webScriptReady", "webLoadFinish",
                                        "gotoManagePage"};
    const QByteArray name = parseContextArgs(context)["name"].toString().toUtf8();
    const int index = allowed.contains(name) ? metaObject()->indexOfSignal(name + "()") : -1;
    setResult(context, index >= 0 && metaObject()->method(index).invoke(this, Qt::DirectConnection));
}

void VPlumeCommonJsApi::setDragArea(VxWebViewJSContext &context)
{
    const QVariantMap args = parseContextArgs(context);
    const QRect area(args["x"].toInt(), args["y"].toInt(), args["width"].toInt(), args["height"].toInt());
    if (parent() && parent()->metaObject()->indexOfSlot("onSetDragArea(QRect)") >= 0)
        QMetaObject::invokeMethod(parent(), "onSetDragArea", Q_ARG(QRect, area));
}

void VPlumeCommonJsApi::getUserInfo(VxWebViewJSContext &context)
{
    const standin::Session *session = standin::Session::instance();
    setResult(context,
              QVariantMap{{"isLogin", session->isSignedIn()}, {"userName", session->account().name}});
}

void VPlumeCommonJsApi::login(VxWebViewJSContext &context)
{
    standin::Session *session = standin::Session::instance();
    if (session->isSignedIn()) {
        setResult(context, true);
        return;
    }
    // Over the page's own window if that is modal, because it would block any other.
    QWidget *window =
        container() && container()->window()->isModal() ? container()->window() : widgetParent();
    session->showSignInDialog(window, [self = QPointer(this), context]() mutable {
        setResult(context, true);
        if (self)
            self->publishResult(context);
    });
}

void VPlumeCommonJsApi::showHoverPreview(VxWebViewJSContext &context)
{
    const QString title = parseContextArgs(context)["title"].toString();
    QToolTip::showText(QCursor::pos(), Qt::convertFromPlainText(title, Qt::WhiteSpaceNormal), container());
}

void VPlumeCommonJsApi::hideHoverPreview(VxWebViewJSContext &)
{
    QToolTip::hideText();
}

void VPlumeCommonJsApi::getHoverPreviewStatus(VxWebViewJSContext &context)
{
    setResult(context, QToolTip::isVisible());
}

QNetworkAccessManager *VPlumeCommonJsApi::networkManager()
{
    auto *manager = findChild<QNetworkAccessManager *>({}, Qt::FindDirectChildrenOnly);
    return manager ? manager : new QNetworkAccessManager(this);
}

QNetworkRequest VPlumeCommonJsApi::getNetRequest(const QVariantMap &description,
                                                 QNetworkAccessManager::Operation operation)
{
    QNetworkRequest request(QUrl(description["url"].toString()));
    request.setTransferTimeout(
        description.value("timeout", QNetworkRequest::DefaultTransferTimeoutConstant).toInt());
    if (operation == QNetworkAccessManager::PostOperation)
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    const QVariantMap headers = description["header"].toMap();
    for (auto header = headers.begin(); header != headers.end(); ++header)
        request.setRawHeader(header.key().toUtf8(), header.value().toString().toUtf8());
    return request;
}

void VPlumeCommonJsApi::httpAction(QNetworkReply *reply, const QVariantMap &description,
                                   const QString &method)
{
    const QString push = description.value("callback", "httpActionResult").toString();
    connect(reply, &QNetworkReply::finished, this, [this, reply, push, method] {
        reply->deleteLater();
        const QVariantMap outcome{
            {"method", method},
            {"status", reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()},
            {"error", reply->error() == QNetworkReply::NoError ? QString() : reply->errorString()},
            {"body", reply->isOpen() ? QString::fromUtf8(reply->readAll()) : QString()},
        };
        callbackToJS(push, formatResult(outcome), true);
    });
}
