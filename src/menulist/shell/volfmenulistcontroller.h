#pragma once

#include "foundation/fonts/fontsequence.h"
#include "menulist/data/classify/plumedocumentclassifytype.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/shell/fontsbyname.h"

#include <QMap>

#include <memory>

class FontInstallers;
class MenuListDocuments;
class RowHover;
class VOlfAiRecommendOnlineFontMgr;
class VOlfComponentView;
class VOlfConfigRequester;
class VOlfFontsSetMgr;
class VOlfGalleryModelThemeItem;
class VOlfMenuListHandle;
class VOlfOnlineFontMgr;
class VOlfPinFontMgr;
class VOlfRecentFontMgr;

// The hub of all menu lists of one host application. It owns their data managers, makes their rows and
// carries out what the rows ask for, and keeps which sections and panels are open. What the lists know of
// the documents, the installers with the index of installed fonts, and the rows' preview card and tooltips
// are helpers that it owns. GUI thread only.
class VOlfMenuListController : public QObject, public FontRowController
{
    Q_OBJECT
public:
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
    MenuListDocuments *documents() const { return m_documents.get(); }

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

    // Of the current document, once for each; and the scene that a document was classified under.
    void classifyCurrentDocument();
    QString documentClassification(quint64 documentKey) const;

    // The model owns the row; the caller adds it. The row gets its pin button on the next turn of the event
    // loop, unless it has been made NeverPinnable by then.
    VOlfGalleryModelItem *createGalleryModelItem(VGalleryAbstractModel *model, const PlumeFont &font);
    // Gives the rows made so far their pin buttons now.
    void setNewRowPins();
    // This one is added to the model.
    VOlfGalleryModelThemeItem *createThemeItem(VGalleryAbstractModel *model, const QString &name, int role,
                                               int script);
    VOlfPlumeFontInstaller *fontInstaller(const PlumeFont &font) override;
    void refreshLocalFonts();
    // The system's fonts and the installed cloud fonts, by name.
    const FontsByName &localFonts() const;
    // Those fonts in the order of the list of all fonts.
    FontSequence localFontsInOrder() const;
    void addToRecentUnlessFixedSection(const VOlfGalleryModelItem *row);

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

private:
    // The installers tell of their changes, and the notifier of the host's installs, through these.
    friend class FontInstallers;
    friend class VOlfPlumeFontNotifier;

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

    VOlfGalleryModelItem *senderRow() const;
    void wireRow(VOlfGalleryModelItem *row);
    void updateRowPins(const PlumeFont &font, bool pinned);
    void onItemUsed();
    void onItemApply();
    void onItemPinClicked(bool pin);
    void onThemeItemClicked();
    // The installer has put its font on the machine, or taken it off; both go through onInstallerChanged.
    void onInstallerInstalled(const VOlfPlumeFontInstaller *installer);
    void onInstallerUninstalled(const VOlfPlumeFontInstaller *installer);
    void onInstallerChanged(const VOlfPlumeFontInstaller *installer, bool installed);
    void dropFromAiRecommendations(const PlumeFont &font);

    VOlfPinFontMgr *m_pinFontMgr = nullptr;
    VOlfRecentFontMgr *m_recentFontMgr = nullptr;
    VOlfOnlineFontMgr *m_onlineFontMgr = nullptr;
    VOlfFontsSetMgr *m_fontsSetMgr = nullptr;
    VOlfAiRecommendOnlineFontMgr *m_aiRecommendMgr = nullptr;
    VOlfConfigRequester *m_configRequester = nullptr;
    std::unique_ptr<MenuListDocuments> m_documents;
    std::unique_ptr<FontInstallers> m_installers;
    std::unique_ptr<RowHover> m_hover;
    QList<QPointer<VOlfMenuListHandle>> m_handles;
    QMap<QString, bool> m_expandState;
    bool m_fontSetBtnChecked = false;
    QVector<QPointer<VOlfGalleryModelItem>> m_rowsAwaitingPins;
    QVector<QPointer<VOlfGalleryModelItem>> m_pinnableRows;
    int m_themeDisplayCount = 0;
    bool m_themeFontUsed = false;
    // While a row's font is applied: the font whose use the list records itself right after.
    QString m_useRecordedByList;
};
