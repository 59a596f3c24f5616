/*
 * Shows the recent-font manager's merged list as rows and puts a cloud sync button into the
 * section's title bar. Data flows one way: the manager signals, and the rows or the button are
 * redone from what it reports. A click on the button only sends a request to the manager, and the
 * new look comes back through the manager's signal.
 */
#include "menulist/shell/list/recentsection.h"

#include "foundation/account.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/icons.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/kit/widgets/widgetlayout.h"
#include "menulist/shell/list/listusage.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "recent/volfrecentfontmgr.h"

using Recent = RecentSection;

namespace {

// The button itself carries the last reported state under this property; setSyncButtonState()
// writes it and the click handler reads it back.
constexpr char kSyncStateProperty[] = "bSyncEnable";
constexpr int kSyncButtonMaximumWidth = 180;

} // namespace

Recent::RecentSection(VOlfMenuListView &view, ListUsage &usage)
    : ListSection(view, sectionname::kRecent, VOlfMenuListView::tr("Recent Fonts"))
    , m_usage(usage)
{
    buildRecentSection();
}

void Recent::buildRecentSection()
{
    m_section->setTitleBarMargins(visualMargins(0, 0, 2, 0));
    VOlfButton *syncButton = createSyncButton();
    m_section->setTitleRightWidget(syncButton, false);
    // The login state is read once, here. Later changes of visibility come from the manager
    // through sigSyncBtnVisbleChanged.
    syncButton->setVisible(isLoggedIn());
    connect(m_view.controller()->recentFontMgr(), &VOlfRecentFontMgr::sigFontsChanged, this,
            &Recent::rebuildRecentSection);
    rebuildRecentSection();
}

VOlfButton *Recent::createSyncButton()
{
    auto *button = new VOlfButton(m_section);
    button->setProperty("qtspyName", "SyncButton");
    button->applyThemeClass("VOlfMenuListView_Recent_Sync_Btn");
    button->setSizeType(VLiteStyle::SmallSize);
    button->setTextAutoElide(true);
    button->setMaximumWidth(scaled(kSyncButtonMaximumWidth));
    button->setIconPosition(VLiteButton::IconBeforeText);
    button->setIconSize(VLiteStyle::dpiScaledSize(16, 16));
    button->setContentsMargins(VLiteStyle::dpiScaledMargins(4, 4, 4, 4));
    setPixelFont(button, 12);
    VOlfToolTipHook::install(button);

    using Manager = VOlfRecentFontMgr;
    Manager *manager = m_view.controller()->recentFontMgr();
    // Serves both the first answer and later changes. It captures the button alone, and the
    // connection below has the button as its context, so it ends with the button.
    const auto showState = [button](bool enabled) { setSyncButtonState(button, enabled); };
    manager->requestSyncSwitch(VContextBinder(button, showState));
    connect(manager, &Manager::sigSyncEnableChanged, button, showState);
    // Display and usage report hang on separate signals: a state that changes without a click
    // updates the button but is not counted as a click.
    connect(manager, &Manager::sigSyncEnableChangedByClick, this,
            [this](bool enabled) { m_usage.reportSyncSwitchClick(enabled); });
    connect(manager, &Manager::sigSyncBtnVisbleChanged, button, &QWidget::setVisible);
    // The button changes only when the manager reports the new state.
    connect(button, &VOlfButton::clicked, manager, [manager, button] {
        // Asks for the opposite of the state shown: with "Synced" on the button the property is
        // true and false is requested. Before the first answer the property is unset and reads as
        // false, so a click then asks to switch syncing on.
        manager->setSyncSwitch(!button->property(kSyncStateProperty).toBool(), {});
    });
    return button;
}

void Recent::setSyncButtonState(VOlfButton *button, bool enabled)
{
    button->setText(enabled ? VOlfMenuListView::tr("Synced") : VOlfMenuListView::tr("Enable Sync"));
    button->setIcon(tintedHostIcon(enabled ? "cloud_sync_vd" : "cloud_vd"));
    button->setToolTip(enabled ? VOlfMenuListView::tr("Already sync fonts recent record, click to stop.")
                               : VOlfMenuListView::tr("Click to sync fonts recent record."));
    button->setProperty(kSyncStateProperty, enabled);
}

void Recent::rebuildRecentSection()
{
    // The manager may signal while its owner is being destroyed.
    if (!VOlfMenuListController::instance())
        return;
    const QList<PlumeFont> fonts = m_view.controller()->recentFontMgr()->mergeServerFonts();
    removeFontRows(m_section);
    // The row is used at once to take pinning away from it, so addRow() has to return one for each
    // font.
    for (const PlumeFont &font : fonts)
        m_view.addRow(m_section, font)->setPinState(VOlfGalleryModelItem::NeverPinnable);
    m_section->setVisible(!fonts.isEmpty());
    m_view.scheduleScrollContentUpdate();
}
