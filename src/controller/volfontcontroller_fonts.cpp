/*
 * Looks up and stores font records, and installs, applies and removes fonts. Record calls go
 * straight to m_fontDataMgr, while the font actions are packed into VOlFontApplyParams and sent
 * through applyResourceWithoutResult with the parameters from fontApplyCommon. A successful
 * install also updates the highlight and the list of missing fonts. The matching clean-up after a
 * removal is in notifyPrivateFontRemoved, which uninstallFont does not call itself.
 */
#include "controller/volfontcontroller.h"

#include "controller/fontapply.h"
#include "controller/privatefontfolder.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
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

VOlFontFontData VOlFontController::getFontDataByName(const QString &name) const
{
    return m_fontDataMgr->getFontData(name);
}

VOlFontFontData VOlFontController::getFontDataById(qint64 id) const
{
    return m_fontDataMgr->getFontData(id);
}

qint64 VOlFontController::getFontID(const QString &name) const
{
    return m_fontDataMgr->getFontID(name);
}

void VOlFontController::addFontData(const QString &name, const VOlFontFontData &data)
{
    m_fontDataMgr->addOnlineFontDatas(name, data);
}

void VOlFontController::restoreFontData()
{
    m_fontDataMgr->restore();
}

void VOlFontController::updateFontDatas()
{
    m_fontDataMgr->updateDatas();
}

void VOlFontController::addFontInfo(const QString &name, qint64 id, bool vip, float price, bool business,
                                    const QString &family, const QString &weight)
{
    VOlFontFontData font;
    font.m_fontName = name;
    font.m_fontID = id;
    font.m_vipFont = vip;
    font.m_fontPrice = price;
    font.m_businessFont = business;
    font.m_fontFamily = family;
    font.m_fontWeight = weight;
    addFontData(name, font);
    updateFontDatas();
}

// A font the host already knows as online counts as installed: the call returns true without a
// signal or a new highlight. Any other name has to pass isSafeFontName before privateFontFilePath
// makes a path of it.
bool VOlFontController::installFont(const QString &name, const QString &path, bool notifyFontListRefresh)
{
    if (isHostOnlineFont(name))
        return true;
    if (!isSafeFontName(name))
        return false;

    VOlFontApplyParams params;
    params.applyAction = VOlFontApplyParams::Install;
    params.fontName = name;
    // A path that does not exist, an empty one included, is replaced by the font's place in the
    // private folder.
    params.fontFilePath = QFile::exists(path) ? path : privateFontFilePath(name);
    params.notifyFontListRefresh = notifyFontListRefresh;
    if (applyResourceWithoutResult(fontApplyCommon(), params.toVariantMap()) != kApplySucceeded)
        return false;

    emit sigFontInstalled(name);
    onSetFontHightLight(name, true);
    removeFromMissingFonts(name);
    return true;
}

void VOlFontController::applyFont(QObject *related, const QString &name, bool addRecentFont)
{
    const QVariantMap common = fontApplyCommon(related);

    VOlFontApplyParams apply;
    apply.applyAction = VOlFontApplyParams::ApplyToSelection;
    apply.fontName = name;
    apply.addRecentFont = addRecentFont;
    applyResourceWithoutResult(common, apply.toVariantMap());

    VOlFontApplyParams announce;
    announce.applyAction = VOlFontApplyParams::AnnounceInstalled;
    announce.installedFonts = QStringList{name};
    applyResourceWithoutResult(common, announce.toVariantMap());
}

// With the second menu list on, the font service is tried first and its success ends the call.
// Without the service, or when it fails, the Remove action is sent instead.
bool VOlFontController::uninstallFont(const QString &name)
{
    if (!isSafeFontName(name))
        return false;
    if (menulistconfig::isEnableMenuListV2() && removeThroughFontService(name))
        return true;

    VOlFontApplyParams params;
    params.applyAction = VOlFontApplyParams::Remove;
    params.fontName = name;
    return applyResourceWithoutResult(fontApplyCommon(), params.toVariantMap()) == kApplySucceeded;
}

void VOlFontController::notifyPrivateFontRemoved(const QString &name)
{
    // Sent while the record still exists, so that a listener can look the font up; fontUnInstalled
    // follows once record, highlight and recent entry are gone.
    emit sigBeforeFontUnstalled(name);
    m_fontDataMgr->removeOnlineFontDatas(name);
    onSetFontHightLight(name, false);
    VxRecentFontManager::instance()->removeRecentFont(name);
    emit fontUnInstalled(name);
}

QString VOlFontController::renewDownloadKey()
{
    // Id128 gives 32 hexadecimal digits without braces or dashes. The previous key is overwritten,
    // so it no longer matches m_downloadKey.
    m_downloadKey = QUuid::createUuid().toString(QUuid::Id128);
    return m_downloadKey;
}
