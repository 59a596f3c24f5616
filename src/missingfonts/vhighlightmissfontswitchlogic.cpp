/*
 * Keeps the highlight of missing fonts in step with a stored switch and with the listeners
 * registered for each main window. Every trigger ends in apply: a changed switch, a listener
 * turned on or off, a new sub-window, an activated document. apply reads the switch afresh,
 * decides window by window, and passes the result down through applyMissFontHighlight to the text
 * properties of each view. Listeners are held as plain pointers, so a connecter registers in its
 * constructor and must unregister in its destructor.
 */
#include "missingfonts/vhighlightmissfontswitchlogic.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "foundation/perapplication.h"
#include "foundation/settings.h"

#include <QMdiSubWindow>

namespace {

const char kSettingsGroup[] = "glyphora";
const char kSwitchKey[] = "HighLightMissFontSwitch";

constexpr int kNumberKind = 20;
constexpr IVTextProperties::Template kHighlight{IVTextProperties::MissFontHighlight, kNumberKind, 0};
constexpr IVTextProperties::Template kHighlightColor{IVTextProperties::MissFontHighlightColor, kNumberKind,
                                                     65535};
constexpr int kHighlightOn = -1;
constexpr int kHighlightOff = 1;
constexpr int kTint = 0xCEF7FF;

void highlightDocument(bool on, IVDocument *document)
{
    // The test in the loop condition makes a null document a no-op. A view without text properties
    // is skipped and the rest still get theirs.
    for (int index = 0; document && index < document->viewCount(); ++index) {
        IVView *view = document->view(index);
        IVTextProperties *properties = view ? view->textProperties() : nullptr;
        if (!properties)
            continue;
        // Written whether the highlight goes on or off, and ahead of the switch, so the tint is in
        // place by the time the highlight is on.
        properties->setTextProperty(kHighlightColor, kTint);
        properties->setTextProperty(kHighlight, on ? kHighlightOn : kHighlightOff);
    }
}

} // namespace

void applyMissFontHighlight(bool on, VxMainWindow *window)
{
    if (!window)
        return;
    for (const VxView *view : window->views())
        highlightDocument(on, view->document());
    // Refreshes once, after all views have their new properties.
    if (VxApplication *application = VxApplication::instance())
        application->refresh();
}

VHighLightMissFontSwitchConnecter::VHighLightMissFontSwitchConnecter(VxMainWindow *target) : m_target(target)
{
    if (VHighLightMissFontSwitchLogic *logic = VHighLightMissFontSwitchLogic::instance())
        logic->addListener(this);
}

VHighLightMissFontSwitchConnecter::~VHighLightMissFontSwitchConnecter()
{
    // At quit the logic may have gone before the windows.
    if (VHighLightMissFontSwitchLogic *logic =
            existingPerApplicationInstance<VHighLightMissFontSwitchLogic>())
        logic->removeListener(this);
}

void VHighLightMissFontSwitchConnecter::setEnabled(bool enabled)
{
    VHighLightMissFontSwitchLogic *logic = VHighLightMissFontSwitchLogic::instance();
    // The exchange stores the new flag before apply runs, which matters because apply reads it
    // back through isEnabled(). Going from false to true applies; setting true again does nothing.
    if (std::exchange(m_enabled, enabled) != enabled && logic)
        logic->apply();
}

VxMainWindow *VHighLightMissFontSwitchConnecter::target() const
{
    return m_target;
}

VHighLightMissFontSwitchLogic *VHighLightMissFontSwitchLogic::instance()
{
    return perApplicationInstance<VHighLightMissFontSwitchLogic>(
        +[] { return new VHighLightMissFontSwitchLogic; });
}

VHighLightMissFontSwitchLogic::VHighLightMissFontSwitchLogic()
{
    // Queued connections copy their arguments through the meta-type system, and Qt drops a queued
    // call whose argument type is unregistered. Both pointer types are therefore registered before
    // the connections are used.
    qRegisterMetaType<VxMainWindow *>();
    qRegisterMetaType<QMdiSubWindow *>();
    const VxApplication *application = VxApplication::instance();
    if (!application)
        return;
    connect(application, &VxApplication::mainWindowAdded, this,
            &VHighLightMissFontSwitchLogic::onMainWindowAdded, Qt::QueuedConnection);
    connect(application, &VxApplication::documentActivated, this,
            &VHighLightMissFontSwitchLogic::onDocumentActivated, Qt::QueuedConnection);
}

bool VHighLightMissFontSwitchLogic::readSwitch() const
{
    // A switch that was never stored counts as off.
    return commonPluginSettingValue(kSettingsGroup, kSwitchKey, false).toBool();
}

void VHighLightMissFontSwitchLogic::setSwitch(bool on)
{
    // Stored first, because apply takes the value from the settings and not from the argument.
    setCommonPluginSettingValue(kSettingsGroup, kSwitchKey, on);
    apply();
}

void VHighLightMissFontSwitchLogic::addListener(VHighLightMissFontSwitchConnecter *listener)
{
    // A listener is kept once however often it is added. Adding applies nothing, as a new
    // connecter starts disabled and would not change the outcome.
    if (!m_listeners.contains(listener))
        m_listeners << listener;
}

void VHighLightMissFontSwitchLogic::removeListener(VHighLightMissFontSwitchConnecter *listener)
{
    m_listeners.removeAll(listener);
}

void VHighLightMissFontSwitchLogic::apply()
{
    const VxApplication *application = VxApplication::instance();
    if (!application || !isWriterApp())
        return;
    const bool switchedOn = readSwitch();
    for (VMainWindow *anyWindow : application->getMainWindows()) {
        auto *window = qobject_cast<VxMainWindow *>(anyWindow);
        // One enabled listener for the window is enough. With the switch on, a window that has
        // none is actively switched off, not left as it was.
        const bool wanted =
            std::any_of(m_listeners.cbegin(), m_listeners.cend(), [window](const auto *listener) {
                return listener->isEnabled() && listener->target() == window;
            });
        // The cast above may give null, and a listener whose window is gone has a null target too,
        // so the two can match; applyMissFontHighlight ignores a null window.
        applyMissFontHighlight(switchedOn && wanted, window);
    }
}

void VHighLightMissFontSwitchLogic::onSubWindowAdded(QMdiSubWindow *)
{
    apply();
}

void VHighLightMissFontSwitchLogic::onMainWindowAdded(VxMainWindow *window)
{
    // The call is queued, so the window may be gone again.
    const VxApplication *application = VxApplication::instance();
    // Looks the pointer up by value and does not dereference it until it is known to be in the
    // list, so mdiArea() has to stay behind contains().
    if (!application || !application->getMainWindows().contains(window) || !window->mdiArea())
        return;
    connect(window->mdiArea(), &VxMdiArea::subWindowAdded, this,
            &VHighLightMissFontSwitchLogic::onSubWindowAdded, Qt::QueuedConnection);
}

void VHighLightMissFontSwitchLogic::onDocumentActivated(const QString &)
{
    apply();
}
