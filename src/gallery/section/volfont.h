#pragma once

#include "foundation/host/vshell/vgallerymodelitems.h"
#include "foundation/usage/fontreportevent.h"

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class CloudFontList;
class DocumentFontCheck;
class OnlineBlock;
class RecommendRows;
class SecondPopups;
class SectionUsage;
class SectionPreview;
class VGalleryView;
class VOfficialOlFontHoverMenu;
class VOlFontDownloadReminder;
class VOlFontDownloader;
class VOlFontGalleryTipMgr;
class VOlFontRemindersLogic;
class VOlFontSecondPopupHandler;
class VOlRecentFontSyncLogic;
class VScrollGalleryView;
class VxGalleryFontComboBox;
class VxGalleryFontItemsLocator;
struct VOlFontFontData;
struct VOlFontRecommendFont;

// The twelve families that the official-fonts menu offers.
const QStringList &officialFontNames();

// The online section of one classic font drop-down, and a child of its combo box. It is the face that the
// host and the rest of the add-on see, and it routes their events to the parts that do the work: OnlineBlock
// and RecommendRows above the list of all fonts, CloudFontList in it, and the reminders, popups and preview
// around it. The rows belong to the host's model. Without a combo box the section is inert.
class VOlFont : public QObject
{
    Q_OBJECT
public:
    explicit VOlFont(VxGalleryFontComboBox *combo);
    ~VOlFont() override;

    VxGalleryFontComboBox *comboBox() const { return m_combo; }
    // Null once the model has gone.
    VGalleryAbstractModel *galleryModel() const;
    VScrollGalleryView *scrollView() const;
    VGalleryView *galleryView() const;
    VxGalleryFontItemsLocator *itemsLocator() const { return m_locator; }
    void renderGalleryView();

    // Where the fonts of the list of all fonts begin; -1 in the compact form.
    int firstOnlineFontIndex() const;
    // Puts a row on top of the list of all fonts, in either form.
    void insertFontRow(VGalleryModelAbstractItem *row);
    // Installs what was put into the private font folder. A call from inside a rescan is dropped.
    void refreshOnlineFontsOnce();

    // The ids of the official families that the catalogue is known to have, and the record of such an id.
    const QMap<QString, qint64> &officialFontMap() const { return m_officialFonts; }
    VOlFontRecommendFont *findRecommendFont(qint64 id) const;

    QString olFontEntryId() const;
    QString firstEntry() const;
    QString preVlm() const;
    void setPreVlm(const QString &vlm);
    // A usage event of this section, and its posting, which advances the view path.
    FontReportEvent newEvent() const;
    void postEvent(const FontReportEvent &event);

    // Handlers are asked in the order of their registration, and stay their callers'.
    void addSecondPopupHandler(VOlFontSecondPopupHandler *handler);
    void removeSecondPopupHandler(VOlFontSecondPopupHandler *handler);
    bool isSecondPopupVisible() const;
    bool isSecondPopupShownBy(const VOlFontSecondPopupHandler *handler) const;
    void closeSecondPopup();
    // Opens, keeps or closes the second popup as if the pointer had come to the row.
    void hoverItem(VGalleryModelAbstractItem *item);

    // Both do nothing when the combo box has no preview pane.
    void showPreviewFor(const VOlFontFontData &font, const QString &pictureAddress,
                        const QString &picturePath, const QString &moduleName, const QString &pageName);
    void startPreviewTimer();

    // Lays the search box's result page over the drop-down, or takes it away if it is showing.
    void onSearchPageChanged(QWidget *page);

public slots:
    // The host calls these by name. It builds the section with one of the first two.
    void initOnlineFontList(VGalleryModelTitleItem *themeTitle, VGalleryModelTitleItem *anchorTitle);
    void onlyInitOnlineFontList(VGalleryModelTitleItem *anchorTitle);
    void initAllRecommenfFonts(int position);
    // Before each opening.
    void update();
    void onOlfontDroped();
    void getPreviewWidgetRect(QRect &rect);
    bool isFontInstalled(const QString &name);
    void initOfficialFontHoverMenu();
    void removeOfficialFontHoverMenu();
    void setOfficialFontMenuVisiable(bool shown);
    void updateOfficialHoverMenuList();
    bool isOfficialHoverMenuListAllInstall(const QStringList &names);

signals:
    // Each time the drop-down's popup is shown, after the section's display was reported.
    void sigFontPopupDisplay();
    // Each time the popup hides, after the time it stayed open was reported.
    void sigFontPopupHide();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // volfont.cpp: building, and keeping the rows up to date
    void connectParts();
    void connectController();
    void createDownloadReminder();
    void startRecommendations();
    void setOnlineFontsShown(bool shown);
    void updateOnlineRows(bool rebuild);
    void updateTitleButtonIcons();
    void syncCurrentIndex();
    void reportSectionDisplay();
    void onFoldOnlineFonts();
    void onFoldThemeFonts();
    void onRecommendFontsBuilt();
    void onNoInstallFontRemoved();

    // volfont_officialfonts.cpp
    void onSearchFontFinished(const QMap<QString, qint64> &fonts);

    // volfont_popup.cpp
    void fillPopup();
    void onPopupShown();
    void onPopupHidden();

    // volfont_downloads.cpp
    void onAboutDownload(const QString &name, qint64 id);
    void onDownloadFontFinish(const VOlFontDownloader &downloader, int result);
    bool isDownloadFromThisSection(const VOlFontDownloader &downloader) const;
    void showDownloadTip(const VOlFontDownloader &downloader, bool succeeded);
    void onFontHightlightChanged(int count);
    void onDownLoadReminderClosed();
    void onDownLoadReminderTextAreaClicked();

    VxGalleryFontComboBox *m_combo;
    QPointer<VGalleryAbstractModel> m_model;
    // The model's address, under which the controller keeps its families. Never followed.
    VGalleryAbstractModel *m_modelKey = nullptr;
    QPointer<QWidget> m_popup;
    QPointer<QWidget> m_searchWidget;
    QPointer<QWidget> m_searchPage;
    QPointer<VOlFontDownloadReminder> m_downloadReminder;

    std::unique_ptr<SectionUsage> m_events;
    std::unique_ptr<VOlFontGalleryTipMgr> m_tips;
    std::unique_ptr<RecommendRows> m_recommendRows;
    std::unique_ptr<OnlineBlock> m_block;
    std::unique_ptr<CloudFontList> m_fontList;
    std::unique_ptr<DocumentFontCheck> m_documentCheck;
    std::unique_ptr<SecondPopups> m_secondPopups;
    std::unique_ptr<SectionPreview> m_preview;
    VxGalleryFontItemsLocator *m_locator = nullptr;
    VOlFontRemindersLogic *m_reminders = nullptr;
    VOlRecentFontSyncLogic *m_recentFonts = nullptr;
    VOfficialOlFontHoverMenu *m_officialMenu = nullptr;

    QMap<QString, qint64> m_officialFonts;
    QElapsedTimer m_sinceBuilt;
    QElapsedTimer m_sinceShown;
    bool m_built = false;
    bool m_themeFontsFolded = false;
    bool m_refreshing = false;
};
