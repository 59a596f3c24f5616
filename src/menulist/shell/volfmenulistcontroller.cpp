/*
 * Connects the rows, sections and installers of the menu lists with the managers that keep their
 * data. Rows are made here and wired later; their signals come back to slots that find the row by
 * sender(), apply or record its font and announce the use. Installer changes go first to the
 * registered handles and then out as signals. Section states live in one map, which is loaded
 * before any section registers and written back on each toggle and at destruction. Work that needs
 * the host's account or font services is queued from the constructor.
 */
#include "menulist/shell/volfmenulistcontroller.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/hostobjects.h"
#include "foundation/perapplication.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"
#include "foundation/storewrites.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/data/volfpinfontmgr.h"
#include "menulist/kit/rows/volfgallerymodelthemeitem.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/shell/fontinstallers.h"
#include "menulist/shell/menulistdocuments.h"
#include "menulist/shell/rowhover.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulisthandle.h"
#include "recent/volfrecentfontmgr.h"

#include <QJsonObject>
#include <QScopedValueRollback>

#include <optional>

using Controller = VOlfMenuListController;
using Row = VOlfGalleryModelItem;

namespace {

constexpr char kIconFolder[] = ":/icons/16x16/v2";

// Null when there is no application object or it has no skin; callers test for that, the
// destructor among them.
VAppSkin *hostSkin()
{
    return VApplication::instance() ? VApplication::instance()->skin() : nullptr;
}

// The application's name is part of this key and the next, so each host application keeps its own
// state. A changed key would leave the stored state unread.
QString expandStateKey()
{
    return QStringLiteral("ViewExpandState/%1").arg(vrt::appName());
}

QString fontSetBtnKey()
{
    return pluginCacheKeyPrefix() + QStringLiteral("FontSetBtnCheck/%1").arg(vrt::appName());
}

} // namespace

Controller *Controller::instance()
{
    return perApplicationInstance(&createInstance);
}

// A static member, since the constructor is private and perApplicationInstance needs a function
// that it can call.
Controller *Controller::createInstance()
{
    return new Controller;
}

// The helpers receive the controller while it is still being built, after the managers exist. On
// destruction the helpers go first, in reverse order of declaration, and the managers follow as
// children of the QObject base.
Controller::VOlfMenuListController()
    : m_pinFontMgr(new VOlfPinFontMgr(this))
    , m_recentFontMgr(new VOlfRecentFontMgr(this))
    , m_onlineFontMgr(new VOlfOnlineFontMgr(this))
    , m_fontsSetMgr(new VOlfFontsSetMgr(this))
    , m_aiRecommendMgr(new VOlfAiRecommendOnlineFontMgr(this))
    , m_configRequester(new VOlfConfigRequester(this))
    , m_documents(std::make_unique<MenuListDocuments>(*this))
    , m_installers(std::make_unique<FontInstallers>(*this))
    , m_hover(std::make_unique<RowHover>())
{
    connect(m_configRequester, &VOlfConfigRequester::sigBasePanelIconTypeChanged, this,
            &Controller::sigBasePanelIconTypeChanged);
    connect(m_configRequester, &VOlfConfigRequester::sigFontSetsPanelIconTypeChanged, this,
            &Controller::sigFontSetsPanelIconTypeChanged);
    connect(m_pinFontMgr, &VOlfPinFontMgr::sigPinFontChanged, this, &Controller::updateRowPins);
    // Needed before a section registers, since registerComponentView reads its state from the map.
    loadState();
    registerSkinResources();
    // Both queued calls run from the event loop, when construction is over and the controller is
    // complete. They run in this order.
    QMetaObject::invokeMethod(this, &Controller::observeAccount, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &Controller::connectToHost, Qt::QueuedConnection);
    m_installers->addNotifier();
    // Comes ahead of the queued connectToHost, whose migration looks names up in the index of
    // local fonts.
    refreshLocalFonts();
    // Qt calls slots in the order of their connection, so whoever connects to sigFontInstalled
    // later finds the AI recommendations already without the font.
    connect(this, &Controller::sigFontInstalled, this, &Controller::dropFromAiRecommendations);
}

Controller::~VOlfMenuListController()
{
    // Toggles are saved as they happen, but a theme section that closed itself is only in the map;
    // this keeps that state too.
    saveExpandState();
    saveFontSetBtnState();
    VSkinResourceLoader *loader = hostSkin() ? hostSkin()->getResourceLoader() : nullptr;
    // The folder is missing when there was no skin or loader at construction, hence the test.
    if (loader && loader->hasResourcePath(kIconFolder, VSkinResourceLoader::IconResource))
        loader->removeResourcePath(kIconFolder, VSkinResourceLoader::IconResource);
}

void Controller::registerSkinResources()
{
    VAppSkin *skin = hostSkin();
    if (!skin)
        return;
    if (VSkinResourceLoader *loader = skin->getResourceLoader())
        loader->addResourcePath(kIconFolder, VSkinResourceLoader::IconResource);
    // The theme package is added now and again after each change of skin, while the icon folder is
    // added once.
    const auto addTheme = [] {
        addSkinSubPackage(kModuleName,
                          vrt::dirs::pluginResourceDirPath(addonAddress()) + "/mui/default/theme", {});
    };
    addTheme();
    connect(skin, &VAppSkin::skinChanged, this, addTheme);
}

// The observers are given as slot names in text. Renaming onLoginInfoChanged, or taking it out of
// the slots, would still compile but break the call at run time.
void Controller::observeAccount()
{
    if (IVPlumeAccount *account = hostAccount()) {
        account->addObserver(m_recentFontMgr, SLOT(onLoginInfoChanged()));
        account->addObserver(this, SLOT(onLoginInfoChanged()));
    }
}

void Controller::connectToHost()
{
    // Without the font controller only these two links are left out; migration and the recent
    // fonts still work.
    if (const VOlFontController *fonts = VOlFontController::instance()) {
        FontInstallers *installers = m_installers.get();
        connect(fonts, &VOlFontController::sigFontInstalled, installers,
                &FontInstallers::onHostFontInstalled);
        connect(fonts, &VOlFontController::sigBeforeFontUnstalled, installers,
                &FontInstallers::onHostFontBeforeUninstalled);
    }
    // Done before the connection below, so the host's older fonts are in the list before newly
    // used ones arrive.
    migrateRecentFont();
    connect(VxRecentFontManager::instance(), &VxRecentFontManager::recentFontAdd, this,
            [this](const QString &name) {
                // onItemApply has named this font because it records the use itself right after.
                // Reports of other fonts go on to the list.
                if (name == m_useRecordedByList)
                    return;
                // The host reports a bare name, while the list keeps whole records; a name that
                // the font map lacks is dropped.
                const QMap<QString, PlumeFont> fonts = queryFontMap();
                if (fonts.contains(name))
                    m_recentFontMgr->addRecentFont(fonts.value(name));
            });
}

// Copies the host's recent fonts into the list's own, once for each application.
void Controller::migrateRecentFont()
{
    const QString key = pluginCacheKeyPrefix() + QStringLiteral("MigrateRecentFont/%1").arg(vrt::appName());
    if (vrt::vcc::flushRead(key, false).toBool())
        return;
    // The mark is set before the copying, so a migration that is broken off is not repeated.
    vrt::vcc::flushWrite(key, true);

    // Oldest first, since each one goes to the front of a list that keeps only a few.
    const QStringList names = VxRecentFontManager::instance()->recentFontNames();
    const FontsByName &installed = m_installers->localFonts();
    // With the host's names A, B, C, newest first, the calls add C, B, A, which leaves A in front.
    // Names that are not installed are passed over.
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        if (const PlumeFont *font = installed.find(*name))
            m_recentFontMgr->addRecentFont(*font);
    }
}

// A section without a stored entry gets none here. That absence has a meaning:
// registerComponentView takes it as open, and onMenuListDisplayed as a theme section still free to
// close itself.
void Controller::loadState()
{
    const QJsonObject stored = readCacheJson(expandStateKey());
    for (auto entry = stored.begin(); entry != stored.end(); ++entry)
        m_expandState.insert(entry.key(), entry.value().toBool());
    // With nothing stored, the side panel starts open exactly when the online font view is
    // disabled.
    m_fontSetBtnChecked =
        vrt::vcc::flushRead(fontSetBtnKey(), !menulistconfig::isEnableOnlineFontView()).toBool();
}

// Writes the whole map, so states that were changed without a save of their own go along with the
// next toggle.
void Controller::saveExpandState() const
{
    QJsonObject stored;
    for (auto entry = m_expandState.begin(); entry != m_expandState.end(); ++entry)
        stored.insert(entry.key(), entry.value());
    writeCacheJson(expandStateKey(), stored);
}

void Controller::saveFontSetBtnState() const
{
    vrt::vcc::flushWrite(fontSetBtnKey(), m_fontSetBtnChecked);
}

TypeIcon Controller::basePanelIconType() const
{
    return m_configRequester->basePanelIconType();
}

TypeIcon Controller::fontSetsPanelIconType() const
{
    return m_configRequester->fontSetsPanelIconType();
}

void Controller::requestServerConfig()
{
    m_configRequester->requestPanelIconConfig();
}

void Controller::setFontSetBtnChecked(bool checked)
{
    // The new state is in place before the signal, so a listener that sets the same value again
    // returns here and the signal does not go round in circles.
    if (std::exchange(m_fontSetBtnChecked, checked) == checked)
        return;
    emit sigFontSetBtnClick(checked);
    saveFontSetBtnState();
}

void Controller::scrollToFontSetByTag(const QString &tag)
{
    emit sigScrollToFontSetByTag(tag);
}

// The list holds guarded pointers: a handle deleted without being unregistered turns null, and
// loops over the list must test for that.
void Controller::registerHandle(VOlfMenuListHandle *handle)
{
    m_handles.append(handle);
}

void Controller::unregisterHandle(VOlfMenuListHandle *handle)
{
    m_handles.removeAll(handle);
}

void Controller::registerComponentView(VOlfComponentView *section)
{
    // Restored before the connections below are made, so that restoring cannot be taken for a
    // toggle by the user and stored. A name without an entry starts open.
    section->setExpanded(m_expandState.value(section->name(), true), true);
    // The section is the context, so the connection ends with it. Every section hears of every
    // change and picks out its own name.
    connect(this, &Controller::sigViewExpandChanged, section, [section](const QString &name, bool expanded) {
        if (name != section->name())
            return;
        section->setExpanded(expanded, false);
        section->updateSize();
    });
    connect(section, &VOlfComponentView::sigExpand, this,
            [this, section] { onSectionToggled(section->name(), true); });
    connect(section, &VOlfComponentView::sigCollapse, this,
            [this, section] { onSectionToggled(section->name(), false); });
}

// The map comes first, so that a section registered while the signal runs already gets the new
// state. The signal also reaches the section that was toggled, along with those of the same name
// in other lists.
void Controller::onSectionToggled(const QString &name, bool expanded)
{
    m_expandState.insert(name, expanded);
    emit sigViewExpandChanged(name, expanded);
    saveExpandState();
}

void Controller::classifyCurrentDocument()
{
    m_documents->classifyCurrentDocument();
}

QString Controller::documentClassification(quint64 documentKey) const
{
    return m_documents->documentClassification(documentKey);
}

// Must run as a slot, because the theme fonts are updated for the drop-down that sender() gives.
void Controller::onMenuListDisplayed()
{
    m_documents->updateThemeFonts(sender());
    if (menulistconfig::isEnableOnlineFontView())
        m_onlineFontMgr->refreshPreciseRecommend();

    // The theme fonts make room once it is plain that the user has no use for them.
    ++m_themeDisplayCount;
    // With a limit of 3, displays one to three change nothing and the fourth closes the section.
    // Any entry for the section, open or closed, prevents this, as does a theme font used since
    // the controller was made. The count too starts at 0 with each controller.
    if (m_themeFontUsed || m_expandState.contains(sectionname::kTheme)
        || m_themeDisplayCount <= menulistconfig::autoCollapseThemeFontOnDisplayCount())
        return;
    // This entry also keeps the section from closing itself again after the user reopens it. It is
    // not saved here, but with the next toggle or by the destructor.
    m_expandState.insert(sectionname::kTheme, false);
    emit sigViewExpandChanged(sectionname::kTheme, false);
}

int Controller::pinnedFontCount() const
{
    return m_pinFontMgr->pinnedFonts().size();
}

bool Controller::isPinListFull() const
{
    return m_pinFontMgr->isFull();
}

FontRowHandle *Controller::handleOf(const QObject *object) const
{
    return VOlfMenuListHandle::findHandle(object);
}

Row *Controller::createGalleryModelItem(VGalleryAbstractModel *model, const PlumeFont &font)
{
    auto *row = new Row(model, font);
    // The current controller is found without the application's registry, which each of ten thousand rows
    // would otherwise ask on its first hover.
    row->setWiring([](Row *used) {
        // With no current controller, or one of another class, the cast gives null and the row
        // stays unwired.
        if (auto *controller = dynamic_cast<Controller *>(FontRowController::current()))
            controller->wireRow(used);
    });

    // One call for all the rows that are made in this turn.
    if (m_rowsAwaitingPins.isEmpty())
        QMetaObject::invokeMethod(this, &Controller::setNewRowPins, Qt::QueuedConnection);
    // Must follow the test above, which finds the list empty only for the first row of a batch. If
    // 300 rows are made in one turn, the first posts the call and the other 299 just join the
    // list.
    m_rowsAwaitingPins.append(row);
    return row;
}

void Controller::wireRow(Row *row)
{
    connect(row, &Row::sigUsed, this, &Controller::onItemUsed);
    connect(row, &Row::sigApply, this, &Controller::onItemApply);
    m_hover->wireHover(row);
    m_hover->wireToolTip(row);
    connect(row, &Row::sigPinBtnClick, this, &Controller::onItemPinClicked);
}

// Runs queued after a batch of new rows, or directly for a caller that needs the buttons at once.
// The queued call then finds an empty list and changes nothing.
void Controller::setNewRowPins()
{
    // Rows deleted since the last batch are dropped here, or the list would grow with every refill
    // of a model.
    m_pinnableRows.removeAll(nullptr);
    // The batch is taken out before the loop, so a row made meanwhile starts a new batch with a
    // call of its own.
    for (Row *row : std::exchange(m_rowsAwaitingPins, {})) {
        // A row may have been deleted or made NeverPinnable between its making and this turn. Such
        // rows also stay out of m_pinnableRows, and so out of later updates.
        if (!row || row->pinState() == Row::NeverPinnable)
            continue;
        row->setPinState(m_pinFontMgr->isPinned(*row->fontData()) ? Row::Pinned : Row::Unpinned);
        m_pinnableRows.append(row);
    }
}

// Rows are matched by font name, so every pinnable row of the font follows, in whichever list it
// is. Rows in the NoPinButton state are left as they are.
void Controller::updateRowPins(const PlumeFont &font, bool pinned)
{
    for (Row *row : qAsConst(m_pinnableRows)) {
        if (row && row->fontData()->name == font.name && row->pinState() != Row::NoPinButton)
            row->setPinState(pinned ? Row::Pinned : Row::Unpinned);
    }
}

// The row's font has only a name; role and script say what a click applies. Its signals are
// connected at once, and it gets neither tooltips nor a pin button from here.
VOlfGalleryModelThemeItem *Controller::createThemeItem(VGalleryAbstractModel *model, const QString &name,
                                                       int role, int script)
{
    PlumeFont font;
    font.name = name;
    auto *row = new VOlfGalleryModelThemeItem(model, font, role, script);
    connect(row, &Row::sigClick, this, &Controller::onThemeItemClicked);
    m_hover->wireHover(row);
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
    // A local font counts as installed without asking the service.
    if (font.type == PlumeFont::Local || isFontInstalledInService(font.name))
        return font;
    const VOlfPlumeFontInstaller *installer = row.installer();
    const QString installedName = installer ? installer->font().name : QString();
    if (installedName.isEmpty() || !isFontInstalledInService(installedName))
        return std::nullopt;
    // Only the name is replaced. A row listed as "Foo Pro" whose installer put "Foo" on the
    // machine gives its own record under the name "Foo".
    font.name = installedName;
    return font;
}

// The pinned and the theme fonts stay where they are, so their uses are not recent ones.
bool isInFixedSection(const Row *row)
{
    // A row outside any section, such as one in a completion list, is not in a fixed one, so its
    // use counts as recent.
    const auto *section = nearestAncestor<FontRowSection>(row);
    return section && (section->name() == sectionname::kPin || section->name() == sectionname::kTheme);
}

} // namespace

Row *Controller::senderRow() const
{
    return qobject_cast<Row *>(sender());
}

// Records a use without applying the font. The handle and the signal get the font under the host's
// name, the recent list gets the row's own record.
void Controller::onItemUsed()
{
    const Row *row = senderRow();
    VOlfMenuListHandle *handle = VOlfMenuListHandle::findHandle(row);
    if (!handle)
        return;
    const std::optional<PlumeFont> font = installedFontOf(*row);
    if (!font)
        return;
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
    // A theme font is applied by role and script, not by name, and its use is not added to the
    // recent fonts here.
    handle->useThemeFont(row->themeRole(), row->themeScript());
    emit sigFontUsed(*row->fontData());
    // From now on onMenuListDisplayed will not close the theme section by itself.
    m_themeFontUsed = true;
}

void Controller::onItemApply()
{
    Row *row = senderRow();
    // Empty without a row, or when the host has the font under neither name; nothing is applied or
    // recorded then.
    const std::optional<PlumeFont> font = row ? installedFontOf(*row) : std::nullopt;
    if (!font)
        return;
    // The records of the use wait until the window shows the text in its new font.
    storewrites::holdUntilPainted(relatedMainWindow(row));
    VOlFontApplyParams params;
    params.applyAction = VOlFontApplyParams::ApplyToSelection;
    params.fontName = font->name;
    {
        // The host tells of the use as it applies the font, and the list records it with the row's own
        // record at once after: recording the host's first would be a second synced write of the list.
        const bool recordedByList = !isInFixedSection(row) && font->name == row->fontData()->name;
        // Holds the name only while the host applies the font, and the old value returns at the
        // end of the block. The host's report from inside that call is dropped by the handler in
        // connectToHost. When the installed name differs from the row's, an empty name is set and
        // the report goes through.
        const QScopedValueRollback<QString> recording(m_useRecordedByList,
                                                      recordedByList ? font->name : QString());
        applyResourceWithoutResult(fontApplyCommon(row), params.toVariantMap());
    }
    addToRecentUnlessFixedSection(row);
    if (VxApplication *application = VxApplication::instance())
        application->refresh();
}

// The button's state is not set here. It changes when the pin manager emits sigPinFontChanged,
// which updateRowPins passes on to all rows of the font.
void Controller::onItemPinClicked(bool pin)
{
    const Row *row = senderRow();
    if (row && pin)
        m_pinFontMgr->pinFont(*row->fontData());
    else if (row)
        m_pinFontMgr->unpinFont(*row->fontData());
}

void Controller::addToRecentUnlessFixedSection(const Row *row)
{
    if (!isInFixedSection(row))
        m_recentFontMgr->addRecentFont(*row->fontData());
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
    // A copy, so the handles and all the signals below speak of the same font even if the
    // installer's own changes meanwhile.
    const PlumeFont font = installer->font();
    // The loop runs over a copy of the list, so a handle may register or unregister others while
    // it is told. One that is deleted meanwhile turns null in the copy as well.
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
    // Taken out before the signal, so that listeners who read the online fonts no longer find this
    // one.
    if (menulistconfig::isEnableOnlineFontView())
        m_onlineFontMgr->removeFont(font);
    emit sigFontInstalled(font);
    m_installers->addToHostRecord(font);
}

// The signal comes last, when the font is removed and the refresh has been called, so that
// listeners do not read the earlier list.
void Controller::dropFromAiRecommendations(const PlumeFont &font)
{
    m_aiRecommendMgr->removeFont(font.name);
    m_aiRecommendMgr->refreshFonts();
    emit sigAiRecommendFontsUpdated();
}

VOlfPlumeFontInstaller *Controller::fontInstaller(const PlumeFont &font)
{
    return m_installers->fontInstaller(font);
}

void Controller::refreshLocalFonts()
{
    m_installers->refreshLocalFonts();
}

// The reference leads to the installers' own index and is not a snapshot; after refreshLocalFonts
// its contents may be different.
const FontsByName &Controller::localFonts() const
{
    return m_installers->localFonts();
}

FontSequence Controller::localFontsInOrder() const
{
    return m_installers->localFontsInOrder();
}
