/*
 * Creates one task pane on demand and reuses it while it exists. createPane is the step that a
 * variant replaces, while loadPage gives any such pane its address and first entrance. Later
 * openings only send the new entrance to the loaded page.
 */
#include "webapi/textresources/commands/vxtpplumetextcommand.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/network/webpages.h"
#include "webapi/textresources/commands/clonecommand.h"
#include "webapi/textresources/panes/vxplumetexttaskpane.h"

VxTpPlumeTextCommand::VxTpPlumeTextCommand(VxMainWindow *window, QObject *parent)
    : VTriggerCommand(window, parent)
{}

VCommand *VxTpPlumeTextCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommandAs<VxTpPlumeTextCommand>(*this, host, parent);
}

QWidget *VxTpPlumeTextCommand::createExtendedWidget(QWidget *parent)
{
    // The QPointer turns null when the pane's parent deletes it, so the next call builds a new
    // one. While a pane exists, the parent passed in is ignored.
    if (!m_pane)
        m_pane = createPane(parent);
    return m_pane;
}

VxPlumeTextTaskPane *VxTpPlumeTextCommand::pane() const
{
    return m_pane;
}

VxPlumeTextTaskPane *VxTpPlumeTextCommand::createPane(QWidget *parent)
{
    // The keys are lower case because the lookup lowers the type: "TextBox" finds "tbox" and gives
    // "task_tbox". An unlisted type gives just "task_".
    static const QHash<QString, QString> suffixes{
        {"textbox", "tbox"}, {"wordart", "wordart"}, {"onlinebullet", "onlinebullet"}};
    auto *pane = new VxPlumeTextTaskPane(m_wordType, parent);
    loadPage(pane, plumeTextTaskPanelUrl(m_wordType), "task_" + suffixes.value(m_wordType.toLower()));
    return pane;
}

void VxTpPlumeTextCommand::loadPage(VxPlumeTextTaskPane *pane, const QString &address,
                                    const QString &secondEntry) const
{
    pane->init(address, VxPlumeTextTaskPane::kPageName, true, nuolite::WithJsApi);
    pane->setVlmInfo(textResourceEntrance(m_wordType, "task", secondEntry));
}

void VxTpPlumeTextCommand::onOpenTpbyAction(const QVariantMap &entrance)
{
    if (!m_pane)
        return;
    m_pane->setVlmInfo(entrance);
    m_pane->callbackToJS("VLM_Changed", JsonHelper::variantMapSerialize(entrance), true);
    m_pane->pushSimilarFontSearch();
}
