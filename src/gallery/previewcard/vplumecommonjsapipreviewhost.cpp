/*
 * Prefers a live widget over the script object when asked for the host. Without a script object
 * the module name comes from the add-on's own address, and notices and callbacks go nowhere.
 */
#include "gallery/previewcard/vplumecommonjsapipreviewhost.h"

#include "foundation/addoninfo.h"
#include "foundation/host/vrt/vdirs.h"

VPlumeCommonJsApiPreviewHost::VPlumeCommonJsApiPreviewHost(QWidget *hostWidget, QObject *scriptObject)
    : m_scriptObject(scriptObject)
    , m_hostWidget(hostWidget)
{}

QWidget *VPlumeCommonJsApiPreviewHost::GetHostWidget()
{
    QWidget *widget = m_hostWidget;
    // Asked only when no widget is alive; the result stays null if the call fails.
    if (!widget && m_scriptObject)
        QMetaObject::invokeMethod(m_scriptObject, "GetHostWidget", Q_RETURN_ARG(QWidget *, widget));
    return widget;
}

QString VPlumeCommonJsApiPreviewHost::GetModuleName()
{
    if (!m_scriptObject)
        return vrt::dirs::getModuleName(addonAddress());
    QString name;
    QMetaObject::invokeMethod(m_scriptObject, "GetModuleName", Q_RETURN_ARG(QString, name));
    return name;
}

void VPlumeCommonJsApiPreviewHost::NotifyJsHidePreview()
{
    if (m_scriptObject)
        QMetaObject::invokeMethod(m_scriptObject, "NotifyJsHidePreview");
}

bool VPlumeCommonJsApiPreviewHost::CallbackToJS(const QString &name, const QString &data, bool flag)
{
    // True means that the method was found and called; anything it returns is not looked at.
    return m_scriptObject
           && QMetaObject::invokeMethod(m_scriptObject, "CallbackToJS", Q_ARG(QString, name),
                                        Q_ARG(QString, data), Q_ARG(bool, flag));
}
