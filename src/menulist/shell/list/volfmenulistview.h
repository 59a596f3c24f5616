#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "menulist/data/fontssetdata.h"

#include <QPointer>

#include <functional>
#include <optional>

class QVBoxLayout;
class VLiteButton;
class VOlfBannerWidget;
class VOlfButton;
class VOlfComponentView;
class VOlfGalleryModelItem;
class VOlfMenuListController;
class VOlfScrollArea;
class VOlfVerticalScrollBar;

// The scrolling list of the drop-down. From the top: the banner of missing fonts, the pinned, recent and
// theme fonts, the user's font sets, the recommended fonts, and all fonts. It keeps them in step with the
// controller's managers; what is costly waits until the list is shown. Each group of private operations is
// implemented in the file named above it.
class VOlfMenuListView : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfMenuListView(QWidget *parent);

    // The installed fonts are read anew at the next show.
    void setAllFontsDirty(bool dirty) { m_allFontsDirty = dirty; }
    // Scrolls to a rectangle that belongs to one of the list's widgets.
    void ensureRectVisible(QWidget *widget, const QRect &globalRect);

    static QString cloudDownloadedTag();

signals:
    // Widgets of the list may have come, gone or moved.
    void sigScrollAreaReseted();
    void sigGalleryViewPortChange(bool byKey);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using RowTest = std::function<bool(const VOlfGalleryModelItem *)>;

    // --- volfmenulistview.cpp: layout, banner, pinned and theme fonts, the current font
    void setupUi();
    void buildSections(QVBoxLayout *column);
    VOlfComponentView *createSection(const QString &name, const QString &title);
    static VOlfGalleryModelItem *addRow(VOlfComponentView *section, const PlumeFont &font);
    void updateScrollContent();
    void scheduleScrollContentUpdate();
    void buildPinSection();
    void rebuildPinSection();
    void buildThemeSection();
    void ensureBanner();
    void updateMissingFontBanner();
    void recountMissingFonts();
    void dismissBanner(bool byCloseButton);
    void selectCurrentFont(const QString &name, int themeRole);
    bool selectInSection(VOlfComponentView *section, const RowTest &test);
    static int findItemIndex(const VOlfComponentView *section, const RowTest &test);
    void scrollToSelectedItem();

    // --- volfmenulistview_recent.cpp
    void buildRecentSection();
    VOlfButton *createSyncButton();
    static void setSyncButtonState(VOlfButton *button, bool enabled);
    void rebuildRecentSection();

    // --- volfmenulistview_fontsets.cpp: the sets that the user has added
    void buildFontSetArea();
    VOlfComponentView *addFontSetSection(const FontsSetData &set, bool atTop);
    VOlfButton *createFontSetMenuButton(VOlfComponentView *section, const FontsSetData &set);
    void removeFontSetSection(const QString &title);
    void onLocalFontsSetChanged(const FontsSetData &set, bool added);

    // --- volfmenulistview_online.cpp: fonts picked for the document, or else the plain recommendations
    void buildAiSection();
    void refreshAiRecommend();
    bool onAiRecommendUpdated();
    void fillAiSection();
    void showAiSection(bool shown);
    void createMoreButton();
    void updateMoreButtonToolTip(bool panelOpen);
    void onMoreButtonClicked();
    void onSceneTagClicked(const QString &tag);
    void fallBackToOnlineFonts(const QString &reason);
    void buildOnlineSection();
    void createRefreshButton();
    void requestOnlineFonts();
    void refreshOnlineRows();

    // --- volfmenulistview_allfonts.cpp
    void buildAllFontsSection();
    void scheduleAllFontsRebuild();
    void bringAllFontsUpToDate();
    void rebuildAllFonts();
    QList<PlumeFont> mergeOnlineFonts(const QList<PlumeFont> &localFonts);
    bool isMergedOnlineFont(const PlumeFont &font) const;
    void onFontInstallChanged(const PlumeFont &font);

    // --- volfmenulistview_usage.cpp: usage events
    void reportOnlineFontsExposure() const;
    void reportBannerDisplay() const;
    void reportBannerClick(bool close) const;
    void reportRefreshClick();
    void reportFontSetsDisplay() const;
    void reportFontSetRemoveClick(const QString &title) const;
    void reportSyncSwitchClick(bool enabled) const;
    void reportMoreButtonDisplay() const;
    void reportMoreButtonClick() const;
    void reportAiSceneTabsDisplay() const;

    // Null once the application quits.
    QPointer<VOlfMenuListController> m_controller;
    VOlfScrollArea *m_scrollArea = nullptr;
    VOlfVerticalScrollBar *m_scrollBar = nullptr;
    QWidget *m_bottomPlaceholder = nullptr;
    QWidget *m_bannerContainer = nullptr;
    VOlfBannerWidget *m_banner = nullptr;
    VOlfComponentView *m_pinSection = nullptr;
    VOlfComponentView *m_recentSection = nullptr;
    VOlfComponentView *m_themeSection = nullptr; // None in the PDF application.
    VOlfComponentView *m_aiSection = nullptr;    // This one and the next can be switched off together.
    VOlfComponentView *m_onlineSection = nullptr;
    VOlfComponentView *m_allFontsSection = nullptr;
    QVBoxLayout *m_fontSetLayout = nullptr;
    VOlfButton *m_refreshButton = nullptr;
    VLiteButton *m_moreButton = nullptr;
    QPointer<VOlfGalleryModelItem> m_selectedItem;
    QList<PlumeFont> m_mergedOnlineFonts;
    // Counting them scans the document, so the count is kept until the next show or install.
    std::optional<int> m_missingFontCount;
    int m_refreshClicks = 0;
    bool m_selectionPending = false;
    bool m_scrollContentUpdateQueued = false;
    bool m_allFontsDirty = false;
    // The rows of all fonts lag behind the controller.
    bool m_allFontsStale = true;
    bool m_heightReported = false;
};
