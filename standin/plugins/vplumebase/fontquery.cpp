#include "plugins/vplumebase/fontquery.h"

#include "host/nuo/fonttable.h"
#include "plugins/vplumebase/fontshelf.h"
#include "plugins/vplumebase/pinyin.h"

#include <QTimer>

#include <limits>
#include <map>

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
        std::multimap<int, QString> byStart;
        for (const QString &name : standin::FontTable::instance()->families()) {
            if (const auto range = findInName(keyword, name))
                byStart.emplace(range->start, name);
        }
        QList<PlumeFont> fonts;
        for (const auto &match : byStart)
            fonts << FontShelf::instance().describe(match.second);
        const QList<PlumeFont> page = fonts.mid(offset, qMin(limit, fonts.size()));
        done({0, fonts.size(), page}, page.size());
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
