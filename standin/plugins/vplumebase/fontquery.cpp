#include "plugins/vplumebase/fontquery.h"

#include "host/nuo/fonttable.h"
#include "plugins/vplumebase/fontshelf.h"
#include "plugins/vplumebase/pinyin.h"

#include <QTimer>

#include <algorithm>
#include <limits>
#include <vector>

using standin::HttpCall;

namespace {

constexpr int kTimeoutMs = 10000;
constexpr int kUnusableReply = -1;

} // namespace

void PagedQuery::start(Callback callback)
{
    const int offset = m_offset;
    fetch(offset, m_limit,
          [self = ComPtr<PagedQuery>(this), offset, callback](const Result &result, int count) {
              if (result.code == 0) {
                  self->m_offset = offset + count;
                  self->m_hasMore = count > 0 && self->m_offset < result.total;
              }
              if (callback)
                  callback(result);
          });
}

LocalQuery::LocalQuery(const QString &keyword)
    : PagedQuery(std::numeric_limits<int>::max())
    , m_keyword(keyword)
{}

void LocalQuery::fetch(int offset, int limit, PageCallback done)
{
    QTimer::singleShot(0, &FontShelf::instance(), [keyword = m_keyword, offset, limit, done] {
        const standin::FontTable *table = standin::FontTable::instance();
        // Where the keyword starts in each matching name, and the name's place in the table. Only the fonts
        // of the page are described.
        std::vector<std::pair<int, int>> matches;
        for (int index = 0; index < table->count(); ++index) {
            if (const auto range = findInName(keyword, table->nameAt(index)))
                matches.emplace_back(range->start, index);
        }
        // Names that match at the same place keep the table's order.
        std::stable_sort(matches.begin(), matches.end(),
                         [](const auto &first, const auto &second) { return first.first < second.first; });
        const int total = int(matches.size());
        const int first = qBound(0, offset, total);
        const int end = first + qMin(limit, total - first);
        QList<PlumeFont> page;
        page.reserve(end - first);
        for (int match = first; match < end; ++match)
            page << FontShelf::instance().describe(table->nameAt(matches[match].second));
        done({0, total, page}, page.size());
    });
}

RemoteQuery::RemoteQuery(Method method, const QString &path, const QVariantMap &parameters, int limit)
    : PagedQuery(limit)
    , m_method(method)
    , m_path(path)
    , m_parameters(parameters)
{}

void RemoteQuery::fetch(int offset, int limit, PageCallback done)
{
    QVariantMap parameters = m_parameters;
    parameters.insert({{"offset", offset}, {"limit", limit}});
    HttpCall::Request request = m_method == Get
                                    ? HttpCall::get(m_path, parameters)
                                    : HttpCall::post(m_path, QJsonObject::fromVariantMap(parameters));
    request.timeoutMs = kTimeoutMs;

    auto *call = new HttpCall(request, &FontShelf::instance());
    QObject::connect(call, &HttpCall::failed, call, [done](const DownloadFailInfo &info) {
        done({info.errorCode, 0, {}}, 0);
    });
    QObject::connect(call, &HttpCall::succeeded, call, [done](const QByteArray &reply) {
        const QJsonValue data = HttpCall::dataOf(reply);
        const QJsonArray items = data["items"].toArray();
        const QList<PlumeFont> fonts = FontShelf::instance().read(items);
        if (!data["items"].isArray() || (fonts.isEmpty() && !items.isEmpty()))
            return done({kUnusableReply, 0, {}}, 0);
        done({0, data["total"].toInt(items.size()), fonts}, items.size());
    });
}
