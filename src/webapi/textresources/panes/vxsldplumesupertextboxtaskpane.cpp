/*
 * Keeps the page's tab and view type in step with the presentation. A selection notice is queued,
 * compared with the last known shape and text, and sent to the page as a tab change only if
 * something differs. notifyTabInfoChange() sends a changed view type first, then the tab, and
 * finally has the script object update its data.
 */
#include "webapi/textresources/panes/vxsldplumesupertextboxtaskpane.h"

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/shapes.h"
#include "foundation/widgethelpers.h"
#include "webapi/textresources/panes/vxsldtpplumetextjsapi.h"

auto VxSldPlumeSuperTextBoxTaskPane::textKindOf(const VPlumeShapeInfo &shape) -> TextKind
{
    // The description is hexadecimal text: "74657874626f78" decodes to "textbox" and gives
    // TextBox. The icon marker is tested first, so a description with both markers is a
    // ParagraphIcon. An empty one gives OtherText.
    const QByteArray description = QByteArray::fromHex(shape.description.toUtf8());
    if (description.contains("paragraph-icon"))
        return ParagraphIcon;
    return description.contains("textbox") ? TextBox : OtherText;
}

auto VxSldPlumeSuperTextBoxTaskPane::refreshShapeInfo() -> TextKind
{
    IVPlumeTextService *text = getPlumeTextService();
    // Without a service or window the last known shape stays and its kind is returned.
    if (VxMainWindow *window = text ? relatedMainWindow(this) : nullptr)
        m_shapeInfo = text->selectedShapeInfo(window);
    return textKindOf(m_shapeInfo);
}

void VxSldPlumeSuperTextBoxTaskPane::notifySelectedShapeInfo(const VPlumeShapeInfo &shape, bool)
{
    // The shape is captured by value, as the caller's reference may be gone by then. With this as
    // context, Qt drops the call if the pane is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, shape] { followShape(shape); }, Qt::QueuedConnection);
}

void VxSldPlumeSuperTextBoxTaskPane::followShape(const VPlumeShapeInfo &shape)
{
    if (!isVisible())
        return;
    // The flag alone is no reason to tell the page.
    m_shapeInfo.isSelected = shape.isSelected;
    const QString text = selectedShapeText();
    if (m_shapeInfo == shape && m_lastText == text)
        return;
    // Stored before the page is told, so a repeated notice for the same shape and text stops at
    // the comparison above.
    m_shapeInfo = shape;
    m_lastText = text;
    const TextKind kind = textKindOf(shape);
    notifyTabInfoChange(kind, kind);
}

QString VxSldPlumeSuperTextBoxTaskPane::selectedShapeText() const
{
    IVPlumeTextService *service = getPlumeTextService();
    const IVSelection *selection = service ? service->selection(relatedMainWindow(this)) : nullptr;
    QString text;
    // Only shape 1 is compared; with nothing selected the text is empty.
    if (selection && selection->shapeCount() > 0)
        shapePlainText(selection->shape(1), text, false);
    return text;
}

void VxSldPlumeSuperTextBoxTaskPane::notifyTabInfoChange(TextKind pageType, TextKind selectTab)
{
    if (const int viewType = queryViewType(); viewType != m_viewType)
        pushViewType(viewType);
    push("notifyTabInfoChange", {{"pageType", int(pageType)}, {"selectTab", int(selectTab)}});
    if (auto *api = qobject_cast<VxSldTpPlumeTextJsApi *>(jsApi()))
        api->updateData();
}

void VxSldPlumeSuperTextBoxTaskPane::onWebScriptReady()
{
    // Sent without comparison, since a freshly loaded page has not been told any view type.
    pushViewType(queryViewType());
}

int VxSldPlumeSuperTextBoxTaskPane::queryViewType() const
{
    const auto *window = nearestAncestor<VxMainWindow>(this);
    const IVDocument *document = window ? window->activeDocument() : nullptr;
    const IVView *view = document ? document->activeView() : nullptr;
    // Zero stands for no window, document or view, and is also the initial m_viewType.
    return view ? int(view->viewType()) : 0;
}

void VxSldPlumeSuperTextBoxTaskPane::pushViewType(int viewType)
{
    m_viewType = viewType;
    push("notifyViewTypeChange", {{"currentViewType", viewType}});
}

VxTpPlumeTextJsApi *VxSldPlumeSuperTextBoxTaskPane::createTextJsApi()
{
    auto *api = new VxSldTpPlumeTextJsApi(container(), this);
    connect(api, &VxSldTpPlumeTextJsApi::webScriptReady, this,
            &VxSldPlumeSuperTextBoxTaskPane::onWebScriptReady);
    return api;
}
