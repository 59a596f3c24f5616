#pragma once

#include "menulist/data/classify/plumedocumentclassifytype.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <memory>

class IVDocument;
class IVPlumeFontNotifier;
class VOlFontPreviewWidget;
class VOlfAiRecommendOnlineFontMgr;
class VOlfComponentView;
class VOlfConfigRequester;
class VOlfFontsSetMgr;
class VOlfGalleryModelThemeItem;
class VOlfMenuListHandle;
class VOlfOnlineFontMgr;
class VOlfPinFontMgr;
class VOlfRecentFontMgr;
class VOlfToolTip;
struct VOlFontFontData;

// The hub of all menu lists of one host application. It owns their data managers and installers, makes their
// rows and carries out what the rows ask for, and keeps what the lists have in common: the installed fonts,
// the theme fonts, and which sections and panels are open. GUI thread only. Each group of operations below is
// implemented in the file named above it.
class VOlfMenuListController : public QObject, public FontRowController
{
    Q_OBJECT
public:
    // --- volfmenulistcontroller.cpp: life cycle and shared state

    // Made on first use. Null once the application is quitting. A manager must not call this from its
    // constructor; its parent is the controller.
    static VOlfMenuListController *instance();
    ~VOlfMenuListController() override;

    // None of them is null.
    VOlfPinFontMgr *pinFontMgr() const { return m_pinFontMgr; }
    VOlfRecentFontMgr *recentFontMgr() const { return m_recentFontMgr; }
    VOlfOnlineFontMgr *onlineFontMgr() const { return m_onlineFontMgr; }
    VOlfFontsSetMgr *fontsSetMgr() const { return m_fontsSetMgr; }
    VOlfAiRecommendOnlineFontMgr *aiRecommendOnlineFontMgr() const { return m_aiRecommendMgr; }

    TypeIcon basePanelIconType() const;
    TypeIcon fontSetsPanelIconType() const;
    void requestServerConfig();

    // Whether the side panel of font sets is open.
    bool isFontSetBtnChecked() const { return m_fontSetBtnChecked; }
    void setFontSetBtnChecked(bool checked);
    void scrollToFontSetByTag(const QString &tag);

    void registerHandle(VOlfMenuListHandle *handle);
    void unregisterHandle(VOlfMenuListHandle *handle);
    // Restores the section's expanded state, and keeps it in step with all sections of its name.
    void registerComponentView(VOlfComponentView *section);
    void onMenuListDisplayed();

    int pinnedFontCount() const override;
    bool isPinListFull() const override;
    FontRowHandle *handleOf(const QObject *object) const override;

    // --- volfmenulistcontroller_documents.cpp: theme fonts, scene and missing fonts

    // Both leave four rows in the model. Only the first reads the theme, if a name is not known yet.
    void fillThemeFonts(VGalleryAbstractModel *model);
    void refillThemeFonts(VGalleryAbstractModel *model);
    void updateThemeFonts(const QObject *related);

    // Once for each document.
    void classifyCurrentDocument();
    // "official" or "none"; empty for a document first met with the side panel open.
    QString documentClassification(quint64 documentKey) const;
    QList<PlumeFont> documentOnlineFonts(IVDocument *document) const;

    // Each of the three scans the current document. The last is 0 wherever the banner is not offered.
    bool hasDocumentMissingFonts() const;
    int documentMissingFontCount() const;
    int bannerFontCount() const;
    void closeMissingFontBanner();
    void openMissingFontPane();

    // --- volfmenulistcontroller_fonts.cpp: rows, installers and the installed fonts

    // The model owns the row; the caller adds it. The row gets its pin button on the next turn of the event
    // loop, unless it has been made NeverPinnable by then.
    VOlfGalleryModelItem *createGalleryModelItem(VGalleryAbstractModel *model, const PlumeFont &font);
    // This one is added to the model.
    VOlfGalleryModelThemeItem *createThemeItem(VGalleryAbstractModel *model, const QString &name, int role,
                                               int script);
    VOlfPlumeFontInstaller *fontInstaller(const PlumeFont &font) override;
    void refreshLocalFonts();
    // The system's fonts and the installed cloud fonts, by name.
    QMap<QString, PlumeFont> localFonts() const { return m_localFonts; }
    void addToRecentUnlessFixedSection(const VOlfGalleryModelItem *row);

    // --- volfmenulistcontroller_hover.cpp: the preview card and the rows' tooltips

    void showHoverPreview(VOlfGalleryModelItem *row);
    static void postPreviewEvent(const QObject *source, const VOlfGalleryModelItem *row, EventFields fields,
                                 const QString &eventName);

signals:
    // Every signal here comes on the GUI thread.

    // A drop-down opened or filled its theme section, and the theme's fonts differ from the last ones seen.
    void sigThemeFontsChanged();
    // A row's font or a theme font was applied from a drop-down.
    void sigFontUsed(const PlumeFont &font);
    // A font's installer has installed it, after every drop-down has been told.
    void sigFontInstalled(const PlumeFont &font);
    // A font's installer has removed it, after every drop-down has been told.
    void sigFontUnInstalled(const PlumeFont &font);
    // The AI recommendations lost a font that has been installed.
    void sigAiRecommendFontsUpdated();
    // The server's page configuration gave the panels another style of icons.
    void sigBasePanelIconTypeChanged(TypeIcon type);
    void sigFontSetsPanelIconTypeChanged(TypeIcon type);
    // The user opened or closed a section, or the theme section closed itself after going unused.
    void sigViewExpandChanged(const QString &name, bool expanded);
    // The font-set button changed its state; before that state is saved.
    void sigFontSetBtnClick(bool checked);
    // From inside scrollToFontSetByTag.
    void sigScrollToFontSetByTag(const QString &tag);
    // The current document was classified for the first time and fits a scene.
    void sigClassifyDocuemntSceneType(PlumeDocumentClassifyType type);

private slots:
    // The host's account calls it by name.
    void onLoginInfoChanged() {}
    void onAppAboutToQuit();

private:
    friend class VOlfPlumeFontNotifier;

    struct ThemeFonts
    {
        QString headingLatin;
        QString bodyLatin;
        QString headingEastAsian;
        QString bodyEastAsian;

        QStringList names() const { return {headingLatin, bodyLatin, headingEastAsian, bodyEastAsian}; }
    };

    VOlfMenuListController();
    static VOlfMenuListController *createInstance();
    void registerSkinResources();
    void observeAccount();
    void connectToHost();
    void migrateRecentFont();
    void loadState();
    void saveExpandState() const;
    void saveFontSetBtnState() const;
    void onSectionToggled(const QString &name, bool expanded);
    void onDocumentRemoved(const QString &documentId);

    static VOlFontFontData hostFontData(const PlumeFont &font, VOlFontFontData data);
    VOlfGalleryModelItem *senderRow() const;
    void wireHover(VOlfGalleryModelItem *row);
    void wireRow(VOlfGalleryModelItem *row);
    void setNewRowPins();
    void updateRowPins(const PlumeFont &font, bool pinned);
    void onItemUsed();
    void onItemApply();
    void onItemPinClicked(bool pin);
    void onThemeItemClicked();
    void addNotifier();
    void removeNotifier();
    void markInstalled(PlumeFont font);
    void markUninstalled(PlumeFont font);
    void onHostFontInstalled(const QString &name);
    void onHostFontBeforeUninstalled(const QString &name);
    // The installer has put its font on the machine, or taken it off; both go through onInstallerChanged.
    void onInstallerInstalled(const VOlfPlumeFontInstaller *installer);
    void onInstallerUninstalled(const VOlfPlumeFontInstaller *installer);
    void onInstallerChanged(const VOlfPlumeFontInstaller *installer, bool installed);
    void dropFromAiRecommendations(const PlumeFont &font);

    void onItemHoveredEnter();
    void onItemHoveredLeave();
    VOlFontPreviewWidget *createPreviewCard(VOlfGalleryModelItem *row);
    void onItemShowTooltip(const QString &text, VLitePopupWidget::PopupDir direction,
                           const QRect &globalRect);
    void onItemHideTooltip();

    ThemeFonts m_themeFonts;
    VOlfPinFontMgr *m_pinFontMgr = nullptr;
    VOlfRecentFontMgr *m_recentFontMgr = nullptr;
    VOlfOnlineFontMgr *m_onlineFontMgr = nullptr;
    VOlfFontsSetMgr *m_fontsSetMgr = nullptr;
    VOlfAiRecommendOnlineFontMgr *m_aiRecommendMgr = nullptr;
    VOlfConfigRequester *m_configRequester = nullptr;
    QPointer<VOlFontPreviewWidget> m_previewCard;
    QList<QPointer<VOlfMenuListHandle>> m_handles;
    QMap<QString, bool> m_expandState;
    QPointer<VOlfToolTip> m_toolTip;
    QPointer<VOlfGalleryModelItem> m_toolTipRow;
    bool m_fontSetBtnChecked = false;
    QHash<QString, VOlfPlumeFontInstaller *> m_installers;
    QVector<QPointer<VOlfGalleryModelItem>> m_rowsAwaitingPins;
    QVector<QPointer<VOlfGalleryModelItem>> m_pinnableRows;
    std::unique_ptr<IVPlumeFontNotifier> m_notifier;
    // These three go by document key.
    QSet<quint64> m_dismissedBanners;
    QHash<quint64, QList<PlumeFont>> m_documentOnlineFonts;
    QHash<quint64, QString> m_documentScenes;
    QMap<QString, PlumeFont> m_localFonts;
    QMap<QString, PlumeFont> m_catalogueFontsById;
    int m_themeDisplayCount = 0;
    bool m_themeFontUsed = false;
};
