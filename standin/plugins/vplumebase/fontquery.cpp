#include "plugins/vplumebase/fontquery.h"

#include "host/nuo/fonttable.h"
#include "plugins/vplumebase/fontshelf.h"
#include "plugins/vplumebase/pinyin.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <vector>

using standin::HttpCall;

namespace {

constexpr int kTimeoutMs = 10000;
constexpr int kUnusableReply = -1;

// The names of the font table, folded once for all searches until a font comes or goes, side by side in one
// text, so that a search neither copies nor folds them. A name is folded as Qt compares text without regard
// to case, one UTF-16 unit at a time; a name or keyword with surrogates, or a name with Han characters that
// may match as pinyin, is matched by findInName() instead. GUI thread only.
class TableNames
{
public:
    // A keyword folded once for all names.
    struct Keyword
    {
        explicit Keyword(const QString &text) : text(text), folded(fold(text)) {}

        QString text;
        // Empty where the keyword cannot be folded here.
        QString folded;
    };

    static TableNames &instance()
    {
        static TableNames names;
        standin::FontTable *table = standin::FontTable::instance();
        if (names.m_table != table)
            names.watch(table);
        if (!names.m_built)
            names.build();
        return names;
    }

    int count() const { return m_names.size(); }
    QString nameAt(int index) const { return m_names[index]; }

    // What the shelf says of the name. Most names are the system's, which the shelf would only look up twice
    // to find that, and one letter may match thousands of them.
    PlumeFont describe(int index) const
    {
        return m_entries[index].mayBePrivate ? FontShelf::instance().describe(m_names[index])
                                             : FontShelf::localFont(m_names[index]);
    }

    // Where the keyword starts in the name, or -1.
    int find(const Keyword &keyword, int index) const
    {
        const Entry &entry = m_entries[index];
        if (keyword.folded.isEmpty() || entry.pinyinOrRaw) {
            const auto range = findInName(keyword.text, m_names[index]);
            return range ? range->start : -1;
        }
        return QStringView(m_folded).mid(entry.start, entry.length).indexOf(keyword.folded);
    }

private:
    struct Entry
    {
        int start = 0;
        int length = 0;
        bool pinyinOrRaw = false;
        // The table finds names without regard to case, so a private font may answer for it.
        bool mayBePrivate = false;
    };

    static bool hasSurrogates(const QString &text)
    {
        return std::any_of(text.begin(), text.end(), [](QChar unit) { return unit.isSurrogate(); });
    }

    static QString fold(const QString &text)
    {
        if (text.isEmpty() || hasSurrogates(text))
            return {};
        QString folded = text;
        for (QChar &unit : folded)
            unit = unit.toCaseFolded();
        return folded;
    }

    void watch(standin::FontTable *table)
    {
        m_table = table;
        m_built = false;
        const auto forget = [this] { m_built = false; };
        QObject::connect(table, &standin::FontTable::fontInstalled, table, forget);
        QObject::connect(table, &standin::FontTable::fontRemoved, table, forget);
    }

    void build()
    {
        m_names = m_table->families();
        m_folded.clear();
        m_entries.assign(m_names.size(), {});
        QSet<QString> privateKeys;
        for (const QString &name : m_table->privateFamilies())
            privateKeys.insert(name.toCaseFolded());
        for (int index = 0; index < m_names.size(); ++index) {
            const QString &name = m_names[index];
            const bool hasHan = std::any_of(name.begin(), name.end(),
                                            [](QChar unit) { return unit.script() == QChar::Script_Han; });
            Entry &entry = m_entries[index];
            entry.mayBePrivate = !privateKeys.isEmpty() && privateKeys.contains(name.toCaseFolded());
            entry.pinyinOrRaw = hasHan || hasSurrogates(name);
            if (entry.pinyinOrRaw)
                continue;
            entry.start = int(m_folded.size());
            entry.length = int(name.size());
            m_folded += fold(name);
        }
        m_built = true;
    }

    QPointer<standin::FontTable> m_table;
    bool m_built = false;
    QStringList m_names;
    QString m_folded;
    std::vector<Entry> m_entries;
};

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
        const TableNames &table = TableNames::instance();
        // Where the keyword starts in each matching name, and the name's place in the table. Only the fonts
        // of the page are described.
        std::vector<std::pair<int, int>> matches;
        const TableNames::Keyword folded(keyword);
        for (int index = 0; index < table.count(); ++index) {
            if (const int start = table.find(folded, index); start >= 0)
                matches.emplace_back(start, index);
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
            page << table.describe(matches[match].second);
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
