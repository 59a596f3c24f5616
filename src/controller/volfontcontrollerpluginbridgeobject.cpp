/*
 * Passes the host's calls on to VOlFontController or, in the slots that test isEnableMenuListV2,
 * to the objects of the menu list. Answers travel back through reference arguments or return
 * values. The slots for the Font dialog get their controller from fontDialogController, which also
 * yields null when the host hides the feature. In the other direction, relayControllerSignals
 * joins the controller's signals to the bridge's own when createOnlineFonts or initRecommendList
 * needs them.
 */
#include "controller/volfontcontrollerpluginbridgeobject.h"

#include "controller/volfontcontroller.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/extendresource.h"
#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/remoteswitches.h"
#include "gallery/section/volfont.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/kit/rows/hostgalleryitems.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "menulist/shell/volfmenulisthandle.h"

#include <QCoreApplication>

using Bridge = VOlFontControllerPluginBridgeObject;

namespace {

constexpr char kPluginName[] = "VOlFontController";

// Null also when the host hides online fonts from its Font dialog.
VOlFontController *fontDialogController()
{
    using vrt::ventrycontrol::isEntryNeedHide;
    // One hidden entry is enough; the dialog slots then act as if there were no controller.
    if (isEntryNeedHide("cmd/onlineFont") || isEntryNeedHide("entry/plume/FontDialog"))
        return nullptr;
    return VOlFontController::instance();
}

} // namespace

Bridge *Bridge::instance()
{
    // The initialiser of a local static runs once, so later calls neither create nor register
    // anything. The application object has to exist before the first call: it becomes the parent,
    // and deleting it runs the destructor that takes both registrations back.
    static Bridge *const bridge = [] {
        auto *created = new Bridge(QCoreApplication::instance());
        VPluginManager::getInstance()->registerPluginInstanceObject(kPluginName, created);
        registerExtendResource();
        return created;
    }();
    return bridge;
}

Bridge::VOlFontControllerPluginBridgeObject(QObject *parent) : QObject(parent) {}

Bridge::~VOlFontControllerPluginBridgeObject()
{
    VPluginManager::getInstance()->unRegisterPluginInstanceObject(kPluginName);
    unregisterExtendResource();
}

// Both createOnlineFonts and initRecommendList come here, often with the same controller. Without
// the unique connections the host would get a relayed signal once per call made so far.
void Bridge::relayControllerSignals(VOlFontController *controller)
{
    connect(controller, &VOlFontController::sigMoreFontDialogIsShow, this, &Bridge::sigMoreFontDialogIsShow,
            Qt::UniqueConnection);
    connect(controller, &VOlFontController::recommendFontsBuilt, this, &Bridge::recommendFontsBuilt,
            Qt::UniqueConnection);
}

// False means either that there is no controller or that the removal failed.
bool Bridge::removePrivateFont(const QString &name)
{
    VOlFontController *controller = VOlFontController::instance();
    return controller && controller->uninstallFont(name);
}

void Bridge::createOnlineFontItem(const QString &name, bool openType, bool fixed,
                                  VGalleryAbstractModel *model, VxApplication *,
                                  VxGalleryModelFontItem *&item)
{
    // The menu list's row is made and described without a controller, and openType and fixed are
    // not used for it.
    if (menulistconfig::isEnableMenuListV2()) {
        item = new VOlfGalleryOnlineModelFontItem(name, model);
        VOlFontController::describeAsLocalFont(item);
    } else if (VOlFontController *controller = VOlFontController::instance()) {
        item = controller->createOnlineFontItem(name, openType, fixed, model);
    }
}

void Bridge::addFontInfo(const QString &name, qint64 id, bool vip, float price, bool business,
                         const QString &family, const QString &weight)
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->addFontInfo(name, id, vip, price, business, family, weight);
}

void Bridge::createOnlineFonts(VxGalleryFontComboBox *combo, QObject *&onlineFonts)
{
    if (menulistconfig::isEnableMenuListV2()) {
        onlineFonts = new VOlfMenuListHandle(combo);
    } else if (VOlFontController *controller = VOlFontController::instance()) {
        relayControllerSignals(controller);
        // The controller returns null for a null combo box, and the host's pointer then keeps its
        // value.
        if (VOlFont *section = controller->createOnlineFonts(combo))
            onlineFonts = section;
    }
}

void Bridge::checkFontAccessible(const QString &name, bool &accessible)
{
    if (VOlFontController *controller = VOlFontController::instance())
        accessible = controller->checkFontAccessible(name);
}

void Bridge::refreshOnlineFonts()
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->refreshOnlineFonts();
}

void Bridge::curDocMissFontChange()
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->curDocMissFontChange();
}

// Uninstalls nothing, unlike removePrivateFont: the controller drops its record, the highlight and
// the recent entry and tells its listeners.
void Bridge::onNotifyRemovePrivateFont(const QString &name)
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->notifyPrivateFontRemoved(name);
}

void Bridge::registerFontDlg(VxShellDialog *dialog, const QVariantMap &params)
{
    if (VOlFontController *controller = fontDialogController())
        controller->registerFontDlg(dialog, params);
}

void Bridge::isBlockFontDlgSetFontName(VxShellDialog *dialog, VComboBoxEx *combo, const QString &name,
                                       bool &block)
{
    if (VOlFontController *controller = fontDialogController())
        block = controller->isBlockFontDlgSetFontName(dialog, combo, name);
}

void Bridge::canFontDlgApplyContinue(VxShellDialog *dialog, const QVariantMap &fonts, bool &canContinue)
{
    if (VOlFontController *controller = fontDialogController())
        canContinue = controller->canFontDlgApplyContinue(dialog, fonts);
}

// With no controller to check the fonts the apply goes on, so the answer is true. An empty
// std::function is skipped because calling it would throw std::bad_function_call.
void Bridge::canFontsApplyContinue(const QVariantMap &fonts, const std::function<void(bool)> &answer)
{
    if (VOlFontController *controller = fontDialogController())
        controller->canFontsApplyContinue(fonts, answer);
    else if (answer)
        answer(true);
}

void Bridge::initRecommendList()
{
    VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    // Connected before the fonts are requested, so that recommendFontsBuilt gets through even if
    // the controller emits it during the call.
    relayControllerSignals(controller);
    if (!menulistconfig::isEnableMenuListV2())
        return controller->initRecommendList();
    // Without a menu list controller nothing is requested and no signal follows from here.
    if (const VOlfMenuListController *menuList = VOlfMenuListController::instance())
        menuList->onlineFontMgr()->requestFonts(VContextBinder(this, [this] { emit recommendFontsBuilt(); }),
                                                {});
}

// Chooses its source by the same switch as initRecommendList, so the number belongs to the list
// that was requested there. It is 0 when the controller in question is missing.
int Bridge::getRecommendListCount()
{
    if (menulistconfig::isEnableMenuListV2()) {
        const VOlfMenuListController *menuList = VOlfMenuListController::instance();
        return menuList ? menuList->onlineFontMgr()->allFonts().size() : 0;
    }
    const VOlFontController *controller = VOlFontController::instance();
    return controller ? controller->getRecommendListCount() : 0;
}

// A replacement row downloads by itself and needs no controller. Other rows go to the controller,
// whose own cast ignores those that are not online rows; a null item fails both casts and does
// nothing.
void Bridge::downLoadFont(VxGalleryModelFontItem *item)
{
    if (auto *replacement = qobject_cast<VOlfPdfReplaceGalleryModelItem *>(item))
        replacement->download();
    else if (VOlFontController *controller = VOlFontController::instance())
        controller->downLoadFont(item);
}

void Bridge::showOnlineMissFontDlg(const QStringList &names)
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->showOnlineMissFontDlg(names);
}

void Bridge::getFontsDlg(QWidget *&dialog)
{
    if (VOlFontController *controller = VOlFontController::instance())
        dialog = controller->getFontsDlg();
}
