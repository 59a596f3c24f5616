/*
 * Builds the section of recent fonts and the cloud sync button in its title. The rows follow the
 * recent font manager: its sigFontsChanged leads to rebuildRecentSection, which replaces them and
 * hides the section when the list is empty. The button follows the manager as well: a click only
 * asks for the opposite state, and setSyncButtonState changes the look when the manager answers.
 */
#include "menulist/shell/list/volfmenulistview.h"

#include "foundation/account.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/icons.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/kit/widgets/widgetlayout.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "recent/volfrecentfontmgr.h"

using View = VOlfMenuListView;

namespace {

// Holds the state last shown on the button, which the click handler negates to get the state to
// ask for.
constexpr char kSyncStateProperty[] = "bSyncEnable";
// In unscaled pixels; scaled() is applied where it is used. Longer translations are elided.
constexpr int kSyncButtonMaximumWidth = 180;

} // namespace

void VOlfMenuListView::buildRecentSection()
{
    m_recentSection = createSection(sectionname::kRecent, tr("Recent Fonts"));
    m_recentSection->setTitleBarMargins(visualMargins(0, 0, 2, 0));
    VOlfButton *syncButton = createSyncButton();
    m_recentSection->setTitleRightWidget(syncButton, false);
    // Sets only the starting visibility. Later changes come through sigSyncBtnVisbleChanged.
    syncButton->setVisible(isLoggedIn());
    connect(m_controller->recentFontMgr(), &VOlfRecentFontMgr::sigFontsChanged, this,
            &View::rebuildRecentSection);
    // The signal covers later changes only, so the first fill is done by hand.
    rebuildRecentSection();
}

VOlfButton *View::createSyncButton()
{
    auto *button = new VOlfButton(m_recentSection);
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
    Manager *manager = m_controller->recentFontMgr();
    const auto showState = [button](bool enabled) { setSyncButtonState(button, enabled); };
    // Asks for the current state, as sigSyncEnableChanged reports only changes. Until the answer
    // comes the button has neither text nor icon.
    manager->requestSyncSwitch(VContextBinder(button, showState));
    // The button is the context object, so Qt drops the connection when the button is destroyed
    // and the raw pointer in showState is not used after that.
    connect(manager, &Manager::sigSyncEnableChanged, button, showState);
    connect(manager, &Manager::sigSyncEnableChangedByClick, this, &View::reportSyncSwitchClick);
    connect(manager, &Manager::sigSyncBtnVisbleChanged, button, &QWidget::setVisible);
    // The button changes only when the manager reports the new state.
    connect(button, &VOlfButton::clicked, manager, [manager, button] {
        // A property that was not set yet reads as false, so a click before the first answer asks
        // for sync to be turned on.
        manager->setSyncSwitch(!button->property(kSyncStateProperty).toBool(), {});
    });
    return button;
}

void VOlfMenuListView::setSyncButtonState(VOlfButton *button, bool enabled)
{
    button->setText(enabled ? tr("Synced") : tr("Enable Sync"));
    button->setIcon(tintedHostIcon(enabled ? "cloud_sync_vd" : "cloud_vd"));
    button->setToolTip(enabled ? tr("Already sync fonts recent record, click to stop.")
                               : tr("Click to sync fonts recent record."));
    // Has to change together with the text and icon, or the next click would ask for the state
    // that is already shown.
    button->setProperty(kSyncStateProperty, enabled);
}

void View::rebuildRecentSection()
{
    // The manager may signal while its owner is being destroyed.
    if (!VOlfMenuListController::instance())
        return;
    const QList<PlumeFont> fonts = m_controller->recentFontMgr()->mergeServerFonts();
    // The rows are replaced as a whole, not compared with the new list. One that is still
    // downloading is detached and deletes itself later.
    removeFontRows(m_recentSection);
    for (const PlumeFont &font : fonts)
        addRow(m_recentSection, font)->setPinState(VOlfGalleryModelItem::NeverPinnable);
    // An empty list hides the title and the sync button along with the rows.
    m_recentSection->setVisible(!fonts.isEmpty());
    scheduleScrollContentUpdate();
}
