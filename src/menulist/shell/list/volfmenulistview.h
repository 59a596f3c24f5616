#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "foundation/host/vplumebase/plumefont.h"
#include "menulist/shell/list/listusage.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class AllFontsSection;
class FontSetSections;
class OnlineSections;
class PinSection;
class QVBoxLayout;
class RecentSection;
class ThemeSection;
class VOlfBannerWidget;
class VOlfComponentView;
class VOlfGalleryModelItem;
class VOlfMenuListController;
class VOlfScrollArea;
class VOlfVerticalScrollBar;

// The scrolling list of the drop-down. From the top: the banner of missing fonts, the pinned, recent and
// theme fonts, the user's font sets, the recommended fonts, and all fonts. Each kind of section is a class of
// its own that the view owns and that keeps itself in step with the controller's managers; the view lays them
// out, keeps the scroll content as tall as they are, shows the banner and selects the current font among
// them. What is costly waits until the list is shown.
class VOlfMenuListView : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfMenuListView(QWidget *parent);
    ~VOlfMenuListView() override;

    // The installed fonts are read anew at the next show.
    void setAllFontsDirty(bool dirty);
    // Does ahead what the next showing of All Fonts would otherwise do first; see AllFontsSection.
    void prepareAllFonts();
    // Scrolls to a rectangle that belongs to one of the list's widgets.
    void ensureRectVisible(QWidget *widget, const QRect &globalRect);

    static QString cloudDownloadedTag();

    // For the sections that the view owns.

    // Null once the application quits.
    VOlfMenuListController *controller() const;
    // A section in the scroll content, registered with the controller, that the view keeps sized.
    VOlfComponentView *createSection(const QString &name, const QString &title);
    // A row of the list's controller, which must still be there.
    VOlfGalleryModelItem *addRow(VOlfComponentView *section, const PlumeFont &font) const;
    VOlfScrollArea *scrollArea() const { return m_scrollArea; }
    void updateScrollContent();
    // Lets the sections finish their own changes first.
    void scheduleScrollContentUpdate();
    void updateMissingFontBanner();

signals:
    // On the GUI thread, at the end of each update of the scroll content: widgets of the list may have come,
    // gone or moved.
    void sigScrollAreaReseted();
    // On the GUI thread, whenever the overlay scroll bar reports that the visible rows changed.
    void sigGalleryViewPortChange(bool byKey);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    using RowTest = std::function<bool(const VOlfGalleryModelItem *)>;

    void setupUi();
    void buildSections(QVBoxLayout *column);
    void ensureBanner();
    void recountMissingFonts();
    void dismissBanner(bool byCloseButton);
    void selectCurrentFont(const QString &name, int themeRole);
    bool selectInSection(VOlfComponentView *section, const RowTest &test);
    static int findItemIndex(const VOlfComponentView *section, const RowTest &test);
    void scrollToSelectedItem();

    // Null once the application quits.
    QPointer<VOlfMenuListController> m_controller;
    VOlfScrollArea *m_scrollArea = nullptr;
    VOlfVerticalScrollBar *m_scrollBar = nullptr;
    QWidget *m_bottomPlaceholder = nullptr;
    QWidget *m_bannerContainer = nullptr;
    VOlfBannerWidget *m_banner = nullptr;
    ListUsage m_usage;
    // The sections go before the widgets do, so that none of them hears of its widget's destruction. All are
    // null without a controller.
    std::unique_ptr<PinSection> m_pins;
    std::unique_ptr<RecentSection> m_recent;
    std::unique_ptr<ThemeSection> m_theme; // None in the PDF application.
    std::unique_ptr<FontSetSections> m_fontSets;
    std::unique_ptr<OnlineSections> m_online; // None when online fonts are switched off.
    std::unique_ptr<AllFontsSection> m_allFonts;
    QPointer<VOlfGalleryModelItem> m_selectedItem;
    // Counting them scans the document, so the count is kept until the next show or install.
    std::optional<int> m_missingFontCount;
    bool m_selectionPending = false;
    bool m_scrollContentUpdateQueued = false;
    bool m_heightReported = false;
};
