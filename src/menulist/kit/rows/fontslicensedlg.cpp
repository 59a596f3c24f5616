#include "menulist/kit/rows/fontslicensedlg.h"

#include "foundation/addoninfo.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/hostservices.h"
#include "foundation/settings.h"
#include "foundation/usage/fontevents.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/fontrowsurroundings.h"

#include <QPointer>

namespace {

constexpr char kShownKey[] = "zedadedor/plugins/glyphora/v2/showFontsLicenseDlg";

QString pageNameOf(const QObject *source)
{
    if (const auto *page = nearestAncestor<FontRowSearchPage>(source))
        return page->pageName();
    const FontRowHandle *handle = fontRowHandleOf(source);
    return handle ? handle->pageName() : QString();
}

void reportNotice(const QObject *source, bool acknowledged)
{
    const QString pageName = pageNameOf(source);
    if (pageName.isEmpty())
        return;
    EventFields display{{"page_name", pageName}, {"module_name", "authorization_popup"}};
    EventFields click = display;
    display.insert({{"event_id", "16156"}, {"element_type", "module"}});
    click.insert({{"event_id", acknowledged ? "16158" : "16160"},
                  {"element_name", acknowledged ? "awareuse" : "close"},
                  {"element_type", "button"}});
    postFontEvent("plume_font_display", display, source, true, kPostAlways);
    reportFontClick(click, source);
}

} // namespace

bool showFontsLicenseDlg(QWidget *mainWindow, QObject *source)
{
    if (!mainWindow || !source || pluginSettingValue(kShownKey, false).toBool())
        return true;
    IVPlumeCoreLite *core = getPlumeCoreLite();
    if (!core)
        return true;

    const QPointer<QObject> guard(source);
    const int result = core->showDialogByName(mainWindow, kModuleName, "VOlfLicensePromptDialogProxy");
    if (result == IVPlumeCoreLite::NotShown)
        return !guard.isNull();
    setPluginSettingValue(kShownKey, true);
    if (!guard)
        return false;
    const bool acknowledged = result == IVPlumeCoreLite::Acknowledged;
    reportNotice(source, acknowledged);
    return acknowledged;
}
