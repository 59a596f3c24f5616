/*
 * Installs, applies and removes fonts by sending requests to the resource-apply service, and
 * creates the downloader manager and the download keys. Names are checked before installing and
 * removing.
 */
#include "controller/fontinstalls.h"

#include "controller/download/volfontdownloadermgr.h"
#include "controller/fontapply.h"
#include "controller/privatefontfolder.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/remoteswitches.h"

#include <QFile>
#include <QUuid>

namespace {

bool removeThroughFontService(const QString &name)
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    return service && SUCCEEDED(service->removeFontByName(name));
}

} // namespace

// The manager belongs to `parent`, which deletes it as a QObject child.
FontInstalls::FontInstalls(QObject *parent) : m_downloaderMgr(new VOlFontDownloaderMgr(parent)) {}

bool FontInstalls::install(const QString &name, const QString &path, bool notifyFontListRefresh)
{
    if (!isSafeFontName(name))
        return false;

    VOlFontApplyParams params;
    params.applyAction = VOlFontApplyParams::Install;
    params.fontName = name;
    // An empty or outdated path falls back to the font's usual place in the private folder.
    params.fontFilePath = QFile::exists(path) ? path : privateFontFilePath(name);
    params.notifyFontListRefresh = notifyFontListRefresh;
    return applyResourceWithoutResult(fontApplyCommon(), params.toVariantMap()) == kApplySucceeded;
}

void FontInstalls::apply(QObject *related, const QString &name, bool addRecentFont)
{
    const QVariantMap common = fontApplyCommon(related);

    VOlFontApplyParams apply;
    apply.applyAction = VOlFontApplyParams::ApplyToSelection;
    apply.fontName = name;
    apply.addRecentFont = addRecentFont;
    applyResourceWithoutResult(common, apply.toVariantMap());

    // A second request, sent whatever the first one returned; both go to the window of `related`.
    VOlFontApplyParams announce;
    announce.applyAction = VOlFontApplyParams::AnnounceInstalled;
    announce.installedFonts = QStringList{name};
    applyResourceWithoutResult(common, announce.toVariantMap());
}

bool FontInstalls::uninstall(const QString &name)
{
    if (!isSafeFontName(name))
        return false;
    // The font service is tried only when the switch is on. If it is missing or refuses, the
    // request below still gets its chance.
    if (menulistconfig::isEnableMenuListV2() && removeThroughFontService(name))
        return true;

    VOlFontApplyParams params;
    params.applyAction = VOlFontApplyParams::Remove;
    params.fontName = name;
    return applyResourceWithoutResult(fontApplyCommon(), params.toVariantMap()) == kApplySucceeded;
}

QString FontInstalls::renewDownloadKey()
{
    // Id128 gives 32 hex digits without braces or hyphens. Each call replaces the stored key.
    m_downloadKey = QUuid::createUuid().toString(QUuid::Id128);
    return m_downloadKey;
}
