#include "foundation/usage/popupposition.h"

#include "foundation/appkind.h"
#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vminitoolbarpopupwidget.h"

#include <QHash>

namespace {

// What holds a drop-down: a ribbon tab or a group of the mini tool bar.
struct Surroundings
{
    const VRbElement *element = nullptr;
    bool inMiniToolBar = false;
};

Surroundings surroundingsOf(const QObject *widget)
{
    Surroundings found;
    for (QObject *above = widget ? widget->parent() : nullptr; above && !found.element;
         above = above->parent()) {
        if (const auto *miniToolBar = qobject_cast<VMiniToolBarPopupWidget *>(above)) {
            found.inMiniToolBar = true;
            found.element = qobject_cast<VRbLogicGroup *>(miniToolBar->contentWidget());
        } else {
            found.element = qobject_cast<VRbCategory *>(above);
        }
    }
    return found;
}

} // namespace

QString popupPositionName(const QObject *widget)
{
    static const QHash<QString, QString> tabPositions = {
        {"CT_Home", "toplist"},
        {"CT_TextTool", "textlist"},
        {"CT_TableTools", "tableTool"},
        {"CT_OfficialTools", "gwlist"},
    };
    const auto [element, inMiniToolBar] = surroundingsOf(widget);
    const QString elsewhere = inMiniToolBar ? "rightlist" : "rknull";
    if (const VCommand *command = element ? element->command() : nullptr)
        return tabPositions.value(command->property("id").toString(), elsewhere);
    return isPdfApp() ? "pdfsign" : elsewhere;
}
