#pragma once

#include <QObject>

class ListUsage;
class QVBoxLayout;
class VLiteButton;
class VOlfButton;
class VOlfComponentView;
class VOlfMenuListView;

// The online fonts, in two sections that share one place and one name, so that only one of them shows at a
// time. The AI section shows the fonts that the server picked for the document, with a tag for each scene and
// the "More" button that opens the font-set panel; it is asked again at each show of the list. When that is
// switched off, fails or finds too little, the plain section takes its place with the recommended fonts and
// a refresh button that brings the next batch. The plain section's rows stay and the fonts move through them.
// Owned by the view; there is neither when online fonts are switched off.
class OnlineSections : public QObject
{
public:
    OnlineSections(VOlfMenuListView &view, ListUsage &usage);

    // Puts both into the column, the AI section above and shown.
    void addTo(QVBoxLayout *column);
    void refreshAiRecommend();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildAiSection();
    bool onAiRecommendUpdated();
    void fillAiSection();
    void fillAiTags(const QStringList &intentions);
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

    VOlfMenuListView &m_view;
    ListUsage &m_usage;
    VOlfComponentView *m_aiSection = nullptr;
    VOlfComponentView *m_onlineSection = nullptr;
    VOlfButton *m_refreshButton = nullptr;
    VLiteButton *m_moreButton = nullptr;
};
