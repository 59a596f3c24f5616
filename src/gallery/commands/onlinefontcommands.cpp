#include "gallery/commands/onlinefontcommands.h"

#include "controller/volfontcontroller.h"
#include "controller/volfontcontrollerpluginbridgeobject.h"
#include "foundation/documentfonts.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"

namespace {

QStringList entranceOfId(const QString &id)
{
    static const QHash<QString, QStringList> entrances = {{"AppCenterMoreOnlineFonts", {"acrft", "cjnull"}},
                                                          {"MoreOnlineFontsLink", {"opdef", "cjqkm"}},
                                                          {"MoreOnlineFonts_workspace", {"feats", "cjnull"}}};
    return entrances.value(id, {"righttool", "cjfont"});
}

template <typename Command>
VCommand *copyOf(const Command &source, QObject *host, QObject *parent)
{
    auto *copy = new Command(host, parent);
    source.copyProperties(copy);
    return copy;
}

} // namespace

VxMoreOnlineFontsCommand::VxMoreOnlineFontsCommand(QObject *host, QObject *parent)
    : VTriggerCommand(host, parent)
{
    // The host may make its commands before the add-on has started.
    VOlFontControllerPluginBridgeObject::instance();
}

void VxMoreOnlineFontsCommand::trigger()
{
    const bool hasEntrance = !property("Entrance").toString().isEmpty();
    if (!hasEntrance && property("_Caller_").toString().startsWith("VMenuWidgetTriggerItemQA")) {
        if (IVPlumeCore *core = getPlumeCore())
            core->openPlace({{"action", "font"}, {"entry", "lookup"}});
        return;
    }
    const QStringList entrance =
        hasEntrance ? QStringList{"opdef", "cjrep"} : entranceOfId(property("id").toString());
    if (VOlFontController *controller = VOlFontController::instance())
        controller->showOnlineFontDialog(this, entrance, {});
}

VCommand *VxMoreOnlineFontsCommand::clone(QObject *host, QObject *parent)
{
    return copyOf(*this, host, parent);
}

void VxReplaceOnlineFontsCommand::trigger()
{
    VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    IVDocument *document = activeDocumentOf(this);
    if (document && !controller->isDocChecked(document)) {
        controller->markDocChecked(document);
        if (const QStringList names = documentMissFonts(document); !names.isEmpty())
            controller->setDocMissFonts(document, names);
    }
    controller->showUninstalledFontsPage(this);
}

VCommand *VxReplaceOnlineFontsCommand::clone(QObject *host, QObject *parent)
{
    return copyOf(*this, host, parent);
}
