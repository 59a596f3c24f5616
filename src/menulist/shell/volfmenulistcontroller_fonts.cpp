/*
 * Makes the menu list's font rows, answers their clicks and spreads news of installed and removed
 * fonts. News arrives from the font service through the notifier, or from the host by font name;
 * it updates the maps by name and id, and then the installer for that id announces the change to
 * handles and listeners. A click is first resolved to a name the host has installed, then used or
 * applied, and may be added to the recent fonts. The notifier has to be removed from the service
 * before it is destroyed, since the service is given a plain pointer.
 */
#include "menulist/shell/volfmenulistcontroller.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/remoteswitches.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/data/volfpinfontmgr.h"
#include "menulist/kit/rows/volfgallerymodelthemeitem.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulisthandle.h"
#include "recent/volfrecentfontmgr.h"

#include <optional>

using Controller = VOlfMenuListController;
using Row = VOlfGalleryModelItem;

// Tells the application's controller what the host's font service installs and removes.
class VOlfPlumeFontNotifier : public IVPlumeFontNotifier
{
public:
    void onFontInstalled(const PlumeFont &font) override
    {
        // The controller is looked up for each report, so one that arrives while there is none is
        // dropped.
        if (Controller *controller = Controller::instance())
            controller->markInstalled(font);
    }

    void onFontUninstalled(const PlumeFont &font) override
    {
        if (Controller *controller = Controller::instance())
            controller->markUninstalled(font);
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
    // An id of zero or below counts as no record, so callers leave their maps and installers
    // alone.
    if (data.m_fontID <= 0)
        return std::nullopt;
    PlumeFont font;
    font.id = QString::number(data.m_fontID);
    font.name = name;
    // The paid kinds are bits and can be combined: a font with both flags becomes Vip | Business.
    // Free is used only when neither flag is set.
    const int paidKinds =
        (data.m_vipFont ? PlumeFont::Vip : 0) | (data.m_businessFont ? PlumeFont::Business : 0);
    font.type = paidKinds ? paidKinds : PlumeFont::Free;
    font.privilegeNames = data.m_privilegeNames;
    font.authorId = data.m_authorId;
    return font;
}

} // namespace

Row *Controller::createGalleryModelItem(VGalleryAbstractModel *model, const PlumeFont &font)
{
    auto *row = new Row(model, font);
    // The callback looks the controller up when it runs instead of holding this one, so a row
    // wired after the controller is gone stays unconnected.
    row->setWiring([](Row *used) {
        if (Controller *controller = instance())
            controller->wireRow(used);
    });

    // One call for all the rows that are made in this turn.
    if (m_rowsAwaitingPins.isEmpty())
        QMetaObject::invokeMethod(this, &Controller::setNewRowPins, Qt::QueuedConnection);
    // The row is added after the emptiness test above. Added before it, the list would never be
    // empty and the pin call would never be queued.
    m_rowsAwaitingPins.append(row);
    return row;
}

void Controller::wireRow(Row *row)
{
    connect(row, &Row::sigUsed, this, &Controller::onItemUsed);
    connect(row, &Row::sigApply, this, &Controller::onItemApply);
    wireHover(row);
    connect(row, &Row::sigShowTooltip, this, &Controller::onItemShowTooltip);
    connect(row, &Row::sigHideTooltip, this, &Controller::onItemHideTooltip);
    connect(row, &Row::sigPinBtnClick, this, &Controller::onItemPinClicked);
}

void Controller::setNewRowPins()
{
    m_pinnableRows.removeAll(nullptr);
    // The list is emptied before the loop, so a row made from now on queues a new call. A row
    // deleted while it waited is null here and is skipped.
    for (Row *row : std::exchange(m_rowsAwaitingPins, {})) {
        if (!row || row->pinState() == Row::NeverPinnable)
            continue;
        row->setPinState(m_pinFontMgr->isPinned(*row->fontData()) ? Row::Pinned : Row::Unpinned);
        m_pinnableRows.append(row);
    }
}

void Controller::updateRowPins(const PlumeFont &font, bool pinned)
{
    // One font can have rows in several sections, so the loop goes on after a match. Rows without
    // a pin button are left as they are.
    for (Row *row : qAsConst(m_pinnableRows)) {
        if (row && row->fontData()->name == font.name && row->pinState() != Row::NoPinButton)
            row->setPinState(pinned ? Row::Pinned : Row::Unpinned);
    }
}

VOlfGalleryModelThemeItem *Controller::createThemeItem(VGalleryAbstractModel *model, const QString &name,
                                                       int role, int script)
{
    PlumeFont font;
    font.name = name;
    // A theme row carries only a name, with no id. It is connected here directly and does not join
    // the rows awaiting pins, and its click has a handler of its own.
    auto *row = new VOlfGalleryModelThemeItem(model, font, role, script);
    connect(row, &Row::sigClick, this, &Controller::onThemeItemClicked);
    wireHover(row);
    model->addElement(row);
    return row;
}

namespace {

// The row's font by the name under which the host has it. A catalogue may list a font that is installed
// again under another name; its installer, which all rows of the id share, keeps the name that was
// installed. Nothing when the host has neither name, for a name it lacks would be applied as missing.
std::optional<PlumeFont> installedFontOf(const Row &row)
{
    PlumeFont font = *row.fontData();
    // A local font is accepted without asking the service.
    if (font.type == PlumeFont::Local || isFontInstalledInService(font.name))
        return font;
    const VOlfPlumeFontInstaller *installer = row.installer();
    const QString installedName = installer ? installer->font().name : QString();
    if (installedName.isEmpty() || !isFontInstalledInService(installedName))
        return std::nullopt;
    // Only the copy is renamed. If the row says "A", the host lacks "A" and the installer holds
    // "B", which the host has, the result is the row's font with the name "B".
    font.name = installedName;
    return font;
}

} // namespace

Row *Controller::senderRow() const
{
    // Gives null when the slot was not called by a signal or the sender is not a font row.
    return qobject_cast<Row *>(sender());
}

void Controller::onItemUsed()
{
    const Row *row = senderRow();
    VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(row);
    if (!handle)
        return;
    const std::optional<PlumeFont> font = installedFontOf(*row);
    if (!font)
        return;
    // The host's list and the signal get the installed name, while the recent fonts below get the
    // row's own record, which may have the catalogue's name.
    handle->insertUsedFontIntoOldList(*font);
    emit sigFontUsed(*font);
    addToRecentUnlessFixedSection(row);
}

void Controller::onThemeItemClicked()
{
    const auto *row = qobject_cast<VOlfGalleryModelThemeItem *>(sender());
    VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(row);
    if (!handle)
        return;
    // The host's row is chosen by role and script, not by name, because headings and body may use
    // the same font.
    handle->useThemeFont(row->themeRole(), row->themeScript());
    emit sigFontUsed(*row->fontData());
    m_themeFontUsed = true;
}

void Controller::onItemApply()
{
    Row *row = senderRow();
    const std::optional<PlumeFont> font = row ? installedFontOf(*row) : std::nullopt;
    if (!font)
        return;
    VOlFontApplyParams params;
    params.applyAction = VOlFontApplyParams::ApplyToSelection;
    params.fontName = font->name;
    // Unlike onItemUsed, this applies the font to the selection through a command and does not
    // click the host's list. The outcome is not looked at, so the font enters the recent list
    // either way.
    applyResourceWithoutResult(fontApplyCommon(row), params.toVariantMap());
    addToRecentUnlessFixedSection(row);
    if (VxApplication *application = VxApplication::instance())
        application->refresh();
}

void Controller::onItemPinClicked(bool pin)
{
    // Only the pin manager is told here; the row's own pin state is not changed in this slot.
    const Row *row = senderRow();
    if (row && pin)
        m_pinFontMgr->pinFont(*row->fontData());
    else if (row)
        m_pinFontMgr->unpinFont(*row->fontData());
}

void Controller::addToRecentUnlessFixedSection(const Row *row)
{
    // A row outside any section has no name to compare, so its font is added to the recent list.
    const auto *section = nearestAncestor<FontRowSection>(row);
    if (section && (section->name() == sectionname::kPin || section->name() == sectionname::kTheme))
        return;
    m_recentFontMgr->addRecentFont(*row->fontData());
}

VOlfPlumeFontInstaller *Controller::fontInstaller(const PlumeFont &font)
{
    // There is one installer for each id. A new id gives a null entry that is filled below; for a
    // known id the existing installer is returned and the font passed in is not used.
    VOlfPlumeFontInstaller *&installer = m_installers[font.id];
    if (!installer) {
        installer = new VOlfPlumeFontInstaller(this, font);
        const VOlfPlumeFontInstaller *changed = installer;
        connect(installer, &VOlfPlumeFontInstaller::sigInstalled, this,
                [this, changed] { onInstallerInstalled(changed); });
        connect(installer, &VOlfPlumeFontInstaller::sigUninstalled, this,
                [this, changed] { onInstallerUninstalled(changed); });
    }
    return installer;
}

// Only the fields that both records have are written.
VOlFontFontData Controller::hostFontData(const PlumeFont &font, VOlFontFontData data)
{
    // Turns the id back from text to a number. Text that is not a number becomes 0, which
    // fontFromHostData reads as no record.
    data.m_fontID = font.id.toLongLong();
    data.m_fontName = font.name;
    data.m_privilegeNames = font.privilegeNames;
    data.setKindFlags(font.type);
    data.m_authorId = font.authorId;
    return data;
}

void Controller::onInstallerInstalled(const VOlfPlumeFontInstaller *installer)
{
    onInstallerChanged(installer, true);
}

void Controller::onInstallerUninstalled(const VOlfPlumeFontInstaller *installer)
{
    onInstallerChanged(installer, false);
}

void Controller::onInstallerChanged(const VOlfPlumeFontInstaller *installer, bool installed)
{
    const PlumeFont font = installer->font();
    // The loop runs over a copy, so a handle that registers or goes away meanwhile does not
    // disturb it. Handles come before the signals, so the host models are already changed when
    // listeners run.
    for (VOlfMenuListHandle *handle : QList(m_handles)) {
        if (handle && installed)
            handle->onFontInstalled(font);
        else if (handle)
            handle->onFontUninstalled(font);
    }
    if (!installed) {
        emit sigFontUnInstalled(font);
        return;
    }
    if (menulistconfig::isEnableOnlineFontView())
        m_onlineFontMgr->removeFont(font);
    emit sigFontInstalled(font);
    // The existing record is read first and passed in, so fields that hostFontData does not write
    // keep their values.
    if (VOlFontFontDataMgr *manager = hostFontDataMgr())
        manager->addOnlineFontDatas(font.name, hostFontData(font, manager->getFontData(font.name)));
}

void Controller::dropFromAiRecommendations(const PlumeFont &font)
{
    m_aiRecommendMgr->removeFont(font.name);
    m_aiRecommendMgr->refreshFonts();
    emit sigAiRecommendFontsUpdated();
}

void Controller::refreshLocalFonts()
{
    // The map by name takes the whole query result, catalogue fonts included. The map by id is
    // rebuilt from it without the local ones.
    m_localFonts = queryFontMap();
    m_catalogueFontsById.clear();
    for (const PlumeFont &font : qAsConst(m_localFonts)) {
        if (font.type != PlumeFont::Local)
            m_catalogueFontsById.insert(font.id, font);
    }
}

void Controller::addNotifier()
{
    m_notifier = std::make_unique<VOlfPlumeFontNotifier>();
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        service->addNotifier(m_notifier.get());
}

void Controller::removeNotifier()
{
    // The member is emptied first, so a second call returns at once. The local pointer keeps the
    // notifier alive until the service has let go of it.
    const std::unique_ptr<IVPlumeFontNotifier> notifier = std::move(m_notifier);
    if (!notifier)
        return;
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        service->removeNotifier(notifier.get());
}

// An installer announces only a change, so one that is made here starts from the state before.
void Controller::markInstalled(PlumeFont font)
{
    font.isInstalled = false;
    // Both maps are filled before the installer announces the change, so its listeners already
    // find the font there.
    m_localFonts.insert(font.name, font);
    m_catalogueFontsById.insert(font.id, font);
    fontInstaller(font)->setInstalled(true);
}

void Controller::markUninstalled(PlumeFont font)
{
    // The removal itself tells whether the font was known. For an unknown font it gives 0, so an
    // installer made here starts as not installed and has no change to announce.
    font.isInstalled = m_localFonts.remove(font.name) > 0;
    m_catalogueFontsById.remove(font.id);
    fontInstaller(font)->setInstalled(false);
}

void Controller::onHostFontInstalled(const QString &name)
{
    // The font service may have told of the same install before, with a fuller record.
    if (const std::optional<PlumeFont> font = fontFromHostData(name))
        markInstalled(m_catalogueFontsById.value(font->id, *font));
}

void Controller::onHostFontBeforeUninstalled(const QString &name)
{
    // The id comes from the host's record, so this has to run while that record still exists.
    // Without one, nothing is marked.
    if (const std::optional<PlumeFont> font = fontFromHostData(name))
        markUninstalled(*font);
}
