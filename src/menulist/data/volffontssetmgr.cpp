#include "menulist/data/volffontssetmgr.h"

#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/settings.h"
#include "menulist/data/volfconfigrequester.h"

#include <QJsonArray>

// One attempt to fetch the cloud sets. Its callbacks are bound to it, so that the late answers of an attempt
// that failed never reach the next one.
struct VOlfFontsSetMgr::Fetch : QObject
{
    QStringList floorOrder;
    // By floor title.
    QMap<QString, ComPtr<IVPlumeFontQuery>> runningQueries;
    QMap<QString, FontsSetData> receivedSets;
};

namespace {

QString localSetsKey()
{
    return QStringLiteral("VOlfFontsSetMgr/Local/%1").arg(vrt::appName());
}

} // namespace

VOlfFontsSetMgr::VOlfFontsSetMgr(QObject *parent) : QObject(parent)
{
    const QJsonArray items = readCacheJson(localSetsKey()).value("items").toArray();
    for (const QJsonValue &item : items) {
        const QString title = item["title"].toString();
        if (!title.isEmpty())
            m_localSets.append({title, keptFontListFromJsonArray(item["lstFonts"].toArray())});
    }
}

VOlfFontsSetMgr::~VOlfFontsSetMgr()
{
    QJsonArray items;
    for (const FontsSetData &set : qAsConst(m_localSets))
        items.append(QJsonObject{{"title", set.title}, {"lstFonts", fontListToJsonArray(set.lstFonts)}});
    writeCacheJson(localSetsKey(), {{"items", items}});
}

bool VOlfFontsSetMgr::containsLocalFontsSet(const FontsSetData &set) const
{
    return m_localSets.contains(set);
}

void VOlfFontsSetMgr::addLocalFontsSet(const FontsSetData &set)
{
    if (m_localSets.contains(set))
        return;
    m_localSets.prepend(set);
    emit sigLocalChanged(set, true);
}

void VOlfFontsSetMgr::removeLocalFontsSet(const FontsSetData &set)
{
    if (m_localSets.removeAll(set) > 0)
        emit sigLocalChanged(set, false);
}

void VOlfFontsSetMgr::requestCloudFontsSets(std::function<void(const QList<FontsSetData> &)> onSuccess,
                                            std::function<void()> onFailure)
{
    if (!m_cloudSets.isEmpty()) {
        if (onSuccess)
            onSuccess(m_cloudSets);
        return;
    }
    m_callers.add(std::move(onSuccess), std::move(onFailure));
    if (m_fetch)
        return;
    m_fetch = std::make_unique<Fetch>();
    VOlfConfigRequester::requestFloor(
        VContextBinder(m_fetch.get(), [this](const FloorList &floors) { onFloorList(floors); }),
        VContextBinder(m_fetch.get(), [this](const DownloadFailInfo &) { abortFetch(); }));
}

void VOlfFontsSetMgr::onFloorList(const FloorList &floors)
{
    for (const auto &[title, parameters] : floors) {
        m_fetch->floorOrder.append(title);
        const QString position = parameters.value("position").toString();
        if (const auto query = createPositionQuery(position, QJsonObject::fromVariantMap(parameters)))
            m_fetch->runningQueries.insert(title, query);
    }
    const auto queries = m_fetch->runningQueries;
    if (queries.isEmpty())
        return abortFetch();
    for (auto query = queries.begin(); query != queries.end(); ++query) {
        const auto onAnswer = [this, title = query.key()](const IVPlumeFontQuery::Result &result) {
            onFloorFonts(title, result);
        };
        query.value()->start(VContextBinder(m_fetch.get(), onAnswer));
    }
}

void VOlfFontsSetMgr::onFloorFonts(const QString &title, const IVPlumeFontQuery::Result &result)
{
    if (result.code != 0)
        return abortFetch();
    m_fetch->receivedSets.insert(title, {title, result.fonts});
    m_fetch->runningQueries.remove(title);
    if (m_fetch->runningQueries.isEmpty())
        finishFetch();
}

void VOlfFontsSetMgr::finishFetch()
{
    for (const QString &title : qAsConst(m_fetch->floorOrder))
        m_cloudSets.append(m_fetch->receivedSets.value(title));
    m_fetch.reset();
    m_callers.succeed(m_cloudSets);
}

void VOlfFontsSetMgr::abortFetch()
{
    m_fetch.reset();
    m_callers.fail();
}
