#pragma once

#include "webapi/textresources/vplumetextjsapi.h"

// The small base of the online-font pages' script objects. It takes part in the pages' broadcasts for as long
// as it lives.
class VxOnlineFontApi : public VPlumeTextJsApi
{
    Q_OBJECT
public:
    VxOnlineFontApi(VxWebViewContainer *container, QWidget *parent);
    ~VxOnlineFontApi() override;

    QWidget *widgetParent() override;
    QWidget *createNewUrlWidget(QWidget *parent, int width, int height, bool modal, bool resizable) override;
    QString getModuleName() const override;

public slots:
    void boardcastCustomMessage(VxWebViewJSContext &context);
    void closeWindow(VxWebViewJSContext &context);
    void querySupportInterface(VxWebViewJSContext &context);
    void getAutoGotoMissFont(VxWebViewJSContext &context);
    void setAutoGotoMissFont(VxWebViewJSContext &context);
    virtual void isReady(VxWebViewJSContext &context);

protected:
    QString moduleTag() const override;
    // The dialog or pane that shows the page; null for a bare page.
    QWidget *hostingWidget() const { return m_hostingWidget; }

private:
    QPointer<QWidget> m_hostingWidget;
};
