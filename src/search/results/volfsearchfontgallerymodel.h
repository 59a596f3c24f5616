#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "menulist/kit/rows/volfgallerymodel.h"

#include <QPointer>
#include <QVector>

#include <memory>

class VOlFontSearchTask;
class VOlfExpandableTitleModelItem;
class VOlfRetryableModelItem;

// The rows of one search: the installed matches, then the cloud matches page by page or, without any, the
// server's recommendations. A request that is under way or has failed shows as the last row, but for a
// failed cloud search without installed matches: it stands first, with the recommendations below it.
//
// One letter may match thousands of installed fonts, so the folded part of the local section gets its rows
// only when it is first expanded.
class VOlfSearchFontGalleryModel : public VOlfGalleryModel
{
    Q_OBJECT
public:
    // The installed matches that show before the local section is expanded.
    static constexpr int kUnfoldedLocalRows = 10;

    explicit VOlfSearchFontGalleryModel(QObject *parent);
    ~VOlfSearchFontGalleryModel() override;

    void startSearch(const QString &keyword, const QString &position);

    // The sum of the numbers in the titles.
    int resultCount() const { return m_resultCount; }
    // Null when the local section is short enough to be shown whole.
    VOlfExpandableTitleModelItem *expandableTitle() const;
    // The fonts of the list in its order, folded ones included. Valid until the list changes.
    QVector<const PlumeFont *> listedFonts() const;

    bool canLoadNextPage() const override;
    bool loadNextPageItems() override;

signals:
    // There is something to show. Comes once for the local section and once for what follows it.
    void sigInitSuccessed();
    // The local search could not start, from inside startSearch(), or the recommendations failed.
    void sigInitFailed();
    // A further page of cloud fonts has been added; not after a page that failed.
    void sigFetchMoreFinished(int addedRows);
    // The rows changed in number or visibility.
    void sigStateChanged();
    // Nothing matches, and the list says so.
    void sigLocalResultEmpty();

private:
    using Result = IVPlumeFontQuery::Result;

    enum class State {
        Idle,
        SearchingLocal,
        LoadingCloud,
        CloudFailed,
        LoadingPage,
        PageFailed,
        RecommendFailed
    };

    void onSearchLocalFinished(const Result &keywordResult, const Result &aliasResult);
    void onSearchCloudFinished(const Result &result);
    void onRecommendFontFinished(const Result &result);
    void onFetchCloudFontFinished(const Result &result);
    void onRetryFecthMore();
    void onRetryInit();
    void onChangeLocalResult(bool expanded);

    void fetchCloud();
    void onCloudFailed();
    void dropRowsBelowCloudSection();
    void requestRecommend();
    void setTrailingState(State state);

    void addLocalSection(const QList<PlumeFont> &fonts);
    void addTitle(const QString &name, qint64 number);
    void addSpliter();
    void addFontRows(const QList<PlumeFont> &fonts);
    QVector<QPointer<VOlfGalleryModelItem>> insertFontRows(int index, QList<PlumeFont>::const_iterator font,
                                                           QList<PlumeFont>::const_iterator end);
    // The fonts of the folded part that have no rows yet.
    QList<PlumeFont>::const_iterator foldedFonts() const;

    std::unique_ptr<VOlFontSearchTask> m_task;
    State m_state = State::Idle;
    bool m_localEmpty = false;
    // The cloud search failed and nothing local matched.
    bool m_cloudFailed = false;
    QPointer<VOlfRetryableModelItem> m_cloudSection;
    // The folded part of the local section: at first its fonts, kept in the whole local list, later its
    // rows.
    QList<PlumeFont> m_localFonts;
    QVector<QPointer<VOlfGalleryModelItem>> m_hiddenLocalRows;
    int m_resultCount = 0;
};
