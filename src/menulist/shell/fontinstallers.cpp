/*
 * Turns reports of installed and removed fonts into changes of the local index and of one
 * installer for each font id. The reports come by two ways, the notifier registered with the font
 * service and the onHost methods, and both end in markInstalled or markUninstalled. These update
 * the index before they set the installer's state, so that whatever the installer's signal sets
 * off finds the index up to date.
 */
#include "menulist/shell/fontinstallers.h"

#include "controller/volfontcontroller.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <optional>

using Controller = VOlfMenuListController;

// Tells the application's controller what the host's font service installs and removes.
class VOlfPlumeFontNotifier : public IVPlumeFontNotifier
{
public:
    void onFontInstalled(const PlumeFont &font) override
    {
        if (FontInstallers *installers = currentInstallers())
            installers->markInstalled(font);
    }

    void onFontUninstalled(const PlumeFont &font) override
    {
        if (FontInstallers *installers = currentInstallers())
            installers->markUninstalled(font);
    }

private:
    static FontInstallers *currentInstallers()
    {
        // Looked up at each report, which is dropped when there is no controller or it holds no
        // installers.
        Controller *controller = Controller::instance();
        return controller ? controller->m_installers.get() : nullptr;
    }
};

namespace {

VOlFontFontDataMgr *hostFontDataMgr()
{
    const VOlFontController *controller = VOlFontController::instance();
    return controller ? controller->fontDataMgr() : nullptr;
}

// What the host's record tells of a font that was installed without the font service.
std::optional<PlumeFont> fontFromHostData(const QString &name)
{
    const VOlFontFontDataMgr *manager = hostFontDataMgr();
    const VOlFontFontData data = manager ? manager->getFontData(name) : VOlFontFontData();
    // A record without a positive id gives no font, and the callers then ignore the report.
    if (data.m_fontID <= 0)
        return std::nullopt;
    PlumeFont font;
    font.id = QString::number(data.m_fontID);
    font.name = name;
    // The two flags are joined, so a font that is both Vip and Business keeps both. Free is used
    // only when neither is set.
    const int paidKinds =
        (data.m_vipFont ? PlumeFont::Vip : 0) | (data.m_businessFont ? PlumeFont::Business : 0);
    font.type = paidKinds ? paidKinds : PlumeFont::Free;
    font.privilegeNames = data.m_privilegeNames;
    font.authorId = data.m_authorId;
    return font;
}

// The host's own comparison looks at the id and the name alone.
bool isSameRecord(const VOlFontFontData &a, const VOlFontFontData &b)
{
    // A field left out here would keep addToHostRecord from writing a record that differs in that
    // field alone.
    return a.m_fontID == b.m_fontID && a.m_fontName == b.m_fontName && a.m_vipFont == b.m_vipFont
           && a.m_businessFont == b.m_businessFont && a.m_fontPrice == b.m_fontPrice
           && a.m_fontWeight == b.m_fontWeight && a.m_fontFamily == b.m_fontFamily
           && a.m_privilegeNames == b.m_privilegeNames && a.m_md5 == b.m_md5 && a.m_policy == b.m_policy
           && a.m_authorId == b.m_authorId;
}

} // namespace

VOlFontFontData hostFontData(const PlumeFont &font, VOlFontFontData data)
{
    // An id that is not a number becomes 0. Fields that are not assigned here, such as m_md5 and
    // m_policy, stay as they were in the given record.
    data.m_fontID = font.id.toLongLong();
    data.m_fontName = font.name;
    data.m_privilegeNames = font.privilegeNames;
    data.setKindFlags(font.type);
    data.m_authorId = font.authorId;
    return data;
}

FontInstallers::FontInstallers(Controller &controller) : m_controller(controller) {}

FontInstallers::~FontInstallers()
{
    // The font service was given a bare pointer to the notifier, so it has to let go of it before
    // the object is destroyed.
    removeNotifier();
}

VOlfPlumeFontInstaller *FontInstallers::fontInstaller(const PlumeFont &font)
{
    // A new id gets a null entry, which is filled through the reference. Nothing may insert into
    // the hash while the reference is in use. A known id returns its first installer, whatever the
    // other fields of the font now say.
    VOlfPlumeFontInstaller *&installer = m_installers[font.id];
    if (!installer) {
        Controller *controller = &m_controller;
        installer = new VOlfPlumeFontInstaller(controller, font);
        const VOlfPlumeFontInstaller *changed = installer;
        connect(installer, &VOlfPlumeFontInstaller::sigInstalled, controller,
                [controller, changed] { controller->onInstallerInstalled(changed); });
        connect(installer, &VOlfPlumeFontInstaller::sigUninstalled, controller,
                [controller, changed] { controller->onInstallerUninstalled(changed); });
    }
    return installer;
}

void FontInstallers::refreshLocalFonts()
{
    m_index.start(queryFontList());
}

void FontInstallers::addNotifier()
{
    m_notifier = std::make_unique<VOlfPlumeFontNotifier>();
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        service->addNotifier(m_notifier.get());
}

void FontInstallers::removeNotifier()
{
    // Moving the pointer out makes a second call return early, while the local one keeps the
    // notifier alive until the service has removed it.
    const std::unique_ptr<IVPlumeFontNotifier> notifier = std::move(m_notifier);
    if (!notifier)
        return;
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        service->removeNotifier(notifier.get());
}

void FontInstallers::addToHostRecord(const PlumeFont &font)
{
    VOlFontFontDataMgr *manager = hostFontDataMgr();
    if (!manager)
        return;
    // The new record is built on the stored one, so the comparison finds only differences that the
    // font itself brings.
    const VOlFontFontData stored = manager->getFontData(font.name);
    const VOlFontFontData record = hostFontData(font, stored);
    // The font service writes the record as it installs; writing it again would cost a synced write.
    if (!isSameRecord(record, stored))
        manager->addOnlineFontDatas(font.name, record);
}

void FontInstallers::markInstalled(PlumeFont font)
{
    // A new installer thus starts as not installed, and setInstalled(true) below is a change that
    // it announces.
    font.isInstalled = false;
    m_index.byName().insert(font);
    m_index.catalogueById().insert(font.id, font);
    fontInstaller(font)->setInstalled(true);
}

void FontInstallers::markUninstalled(PlumeFont font)
{
    // True only if the name was in the index. A new installer then starts as installed and
    // announces the removal; for an unknown name it starts as not installed and has nothing to
    // announce.
    font.isInstalled = m_index.byName().remove(font.name);
    m_index.catalogueById().remove(font.id);
    fontInstaller(font)->setInstalled(false);
}

void FontInstallers::onHostFontInstalled(const QString &name)
{
    // The font service may have told of the same install before, with a fuller record.
    if (const std::optional<PlumeFont> font = fontFromHostData(name))
        markInstalled(m_index.catalogueById().value(font->id, *font));
}

void FontInstallers::onHostFontBeforeUninstalled(const QString &name)
{
    // The id comes from the host's record, so this has to run while that record can still be read.
    if (const std::optional<PlumeFont> font = fontFromHostData(name))
        markUninstalled(*font);
}
