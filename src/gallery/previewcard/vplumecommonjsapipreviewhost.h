#pragma once

#include "gallery/previewcard/ivplumecommonpreviewdlg.h"

#include <QPointer>

// A card's owner as a widget, a web page's script object, or both. Either may be null or go away; the script
// object is called by the names of these operations.
class VPlumeCommonJsApiPreviewHost : public IVPlumeCommonPreviewHost
{
public:
    VPlumeCommonJsApiPreviewHost(QWidget *hostWidget, QObject *scriptObject);

    QWidget *GetHostWidget() override;
    QString GetModuleName() override;
    void NotifyJsHidePreview() override;
    bool CallbackToJS(const QString &name, const QString &data, bool flag) override;

private:
    QPointer<QObject> m_scriptObject;
    QPointer<QWidget> m_hostWidget;
};
