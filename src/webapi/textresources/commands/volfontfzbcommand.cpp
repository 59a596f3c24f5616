/*
 * Backs the button beside a text box or a word art. It is enabled while the application core
 * exists and editing is not locked, and it opens a fixed-size floating panel whose address,
 * entrance and mode follow from m_fzType.
 */
#include "webapi/textresources/commands/volfontfzbcommand.h"

#include "foundation/host/documents/ivapplication.h"
#include "foundation/network/webpages.h"
#include "foundation/widgethelpers.h"
#include "webapi/textresources/commands/clonecommand.h"
#include "webapi/textresources/panes/vxplumetexttaskpane.h"

namespace {

constexpr QSize kPanelSize(444, 340);
// The top byte of a request for the info text.
constexpr quint32 kInfoTextRequest = 1;

} // namespace

void VOlFontFzbCommand::update()
{
    const IVApplication *core =
        VxApplication::instance() ? VxApplication::instance()->coreApplication() : nullptr;
    setEnabled(core && !core->isEditingLocked());
}

VCommand *VOlFontFzbCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommandAs<VOlFontFzbCommand>(*this, host, parent);
}

QWidget *VOlFontFzbCommand::createExtendedWidget(QWidget *parent)
{
    // The comparison is exact: "textbox" in lower case would count as word art here.
    const bool isTextBox = m_fzType == "TextBox";
    auto *panel = new VxPlumeTextTaskPane({}, parent);
    panel->setWidgetType(VxPlumeTextTaskPane::FloatingPanel);
    panel->init(smallWindowUrl(m_fzType), "glyphora_fz", true, nuolite::WithJsApi);
    panel->setVlmInfo(
        textResourceEntrance(m_fzType, "plume_float", isTextBox ? "style_tbox" : "style_wordart"));
    panel->setFixedSize(scaled(kPanelSize.width()), scaled(kPanelSize.height()));
    panel->setTextBox(isTextBox);
    return panel;
}

HRESULT VOlFontFzbCommand::infoText(quint32 request, BSTR *text)
{
    // The lower 24 bits are ignored: 0x01000005 >> 24 is 1 and gets the text, while 0x02000000
    // gives 2, so the call ends with E_NOTIMPL and *text untouched.
    if (request >> 24 != kInfoTextRequest)
        return E_NOTIMPL;
    *text = bstrFromString(m_infoText);
    return S_OK;
}
