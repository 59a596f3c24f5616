#pragma once

#include "foundation/host/vplumejsapi/vplumewebwidget.h"
#include "webapi/vplumevlmhost.h"

// The page of the bullets drop-down. It shares its entrance record with its script object.
class VOnlineBulletMenuWidget : public VPlumeWebWidget, public VPlumeVLMHost
{
    Q_OBJECT
public:
    static constexpr char kPageName[] = "vonlinebullet_menu";

    explicit VOnlineBulletMenuWidget(QWidget *parent);

    // Closes the popup around the widget; the page stays loaded.
    void closeWindow(CloseReason reason) override;

public slots:
    void onOpenOnlineBulletTaskPane();

protected:
    void showEvent(QShowEvent *event) override;
    nuolite::VxCommonJsApi *createJsApi() override;
    QWidget *createWaitingWidget() override;
    void initWebView() override;
};
