#pragma once

#include "foundation/host/vshell/legacycommand.h"
#include "foundation/host/vshell/vcommand.h"

// A command that runs an entry of the host's table of legacy commands, and answers that entry's questions
// about the way it was invoked. Until it is bound to an entry, it runs nothing.
class VxLegacyCommandBase_VCommand : public VCommand, public IDataPump
{
    Q_OBJECT
public:
    VxLegacyCommandBase_VCommand(VxMainWindow *window, QObject *parent);

    // Empty while unbound. An unknown name unbinds the command, with a warning.
    QString nuoCmd() const;
    void setNuoCmd(const QString &name);

    bool canUpdate() const override;
    void execute(IDataPump *dataPump, int option) override;
    bool event(QEvent *event) override;

    // References are not counted: the data pump lives as long as the command.
    HRESULT QueryInterface(const IID &iid, void **object) override;
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

    HRESULT infoText(quint32 request, BSTR *text) override;
    HRESULT exchange(quint32 group, quint32 id, quint32 option, VARIANT *in, VARIANT *out) override;
    // "shellEntryType" and "businessFrom" fill the value and still answer E_NOTIMPL, as the host expects.
    HRESULT getValue(BSTR name, VARIANT *value) override;
    HRESULT isEnabled(bool *enabled) override;
    using VCommand::isEnabled;
    HRESULT redoRepeatInfo(QString *text) override;
    VxMainWindow *mainWindow() override;

protected:
    void onTriggered() override;

    // Where in the user interface the command lies, such as "contextMenu".
    QString m_entryType;

private:
    IActionTarget *actionTarget();
    bool isInCurrentWindow() const;
    void answerEntryType(VARIANT *value) const;

    const tagNuoCmdItem *m_boundItem = nullptr;
};
