#pragma once

#include "webapi/textresources/panes/vxtpplumetextjsapi.h"

class VOlfUserCertificationProtocolChecker;

// The script object of the super text box page. Calls that it does not know go to the AI text plug-in.
class VxSldTpPlumeTextJsApi : public VxTpPlumeTextJsApi
{
    Q_OBJECT
public:
    VxSldTpPlumeTextJsApi(VxWebViewContainer *container, QWidget *pane);

    bool handleMethod(const QString &method, VxWebViewJSContext &context, bool fromPage) override;
    // Tells the AI plug-in that the selection has changed.
    void updateData();

public slots:
    // Answers {"isPass"}, usually later.
    void checkUserCertificationAndProtocol(VxWebViewJSContext &context);

private:
    QPointer<nuolite::VxCommonJsApi> m_aiSubObject;
    VOlfUserCertificationProtocolChecker *m_checker = nullptr;
};
