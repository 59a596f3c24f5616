#pragma once

#include "foundation/host/nuolite/vxcommonjsapi.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

class QNetworkReply;

// The script object of the store's pages: their life-cycle signals, hover previews and an HTTP relay.
class VPlumeCommonJsApi : public nuolite::VxCommonJsApi
{
    Q_OBJECT
public:
    VPlumeCommonJsApi(VxWebViewContainer *container, QWidget *parent);

    virtual QString skinFilePath() const;

public slots:
    // "name": webPageInitialed, webScriptReady, or a subclass's webLoadFinish or gotoManagePage.
    void raiseSignal(VxWebViewJSContext &context);
    // "x", "y", "width", "height": goes to the hosting widget's slot onSetDragArea(QRect).
    void setDragArea(VxWebViewJSContext &context);
    // Answers {"isLogin", "userName"}.
    void getUserInfo(VxWebViewJSContext &context);
    // Answers true once somebody is signed in, and nothing when the user declines.
    void login(VxWebViewJSContext &context);
    // "title", "resType"
    virtual void showHoverPreview(VxWebViewJSContext &context);
    virtual void hideHoverPreview(VxWebViewJSContext &context);
    virtual void getHoverPreviewStatus(VxWebViewJSContext &context);

signals:
    // Both come from inside raiseSignal, once for each page that loads.
    // The page has been built and listens for pushes.
    void webPageInitialed();
    // The page's scripts are ready; the pages raise it right after webPageInitialed.
    void webScriptReady();

protected:
    QNetworkAccessManager *networkManager();
    // A description holds "url", "timeout" in milliseconds and the map "header".
    QNetworkRequest getNetRequest(const QVariantMap &description, QNetworkAccessManager::Operation operation);
    // Takes the reply. Its end is pushed under the description's "callback" (else "httpActionResult") as
    // {"method", "status", "error", "body"}.
    void httpAction(QNetworkReply *reply, const QVariantMap &description, const QString &method);
};
