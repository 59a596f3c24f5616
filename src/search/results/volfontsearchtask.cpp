/*
 * Turns the host font service's queries into signals for one keyword. A local search starts up to
 * two queries, for the keyword and for its alias, and joins their answers into one signal. The
 * cloud search keeps its query, so that fetchMoreCloud() can start it again for the next page
 * while the counters follow what has arrived. Answers pass through futures that continue on the
 * GUI thread, bound to the task. The recommendations come from a web request instead and belong to
 * no task.
 */
#include "search/results/volfontsearchtask.h"

#include "foundation/account.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/network/apirequest.h"

#include <QJsonDocument>

#include <limits>

using Result = VOlFontSearchTask::Result;

namespace {

// Receivers compare the code with 0 alone, so any other value means failure to them.
constexpr int kRequestFailed = 1;
constexpr int kUnreadableFonts = -1;

ComPtr<IVPlumeFontQuery> queryForLocalMatches(IVPlumeFontService *service, const QString &keyword, int limit)
{
    ComPtr<IVPlumeFontQuery> query;
    // Success without a query object counts as failure too, so callers need to test only for null.
    if (FAILED(service->createLocalQuery(keyword, query.put())) || !query)
        return {};
    query->setLimit(limit);
    return query;
}

// The service answers later on the GUI thread; as a future, its answer can wait for another and be joined.
vs_future<Result> nextPageOf(const ComPtr<IVPlumeFontQuery> &query)
{
    // A missing query answers at once with an empty page, which lets searchLocal() join two
    // answers even when the keyword has no alias.
    if (!query)
        return vs_make_ready_future(Result());
    const vs_promise<Result> promise;
    // The callback holds its own copy of the promise, because this function returns without
    // waiting for the answer.
    query->start([promise](const Result &result) { promise.resolve(result); });
    return promise.future();
}

Result parseRecommendReply(const QByteArray &body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    // Unparsable JSON gives an empty object, so it ends here just like a reply that is not "ok".
    if (reply["result"].toString() != "ok")
        return {kRequestFailed, 0, {}};
    const ComPtr<IVPlumeFontService> service = hostFontService();
    QList<PlumeFont> fonts;
    if (!service || FAILED(service->fontsFromJson(reply["data"].toArray(), &fonts)))
        return {kUnreadableFonts, 0, {}};
    return {0, fonts.size(), fonts};
}

} // namespace

VOlFontSearchTask::VOlFontSearchTask(const QString &keyword, const QString &position)
    : m_keyword(keyword)
    , m_position(position)
{}

HRESULT VOlFontSearchTask::searchLocal()
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    if (!service)
        return E_FAIL;
    const QString alias = aliasFontName(m_keyword);
    const auto byKeyword = queryForLocalMatches(service.get(), m_keyword, m_localLimit);
    const auto byAlias = alias.isEmpty() ? ComPtr<IVPlumeFontQuery>()
                                         : queryForLocalMatches(service.get(), alias, m_localLimit);
    // Both queries must exist before either is started, since no signal may follow a failed call.
    if (!byKeyword || (!alias.isEmpty() && !byAlias))
        return E_FAIL;

    const auto announce = [this](const std::pair<Result, Result> &results) {
        emit sigSearchLocalFinished(results.first, results.second);
    };
    vs_when_all(nextPageOf(byKeyword), nextPageOf(byAlias))
        .then(vs_apartment::ui_sta(), VContextBinder(this, announce));
    return S_OK;
}

HRESULT VOlFontSearchTask::searchCloud()
{
    const ComPtr<IVPlumeFontService> service = hostFontService();
    if (!service)
        return E_FAIL;
    // Created once for the task; a retry starts the same query again.
    if (!m_cloudQuery && FAILED(service->createCloudQuery(m_keyword, m_position, m_cloudQuery.put())))
        return E_FAIL;

    const auto takeFirstPage = [this](const Result &page) {
        if (page.code == 0) {
            m_cloudTotal = page.total;
            // Set here but added to in fetchMoreCloud(): with 45 matches and pages of 20, the
            // count goes 20, 40, 45.
            m_cloudFetched = page.fonts.size();
        }
        emit sigSearchCloudFinished(page);
    };
    nextPageOf(m_cloudQuery).then(vs_apartment::ui_sta(), VContextBinder(this, takeFirstPage));
    return S_OK;
}

bool VOlFontSearchTask::fetchMoreCloud(bool force)
{
    // force skips the question whether more is left, but not the need for a query from
    // searchCloud().
    if (!m_cloudQuery || (!force && !m_cloudQuery->hasMore()))
        return false;
    const auto takePage = [this](const Result &page) {
        if (page.code == 0)
            m_cloudFetched += page.fonts.size();
        emit sigFetchCloudFontFinished(page);
    };
    nextPageOf(m_cloudQuery).then(vs_apartment::ui_sta(), VContextBinder(this, takePage));
    return true;
}

vs_future<Result> VOlFontSearchTask::requestNoResultRecommend()
{
    const vs_promise<Result> promise;
    ApiRequest::get(endpoints::kSearchNoResultRecommend)
        .addHeader("Content-Type", "application/json")
        .addHeader("Cookie", getLoginCookie())
        .send([promise](const QByteArray &body) { promise.resolve(parseRecommendReply(body)); },
              [promise](const DownloadFailInfo &) {
                  promise.resolve({kRequestFailed, 0, {}});
              });
    return promise.future();
}

QString VOlFontSearchTask::aliasFontName(const QString &keyword)
{
    // Only the exact keyword is found: "小米" gives "MiSans", while the same word with a space
    // behind it gives an empty string, and searchLocal() then runs no alias query.
    static const QHash<QString, QString> aliases = {{"新罗马", "Times New Roman"},
                                                    {"小米", "MiSans"},
                                                    {"旧金山", "San Francisco"},
                                                    {"苹方英文", "PingFang SC"},
                                                    {"雅黑英文", "Microsoft YaHei"}};
    return aliases.value(keyword);
}
