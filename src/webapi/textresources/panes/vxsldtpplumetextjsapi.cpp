/*
 * Extends the text page's script object with a sub-object made by the AI text plug-in and with a
 * certification check. A page call is tried on the base class first and then on the sub-object.
 */
#include "webapi/textresources/panes/vxsldtpplumetextjsapi.h"

#include "foundation/async/vcontextbinder.h"
#include "webapi/textresources/panes/aitextplugin.h"
#include "webapi/textresources/panes/volfusercertificationprotocolchecker.h"

VxSldTpPlumeTextJsApi::VxSldTpPlumeTextJsApi(VxWebViewContainer *container, QWidget *pane)
    : VxTpPlumeTextJsApi(container, pane)
{
    nuolite::VxCommonJsApi *created = nullptr;
    // If the plug-in is absent or the call fails, created stays null, and only the base class
    // handles calls.
    QMetaObject::invokeMethod(aiTextPluginObject(), "createTpTextToDiagramJsapi", Qt::DirectConnection,
                              Q_RETURN_ARG(nuolite::VxCommonJsApi *, created),
                              Q_ARG(VxWebViewContainer *, container), Q_ARG(QWidget *, pane));
    m_aiSubObject = created;
}

bool VxSldTpPlumeTextJsApi::handleMethod(const QString &method, VxWebViewJSContext &context, bool fromPage)
{
    return VxTpPlumeTextJsApi::handleMethod(method, context, fromPage)
           || (m_aiSubObject && m_aiSubObject->handleMethod(method, context, fromPage));
}

void VxSldTpPlumeTextJsApi::updateData()
{
    if (m_aiSubObject)
        QMetaObject::invokeMethod(m_aiSubObject, "updateData");
}

void VxSldTpPlumeTextJsApi::checkUserCertificationAndProtocol(VxWebViewJSContext &context)
{
    // Created on first use and then kept, so that overlapping page calls share one query.
    if (!m_checker)
        m_checker = new VOlfUserCertificationProtocolChecker(this);
    // The context is copied into the callback because the answer may come after this method has
    // returned.
    m_checker->check(VContextBinder(this, [this, context](bool pass) mutable {
        setResult(context, QVariantMap{{"isPass", pass}});
        publishResult(context);
    }));
}
