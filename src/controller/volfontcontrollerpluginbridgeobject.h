#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class QWidget;
class VComboBoxEx;
class VGalleryAbstractModel;
class VOlFontController;
class VxApplication;
class VxGalleryFontComboBox;
class VxGalleryModelFontItem;
class VxShellDialog;

// What the host finds in its plug-in manager as "VOlFontController" and calls by name: the names, argument
// types and order of the signals and slots are an external interface. It forwards to the application's
// controller or to the menu list; without them a slot leaves its out-arguments as they are.
class VOlFontControllerPluginBridgeObject : public QObject
{
    Q_OBJECT
public:
    // The first call creates the bridge as a child of the application and registers it, and the add-on's
    // resources, with the host.
    static VOlFontControllerPluginBridgeObject *instance();
    ~VOlFontControllerPluginBridgeObject() override;

signals:
    // Both come on the GUI thread.

    // Relayed from the controller; with the menu list on, once its fonts have arrived after
    // initRecommendList.
    void recommendFontsBuilt();
    // Relayed from the controller, just before the store dialog is shown.
    void sigMoreFontDialogIsShow();

public slots:
    bool removePrivateFont(const QString &name);
    // The host owns the item.
    void createOnlineFontItem(const QString &name, bool openType, bool fixed, VGalleryAbstractModel *model,
                              VxApplication *application, VxGalleryModelFontItem *&item);
    void addFontInfo(const QString &name, qint64 id, bool vip, float price, bool business = false,
                     const QString &family = {}, const QString &weight = {});
    void createOnlineFonts(VxGalleryFontComboBox *combo, QObject *&onlineFonts);
    void checkFontAccessible(const QString &name, bool &accessible);
    void refreshOnlineFonts();
    void curDocMissFontChange();
    void onNotifyRemovePrivateFont(const QString &name);
    void registerFontDlg(VxShellDialog *dialog, const QVariantMap &params);
    void isBlockFontDlgSetFontName(VxShellDialog *dialog, VComboBoxEx *combo, const QString &name,
                                   bool &block);
    void canFontDlgApplyContinue(VxShellDialog *dialog, const QVariantMap &fonts, bool &canContinue);
    // Always answers.
    void canFontsApplyContinue(const QVariantMap &fonts, const std::function<void(bool)> &answer);
    void initRecommendList();
    int getRecommendListCount();
    void downLoadFont(VxGalleryModelFontItem *item);
    void showOnlineMissFontDlg(const QStringList &names);
    void getFontsDlg(QWidget *&dialog);

private:
    explicit VOlFontControllerPluginBridgeObject(QObject *parent);
    void relayControllerSignals(VOlFontController *controller);
};
