/*
 * Chooses which page and tab of the super text box pane to show. A new pane gets its address from
 * the kind of the selected shape. When the pane is opened again by some entrance, the base class
 * passes the entrance on, and then certain entrances also switch the tab.
 */
#include "webapi/textresources/commands/vxsldtpplumetextcommand.h"

#include "foundation/network/urls.h"
#include "webapi/textresources/panes/aitextplugin.h"
#include "webapi/textresources/panes/vxsldplumesupertextboxtaskpane.h"

#include <optional>

namespace {

using SuperPane = VxSldPlumeSuperTextBoxTaskPane;

QString superTextBoxUrl(SuperPane::TextKind kind)
{
    // Asked once, because the answer decides both the route and the flag at the end. A
    // ParagraphIcon kind without support falls back to "ai-recommend", as does any kind other than
    // TextBox.
    const bool hasParagraphIcons = isParagraphIconSupported();
    const char *route = "ai-recommend";
    if (kind == SuperPane::TextBox)
        route = "textbox-v2";
    else if (kind == SuperPane::ParagraphIcon && hasParagraphIcons)
        route = "paragraph-icon";
    const Endpoint &pane = endpoints::kSmartGraphicPane;
    return domainUrl(pane.serviceKey) + QString(pane.path).arg(route)
           + (hasParagraphIcons ? "&paragraphIcon=true" : "");
}

std::optional<SuperPane::TextKind> tabOfEntrance(const QVariantMap &entrance, SuperPane &pane)
{
    using Entry = QPair<QString, QString>;
    static const QList<Entry> toTextBoxes{{"beautify", "style_tbox"},
                                          {"targethelp", "proce_text_wdat"},
                                          {"targethelp", "plume_float_more"},
                                          {"proce", "proce_text_tbox"}};
    // A missing key reads as an empty string, which matches none of the pairs, so the tab stays as
    // it is.
    const Entry entry{entrance["first_entry"].toString(), entrance["second_entry"].toString()};
    if (toTextBoxes.contains(entry))
        return SuperPane::TextBox;
    // For this entrance alone the tab depends on the selected shape.
    if (entry == Entry("object", "beautifyassistant_textbox"))
        return pane.refreshShapeInfo();
    return std::nullopt;
}

} // namespace

VxPlumeTextTaskPane *VxSldTpPlumeTextCommand::createPane(QWidget *parent)
{
    auto *pane = new SuperPane(wordType(), parent);
    loadPage(pane, superTextBoxUrl(pane->refreshShapeInfo()), "task_tbox");
    return pane;
}

void VxSldTpPlumeTextCommand::onOpenTpbyAction(const QVariantMap &entrance)
{
    VxTpPlumeTextCommand::onOpenTpbyAction(entrance);
    auto *superPane = qobject_cast<SuperPane *>(pane());
    // Without a pane the cast gives null, and nothing is selected.
    const auto tab = superPane ? tabOfEntrance(entrance, *superPane) : std::nullopt;
    if (!tab)
        return;
    const auto select = [superPane, tab] {
        // Runs from the event loop, after this slot has returned. The shape info is read afresh
        // then, but the tab is the one chosen above. With the pane as context object, Qt drops the
        // call if the pane is destroyed first.
        superPane->notifyTabInfoChange(superPane->refreshShapeInfo(), *tab);
    };
    QMetaObject::invokeMethod(superPane, select, Qt::QueuedConnection);
}
