#pragma once

#include "foundation/host/nuolite/vxwebviewjsapihandler.h"

#include <QVariant>
#include <QWidget>

namespace nuolite {

// What every page may ask of its host. The object is a child of the hosting widget, or else of the view.
class VxCommonJsApi : public VxWebViewAsynJSObject
{
    Q_OBJECT
public:
    VxCommonJsApi(VxWebViewContainer *container, QWidget *parent);

    static QVariantMap parseContextArgs(const VxWebViewJSContext &context);
    // The page receives {"callstatus", "errormsg", "ok", "result"}. A status that was set stays.
    static void setResult(VxWebViewJSContext &context, const QVariant &result);
    // The text of a push: {"callstatus": "ok", "result": result}.
    static QString formatResult(const QVariant &result);
    // A push that waits for the page to listen.
    void ensureNotifyJsActionAndData(const QString &action, const QString &data);

    virtual QString getModuleName() const;
    // The parent of the windows that the page opens.
    virtual QWidget *widgetParent();
    virtual QWidget *createNewUrlWidget(QWidget *parent, int width, int height, bool modal, bool resizable);

public slots:
    // "url", which must be of the page's own origin; "width", "height", "modal", "resizable".
    void openNewUrl(VxWebViewJSContext &context);
    // "url"
    void openBrowser(VxWebViewJSContext &context);

signals:
    // From inside openBrowser, with the page's "url", which has not been opened.
    void openCelerBrowser(const QString &address);
};

// The script objects that take part in broadcasts.
class VxCommonJsApiHelper
{
public:
    static VxCommonJsApiHelper *instance();

    void addApi(VxCommonJsApi *api);
    void removeApi(VxCommonJsApi *api);
    QList<VxCommonJsApi *> apis() const;
    // Pushes the call's arguments to all the others as "onCustomMessage".
    void boardcastCustomMessage(VxCommonJsApi *sender, VxWebViewJSContext &context);

private:
    QList<VxCommonJsApi *> m_apis;
};

} // namespace nuolite
