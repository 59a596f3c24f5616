/*
 * Binds a command to one entry of the legacy command table and runs it through an action target,
 * with the command itself as the data pump. A trigger either executes at once or posts an event
 * that event() picks up later. While the entry runs, it can call back through getValue to learn
 * how it was invoked. The window matters throughout: it decides which table is searched, which
 * target is preferred and whether the command counts as enabled.
 */
#include "webapi/textresources/commands/vxlegacycommandbase_vcommand.h"

#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/vcommonevent.h"

#include <QDebug>

namespace {

constexpr int kDefaultOption = 0;

// Codes count from 1; an unknown type is 0.
int entryTypeCode(const QString &entryType)
{
    // The order of the list is the code: "qaToolbar" is 0 + 1 = 1, "designTemplate" is 10 + 1 =
    // 11, and an unknown type is -1 + 1 = 0. Inserting a type anywhere but at the end shifts the
    // codes after it.
    static const QStringList types{"qaToolbar", "tabButton", "contextMenu",   "fileMenu",
                                   "taskPane",  "shortcut",  "rbFileMenu",    "rbFileMenuSubMenu",
                                   "noTabPage", "homepage",  "designTemplate"};
    return types.indexOf(entryType) + 1;
}

void replaceValue(VARIANT *target, const VARIANT &value)
{
    // Frees what the target held, then copies the struct as it is. Ownership of a BSTR passes to
    // the target, so the caller must not clear its own value afterwards.
    VariantClear(target);
    *target = value;
}

void replaceWithText(VARIANT *target, const QString &text)
{
    VARIANT value;
    value.vt = VT_BSTR;
    value.bstrVal = bstrFromString(text);
    // A null BSTR is a valid empty string, so it means a failed allocation only when there was
    // text to copy. The target then holds an error value instead of a string.
    if (!value.bstrVal && !text.isEmpty()) {
        value.vt = VT_ERROR;
        value.scode = E_OUTOFMEMORY;
    }
    replaceValue(target, value);
}

} // namespace

VxLegacyCommandBase_VCommand::VxLegacyCommandBase_VCommand(VxMainWindow *window, QObject *parent)
    : VCommand(window, parent)
{}

QString VxLegacyCommandBase_VCommand::nuoCmd() const
{
    return m_boundItem ? m_boundItem->name : QString();
}

void VxLegacyCommandBase_VCommand::setNuoCmd(const QString &name)
{
    // The application type selects the table, so a command without a main window ends up unbound
    // whatever the name.
    const VApplication *application = mainWindow() ? mainWindow()->getApplication() : nullptr;
    m_boundItem = application ? __findNuoCmd(application->getAppType(), name) : nullptr;
    if (!m_boundItem)
        qWarning() << "VxLegacyTriggerCommand: can not found nuo command:" << name;
}

bool VxLegacyCommandBase_VCommand::isInCurrentWindow() const
{
    const VxApplication *application = VxApplication::instance();
    return application && host() && application->currentMainWindow() == host();
}

bool VxLegacyCommandBase_VCommand::canUpdate() const
{
    const VxApplication *application = VxApplication::instance();
    // A forced update reaches commands of every window; otherwise only those of the current main
    // window update.
    return (application && application->isForceUpdateCommand()) || isInCurrentWindow();
}

IActionTarget *VxLegacyCommandBase_VCommand::actionTarget()
{
    // The window's own target takes precedence over the application's.
    if (IActionTarget *own = mainWindow() ? mainWindow()->actionTarget() : nullptr)
        return own;
    return VxApplication::instance() ? VxApplication::instance()->actionTarget() : nullptr;
}

void VxLegacyCommandBase_VCommand::execute(IDataPump *dataPump, int option)
{
    if (IActionTarget *target = m_boundItem ? actionTarget() : nullptr)
        target->exec(m_boundItem->group, m_boundItem->id, option, dataPump);
}

void VxLegacyCommandBase_VCommand::onTriggered()
{
    // The deferred path returns before anything runs. Qt owns the posted event and discards it if
    // the command is destroyed first.
    if (isImmediate())
        execute(this, kDefaultOption);
    else
        QCoreApplication::postEvent(this, new VCommonEvent(VCommonEvent::DeferredWork));
}

bool VxLegacyCommandBase_VCommand::event(QEvent *event)
{
    if (event->type() != VCommonEvent::DeferredWork)
        return VCommand::event(event);
    // Tested when the event arrives rather than when it was posted, so a cancellation in between
    // still stops the run. The event counts as handled either way.
    if (!isCancelByIdMsoTriggered() && !isSuppressed()) {
        const VScropCommandTag_Executing executing(this);
        execute(this, kDefaultOption);
    }
    return true;
}

HRESULT VxLegacyCommandBase_VCommand::QueryInterface(const IID &, void **)
{
    return E_NOTIMPL;
}

HRESULT VxLegacyCommandBase_VCommand::infoText(quint32, BSTR *)
{
    return E_NOTIMPL;
}

HRESULT VxLegacyCommandBase_VCommand::exchange(quint32, quint32, quint32, VARIANT *, VARIANT *)
{
    return E_NOTIMPL;
}

HRESULT VxLegacyCommandBase_VCommand::getValue(BSTR name, VARIANT *value)
{
    const QByteArray key = stringFromBstr(name).toUtf8();
    if (key == "_APP_SRC_" || key == "_APP_SRC_FULL_") {
        // A source tag is handed out once.
        replaceWithText(value, property(key).toString());
        // Setting an invalid QVariant removes a dynamic property, so a second request for the tag
        // gets an empty text.
        setProperty(key, QVariant());
        return S_OK;
    }
    if (key == "shellEntryType")
        answerEntryType(value);
    else if (key == "businessFrom")
        replaceWithText(value, property(key).toString());
    return E_NOTIMPL;
}

// The type of the caller's value says whether it wants the code or the text.
void VxLegacyCommandBase_VCommand::answerEntryType(VARIANT *value) const
{
    // For a reference to a variant, the type inside that variant decides. A type that is neither
    // an integer nor one of the strings below leaves the value as it was.
    const VARTYPE wanted =
        value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal ? value->pvarVal->vt : value->vt;
    if (VariantIsInteger(wanted)) {
        VARIANT code;
        code.vt = VT_I4;
        code.lVal = entryTypeCode(m_entryType);
        replaceValue(value, code);
    } else if (wanted == VT_BSTR || wanted == VT_LPSTR || wanted == VT_LPWSTR) {
        replaceWithText(value, m_entryType);
    }
}

HRESULT VxLegacyCommandBase_VCommand::isEnabled(bool *enabled)
{
    *enabled = false;
    // The state is refreshed before it is read. A command of another window answers false without
    // being updated, and the call still returns S_OK.
    if (isInCurrentWindow()) {
        update();
        *enabled = isEnabled();
    }
    return S_OK;
}

HRESULT VxLegacyCommandBase_VCommand::redoRepeatInfo(QString *text)
{
    *text = GetRedoRepeatInfo();
    return S_OK;
}

VxMainWindow *VxLegacyCommandBase_VCommand::mainWindow()
{
    return qobject_cast<VxMainWindow *>(host());
}
