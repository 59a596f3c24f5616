#pragma once

#include "menulist/kit/rows/fontrowsurroundings.h"

#include <QPointer>
#include <QWidget>

class QStackedLayout;
class VOlfLoadingStatusWidget;
class VOlfSearchFontGalleryModel;
class VOlfSearchFontGalleryView;

// What the server is told about where a search was made.
inline constexpr char kDropDownSearchPosition[] = "CLOUDFONT_DOWN_PAGE_SEARCH";

// The page of search results, in the menu list or below a font box's edit field. It shows a status page until
// there is something to list. Install it as an event filter on the search edit, whose keys then walk the
// results.
class VOlFontSearchNativeWidget : public QWidget, public FontRowSearchPage
{
    Q_OBJECT
public:
    VOlFontSearchNativeWidget(QWidget *parent, bool inMenuList, const QString &position);

    // Does nothing for the keyword of the current search.
    void search(const QString &keyword);

    bool isInMenuList() const override { return m_inMenuList; }
    bool isSearching() const override { return m_hasResult; }
    QString keyword() const override { return m_keyword; }
    QString searchId() const override { return m_searchId; }
    int resultCount() const override;

    // Why the page is about to be hidden, for its usage event.
    void setCloseBySelectFont() override { m_closeMethod = SelectFont; }
    void setCloseByEsc() { m_closeMethod = PressEsc; }
    void onSearchWidgetHide() { m_closeMethod = BackHomepage; }

    void onSearchClearButtonClicked();

    // True for an event of the search edit that the page has used up.
    bool filterSearchEvent(QEvent *event);
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // The content has changed its size.
    void sigStateChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    enum CloseMethod { ClickOutside = 0, PressEsc = 1, SelectFont = 2, BackHomepage = 3 };

    void initUi();
    bool showsResults() const;
    void startLoading();
    void onSearchSuccessed();
    void onSearchFailed();
    void onRetryClicked();
    bool forwardKey(QKeyEvent *event);

    void reportDisplay();

    QString m_keyword;
    QString m_searchId;
    QString m_position;
    VOlfSearchFontGalleryModel *m_model = nullptr;
    VOlfSearchFontGalleryView *m_view = nullptr;
    VOlfLoadingStatusWidget *m_statusPage = nullptr;
    QStackedLayout *m_stack = nullptr;
    qint64 m_searchStartMs = 0;
    qint64 m_pageShownMs = 0;
    bool m_hasResult = false;
    bool m_inMenuList;
    int m_scrollCount = 0;
    CloseMethod m_closeMethod = ClickOutside;
    // Ends once the results of the search have been painted, or when nothing will be.
    QPointer<QObject> m_storeWritesHold;
};
