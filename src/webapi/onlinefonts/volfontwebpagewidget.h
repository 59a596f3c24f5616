#pragma once

#include "foundation/host/vplumebase/ivplumeuserinfo.h"
#include "foundation/host/vplumejsapilite/vplumecommonwebdiaglog.h"
#include "webapi/vplumevlmhost.h"

#include <QQueue>

// The online-font store: a modal dialog over a main window, which deletes itself when it is closed.
// Set the entrance, then init, then show.
class VOlFontWebpageWidget : public VPlumeCommonWebDiaglog, public IVUserInfoEvent, public VPlumeVLMHost
{
    Q_OBJECT
public:
    explicit VOlFontWebpageWidget(QWidget *parent);
    ~VOlFontWebpageWidget() override;

    void setEntrance(const QStringList &entrance) { m_entrance = entrance; }
    // The dialog always waits for its page and always has a script object, whatever is asked for.
    void init(const QString &address, const QString &pageName, bool showWaiting,
              nuolite::JsApiFlag flag = nuolite::WithJsApi) override;

    void closeWindow(CloseReason reason) override;
    void onAllInfoUpdate(const QVariantMap &info) override;

protected slots:
    void onBrowserException(int code) override;
    void onSetDragArea(const QRect &area);
    void onGotoManagePage();
    void onWebLoadFinish();
    void onBrowserCreated() override;

protected:
    void showEvent(QShowEvent *event) override;
    nuolite::VxCommonJsApi *createJsApi() override;
    QUrl getErrorPage() override;

private:
    struct Push
    {
        QString name;
        QString text;
    };

    void callbackWhenLoaded(const QString &name, const QString &text);
    void centerOnMainWindow();

    QStringList m_entrance;
    bool m_shown = false;
    bool m_pageLoaded = false;
    QQueue<Push> m_queuedPushes;
};
