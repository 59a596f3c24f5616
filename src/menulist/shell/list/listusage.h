#pragma once

#include <QString>

class VOlfMenuListView;

// The usage events of the scrolling list and its sections. Each is posted from the view, and reads what it
// reports from the view's controller; none is posted once the application quits.
class ListUsage
{
public:
    explicit ListUsage(const VOlfMenuListView &view) : m_view(view) {}

    // The clicks on the refresh button are counted from each show of the list.
    void onListShown() { m_refreshClicks = 0; }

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

private:
    const VOlfMenuListView &m_view;
    int m_refreshClicks = 0;
};
