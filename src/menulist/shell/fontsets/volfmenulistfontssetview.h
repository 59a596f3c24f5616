#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "menulist/data/fontssetdata.h"
#include "menulist/shell/popup/panelhelpers.h"

#include <QPointer>

class VLiteButton;
class VOlfArrowButton;
class VOlfBatchDownloadButton;
class VOlfSliderNavigation;

// The store's font sets, a section each, below a strip of tabs that follows the scrolling and steers it.
class VOlfMenuListFontsSetView : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfMenuListFontsSetView(QWidget *parent);

    // Call it once.
    void setFontsSets(const QList<FontsSetData> &sets);
    void scrollToFontsSetByTag(const QString &tag);
    // Scroll positions mean nothing until the sections have their sizes.
    void runWhenLayoutSettled(PendingActions::Action action);

signals:
    // On the GUI thread, at the end of each setFontsSets, once the tabs and sections are made.
    void sigSetupViewsFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *createTabBar();
    VOlfArrowButton *createArrow(QWidget *tabBar, bool forward);
    void createMoreButton();
    void setupFontsSetSection(VOlfComponentView *section, const FontsSetData &set);
    VLiteButton *createAddToLeftButton(VOlfComponentView *section, const FontsSetData &set);
    static void updateAddToLeftButton(VLiteButton *button, bool added);
    void addMoreRecommendRow();
    void onMoreRecommendClicked();
    void updateContentSize();
    void onLayoutSettled();

    void onTabClicked(const QString &tag);
    void scrollViewsToTitle(const QString &title);
    void onViewsScrolled(int value);
    void ensureCurrentTabVisible();
    void scrollToTab(int index);
    void updateArrows();

    void offerDownloadBubble(const BubbleConfig &config);

    VOlfScrollArea *m_sectionsArea;
    VOlfSliderNavigation *m_tabs;
    VOlfScrollArea *m_tabArea = nullptr;
    VOlfArrowButton *m_leftArrow = nullptr;
    VOlfArrowButton *m_rightArrow = nullptr;
    VLiteButton *m_moreButton = nullptr;
    QPointer<VOlfBatchDownloadButton> m_firstBatchButton;
    QString m_currentTag;
    int m_scrollCount = 0;
    int m_firstVisibleTab = 0;
    bool m_settled = false;
    PendingActions m_pendingActions;
};
