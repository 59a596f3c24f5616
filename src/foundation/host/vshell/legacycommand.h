#pragma once

#include "foundation/host/vshell/vxapplication.h"
#include "foundation/platform/oletypes.h"

#include <QString>

// An entry of the host's table of legacy commands.
struct tagNuoCmdItem
{
    QString name;
    quint32 group = 0;
    quint16 id = 0;
};

// Null when the application has no such command. The entry lives as long as the process.
const tagNuoCmdItem *__findNuoCmd(VShellAppsMgr::AppType application, const QString &name);

// What a running legacy command may ask about the way it was invoked.
class IDataPump : public IUnknown
{
public:
    virtual HRESULT infoText(quint32 request, BSTR *text) = 0;
    virtual HRESULT exchange(quint32 group, quint32 id, quint32 option, VARIANT *in, VARIANT *out) = 0;
    virtual HRESULT getValue(BSTR name, VARIANT *value) = 0;
    virtual HRESULT isEnabled(bool *enabled) = 0;
    virtual HRESULT redoRepeatInfo(QString *text) = 0;
    virtual VxMainWindow *mainWindow() = 0;
};

// Runs legacy commands.
class IActionTarget
{
public:
    virtual HRESULT exec(quint32 group, quint16 id, int option, IDataPump *dataPump) = 0;

protected:
    ~IActionTarget() = default;
};
