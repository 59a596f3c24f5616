#pragma once

#include "controller/catalogue/volfontrecommendfont.h"
#include "foundation/host/documents/ivdocument.h"

#include <QImage>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class ClassicGallery;
class FontInstalls;
class IVPlumeOpBtnConfig;
class MissingFontDocuments;
class OnlineCatalogue;
class OnlineFontDialogs;
class QWidget;
class VCCPluginsSettings;
class VComboBoxEx;
class VGalleryAbstractModel;
class VOlFont;
class VOlFontDownloaderMgr;
class VOlFontFontDataMgr;
class VOlFontGalleryModelFontItem;
class VOlFontLoginContinuationShortenLogic;
class VOlFontRecentFontManager;
class VOlFontRecommendPool;
class VxGalleryFontComboBox;
class VxGalleryModelFontItem;
class VxShellDialog;

// The hub of the add-on inside one host application, of which there is one on the per-application registry.
// It holds the font records, and its signals tell the rest of the add-on that fonts were listed, installed,
// removed, highlighted or replaced. The work of each group below is done by the class that its title names,
// which the controller owns; the bridge hands the host's calls on to the methods that bear their names.
// GUI thread only.
class VOlFontController : public QObject
{
    Q_OBJECT
public:
    // --- life cycle, and the parts that others use

    // The controller of this application, made on first use. Null once the application is quitting.
    static VOlFontController *instance();
    static VOlFontController *existingInstance();
    // True once the application has begun to quit: its stores have saved, and the controller is gone or
    // going.
    static bool isAppQuitting();
    ~VOlFontController() override;

    VOlFontFontDataMgr *fontDataMgr() const { return m_fontDataMgr; }
    VOlFontDownloaderMgr *downloaderMgr() const;
    VOlFontRecentFontManager *recentFontManager() const { return m_recentFontManager; }
    // Null when the host has none.
    IVPlumeOpBtnConfig *opBtnConfig() const { return m_opBtnConfig; }
    VOlFontLoginContinuationShortenLogic *loginContinuationLogic();

    // --- font records

    // An unknown font gives a record whose id is not above 0.
    VOlFontFontData getFontDataByName(const QString &name) const;
    VOlFontFontData getFontDataById(qint64 id) const;
    qint64 getFontID(const QString &name) const;
    void addFontData(const QString &name, const VOlFontFontData &data);
    void addFontInfo(const QString &name, qint64 id, bool vip, float price, bool business = false,
                     const QString &family = {}, const QString &weight = {});
    void restoreFontData();
    void updateFontDatas();
    // Brings the records up to date with the catalogue; sigLocalFontDataCacheRefreshed follows.
    void onRefreshLocalFontDataCache();

    // --- downloads, install and apply: FontInstalls

    // Without a file at `path`, the font's own file in the private font folder is installed.
    bool installFont(const QString &name, const QString &path, bool notifyFontListRefresh);
    // Formats the selection in the main window that `related` belongs to.
    static void applyFont(QObject *related, const QString &name, bool addRecentFont);
    bool uninstallFont(const QString &name);
    void notifyPrivateFontRemoved(const QString &name);
    // The key that ties a download started from the gallery to its usage events.
    QString renewDownloadKey();
    void clearDownloadKey();
    QString downloadKey() const;

    // --- recommendations, searches and the filter list: OnlineCatalogue

    void initRecommendList();
    void reloadRecommendList();
    // The font box is about to open its popup.
    void onBeforePopupShow();
    // The records of the pools and of userDownloadedFonts() are replaced by the next reply: do not keep them.
    VOlFontRecommendPool *recommendPool() const;
    VOlFontRecommendPool *secondaryRecommendPool() const;
    RecommendFontList userDownloadedFonts() const;
    bool hasRecommendFonts() const;
    int getRecommendListCount() const;
    // Whether the catalogue has changed since saveFontsMd5() marked it as seen.
    bool hasNewRecommendFonts() const;
    void saveFontsMd5();
    static constexpr int recommendSlotCount() { return 5; }
    static constexpr int businessSlotCount() { return 0; }
    QString policy(const QString &key) const;
    void setPolicy(const QString &key, const QString &policy);
    // Answered by downloadedFontsByListFinish and userDownloadedFontsBuilt. Both need a signed-in user.
    void searchOnlineFonts(const QStringList &keywords);
    void requestRecentCloudFonts();
    // Answered by requestNoInstallFontsArried. False when nothing was sent.
    bool requestDocFontList(const QStringList &names, IVDocument *document);
    // 0 when the list was requested and fontFilterBuilt follows, -1 when there is nothing to wait for.
    qint64 updateFontFilterList();
    // The names that are worth looking up in the catalogue.
    QStringList filterValidFontNames(const QStringList &names) const;

    // --- the classic drop-down: ClassicGallery

    // The online section of the font box; null for a null box.
    VOlFont *createOnlineFonts(VxGalleryFontComboBox *combo);
    void addOnlineFont(VOlFont *section);
    void removeOnlineFont(VOlFont *section);
    void refreshOnlineFonts();
    // A row for a font of the host's list: a local font's row when the system has it installed.
    VxGalleryModelFontItem *createOnlineFontItem(const QString &name, bool openType, bool fixed,
                                                 VGalleryAbstractModel *model);
    // A cloud font's row, not yet inserted. It is hidden if the model has a row of the font's family already.
    VOlFontGalleryModelFontItem *createGalleryFontItem(const QString &name, const VOlFontFontData &font,
                                                       bool openType, bool fixed, bool downloaded,
                                                       VGalleryAbstractModel *model);
    VOlFontGalleryModelFontItem *createGalleryFontItemByName(const QString &name, bool openType, bool fixed,
                                                             bool downloaded, VGalleryAbstractModel *model);
    // Gives a row the detail text of a font that needs no download.
    static void describeAsLocalFont(VxGalleryModelFontItem *item);
    void downLoadFont(VxGalleryModelFontItem *item);
    bool checkFontAccessible(const QString &name) const;
    void releaseFamilyModels(VGalleryAbstractModel *model);
    void removeFamilyModel(const QString &family);
    void loadNewFontNames();
    // Whether a row of this font is drawn highlighted: it is newly installed and has not been used yet.
    bool isNewFont(const QString &name) const;
    void onSetFontHightLight(const QString &name, bool on);
    QImage loadFontPreviewImage(const QString &name);
    // Whether the host's font family at this index is an OpenType font.
    static bool isHostFontFlagSet(int familyIndex);

    // --- the fonts that each document lacks: MissingFontDocuments

    QStringList docMissFonts(IVDocument *document) const;
    void setDocMissFonts(IVDocument *document, const QStringList &names);
    RecommendFontList otherDocMissFonts(IVDocument *document) const;
    bool isDocMissFontsEmpty(IVDocument *document) const;
    bool isDocChecked(IVDocument *document) const;
    void markDocChecked(IVDocument *document);
    // The font service's reply about the document, as JSON text.
    QByteArray docClassifyResult(IVDocument *document) const;
    bool isMissFontReminderClosed(IVDocument *document) const;
    void setMissFontReminderClosed(IVDocument *document, bool closed);
    void clearDocMissFontState(IVDocument *document);
    // Forgets what is known of the current document.
    void curDocMissFontChange();
    void removeFromMissingFonts(const QString &name);
    void removeDocMissFont(IVDocument *document, const QString &name);
    bool replaceFontInDoc(const QString &oldName, const QString &newName, IVDocument *document);
    // Opens the missing fonts' page for the current document; `names` are its missing fonts if none are
    // known.
    void showOnlineMissFontDlg(const QStringList &names);
    // What a click on the tips bar of missing fonts does: opens their page and reports the click.
    void showUninstalledFontsPage(QObject *related);
    static bool isAutoGotoMissFont();
    static void setAutoGotoMissFont(bool on);

    // --- the store's web dialog, picture recognition and the Font dialog: OnlineFontDialogs

    // Opens the one store dialog at `route`, or takes the open one there.
    void showOnlineFontDialog(QObject *related, const QStringList &entrance, const QString &route);
    // The store dialog, while it is open.
    QWidget *getFontsDlg() const;
    // Lets the user pick a picture and has the host recognise its font.
    static bool selectImageForFontRecognition(const QVariantMap &params, QWidget *parent);
    void registerFontDlg(VxShellDialog *dialog, const QVariantMap &params);
    bool isBlockFontDlgSetFontName(VxShellDialog *dialog, VComboBoxEx *combo, const QString &name);
    bool canFontDlgApplyContinue(VxShellDialog *dialog, const QVariantMap &fonts);
    void canFontsApplyContinue(const QVariantMap &fonts, const std::function<void(bool)> &answer);

signals:
    // Every signal here comes on the GUI thread.

    // The recommendation list has been rebuilt from a reply that held fonts.
    void recommendFontsBuilt();
    // The user's downloaded cloud fonts arrived, or were cleared at a logout.
    void userDownloadedFontsBuilt();
    // A search by names was answered; the fonts found, by name.
    void downloadedFontsByListFinish(const QMap<QString, qint64> &fontIds);
    // From inside installFont, once the host has installed the font and before it is marked new.
    void sigFontInstalled(const QString &name);
    // A private font has been removed; its records are still there.
    void sigBeforeFontUnstalled(const QString &name);
    // After sigBeforeFontUnstalled, once the font's records and recent entry are gone.
    void fontUnInstalled(const QString &name);
    // The server answered which of the document's missing fonts it has.
    void requestNoInstallFontsArried(IVDocument *document);
    // Each time the set of newly installed fonts grows or shrinks.
    void fontHightlightChanged(int newFontCount);
    // The filter list was built, or its request failed; the text is always empty.
    void fontFilterBuilt(const QString &text);
    // A missing font was installed or replaced, in one document or in all of them.
    void noInstallFontRemoved(const QString &name);
    // From inside curDocMissFontChange, once the current document's missing fonts were forgotten.
    void updateDocMissFont(IVDocument *document);
    // From inside replaceFontInDoc, after a replacement that succeeded.
    void replaceFont(IVDocument *document, bool ok, const QString &oldName, const QString &newName);
    // A refresh of the local font records has ended.
    void sigLocalFontDataCacheRefreshed();
    // Never comes: canFontsApplyContinue gives its answer to the callback. It stays as part of the
    // controller's interface, which the host's code may connect to.
    void sigCanFontsApplyContinueFinish(bool canContinue);
    // From inside showOnlineFontDialog, just before the dialog is shown.
    void sigMoreFontDialogIsShow();
    // A download through the downloader manager succeeded and the font records were updated.
    void downloadOffficialFontFinish();

private slots:
    // Called by name by the host's account object.
    void onUserInfoChange();

private:
    VOlFontController();
    static VOlFontController *create();
    void onDownloadFontFinished(qint64 id, int error);
    // Stores the lists at quit, while every object still lives; the registry deletes the controller after.
    void onAppAboutToQuit();
    void onDocumentRemoved(const QString &documentId);
    void connectToHost();
    void connectCatalogue();

    std::unique_ptr<VCCPluginsSettings> m_settings;
    std::unique_ptr<MissingFontDocuments> m_documents;
    std::unique_ptr<ClassicGallery> m_gallery;
    std::unique_ptr<OnlineCatalogue> m_catalogue;
    std::unique_ptr<OnlineFontDialogs> m_dialogs;
    std::unique_ptr<FontInstalls> m_installs;
    VOlFontFontDataMgr *m_fontDataMgr = nullptr;
    VOlFontRecentFontManager *m_recentFontManager = nullptr;
    VOlFontLoginContinuationShortenLogic *m_loginContinuation = nullptr;
    IVPlumeOpBtnConfig *m_opBtnConfig = nullptr;
};
