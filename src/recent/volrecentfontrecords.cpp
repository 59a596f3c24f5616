#include "recent/volrecentfontrecords.h"

#include "controller/volfontcontroller.h"
#include "foundation/account.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vrt.h"

#include <QDateTime>
#include <QJsonArray>

#include <algorithm>

namespace {

QString storeName(RecentStore kind)
{
    switch (kind) {
    case RecentStore::Local:
        return "localdata";
    case RecentStore::Server:
        return "serverdata";
    case RecentStore::ServerGuide:
        return "serverguidedata";
    }
    return {};
}

qint64 wholeNumber(const QJsonObject &object, const QString &key)
{
    return object.value(key).toVariant().toLongLong();
}

QJsonObject recordToJson(const VOlRecentFontRecord &record)
{
    return {{"font_name", record.font_name}, {"font_id", record.font_id}, {"update_time", record.update_time},
            {"add_time", record.add_time},   {"is_hot", record.is_hot},   {"count", record.count},
            {"origin", record.origin}};
}

RecentFontRecordPtr recordFromJson(const QJsonObject &object)
{
    auto record = std::make_shared<VOlRecentFontRecord>();
    record->font_name = object.value("font_name").toString();
    if (!isSystemFontInstalled(record->font_name))
        record->font_id = wholeNumber(object, "font_id");
    record->update_time = wholeNumber(object, "update_time");
    record->add_time = wholeNumber(object, "add_time");
    record->count = wholeNumber(object, "count");
    record->origin = object.value("origin").toString();
    record->is_hot = object.value("is_hot").toBool();
    return record;
}

} // namespace

QString recentStoreKey(const QString &appName, RecentStore kind)
{
    return QStringLiteral("zedadedor/plugins/glyphora/%1/recent/%2").arg(appName, storeName(kind));
}

VOlRecentFontRecords::VOlRecentFontRecords()
    : last_sync_time(QDateTime::currentSecsSinceEpoch())
    , m_appName(vrt::appName())
{}

RecentFontRecordPtr VOlRecentFontRecords::touch(const QString &name)
{
    if (const RecentFontRecordPtr known = record(name)) {
        known->update_time = QDateTime::currentSecsSinceEpoch();
        ++known->count;
        return known;
    }
    auto added = std::make_shared<VOlRecentFontRecord>();
    added->font_name = name;
    if (!isSystemFontInstalled(name)) {
        if (const VOlFontController *controller = VOlFontController::instance())
            added->font_id = controller->getFontID(name);
    }
    m_records.insert(name, added);
    return added;
}

RecentFontRecordPtr VOlRecentFontRecords::record(const QString &name) const
{
    return m_records.value(name);
}

RecentFontRecordList VOlRecentFontRecords::records() const
{
    return m_records.values();
}

int VOlRecentFontRecords::pendingCount() const
{
    return int(std::count_if(m_records.begin(), m_records.end(),
                             [](const RecentFontRecordPtr &record) { return record->count > 0; }));
}

VOlRecentFontRecords::UseCounts VOlRecentFontRecords::pendingUses() const
{
    UseCounts uses;
    for (const RecentFontRecordPtr &record : m_records)
        uses.insert(record->font_name, record->count);
    return uses;
}

void VOlRecentFontRecords::markSynced(const UseCounts &uploaded)
{
    last_sync_time = QDateTime::currentSecsSinceEpoch();
    for (const RecentFontRecordPtr &record : qAsConst(m_records))
        record->count = std::max<qint64>(record->count - uploaded.value(record->font_name), 0);
}

QByteArray VOlRecentFontRecords::toJson() const
{
    QJsonArray data;
    for (const RecentFontRecordPtr &record : m_records) {
        if (record->count > 0)
            data.append(recordToJson(*record));
    }
    return JsonHelper::convertQJsonToString({{"data", data}, {"last_sync_time", last_sync_time}}).toUtf8();
}

void VOlRecentFontRecords::fromJson(const QByteArray &json)
{
    const QJsonObject document = JsonHelper::convertByteArrayToQJson(json);
    const QJsonArray data = document.value("data").toArray();
    if (data.isEmpty())
        return;
    for (const QJsonValue &element : data) {
        const QJsonObject object = element.toObject();
        if (object.isEmpty())
            continue;
        const RecentFontRecordPtr record = recordFromJson(object);
        if (record->isAvailable())
            m_records.insert(record->font_name, record);
    }
    last_sync_time = wholeNumber(document, "last_sync_time");
}

void VOlRecentFontRecords::load(RecentStore kind)
{
    load(kind, getUserId());
}

void VOlRecentFontRecords::load(RecentStore kind, const QString &userId)
{
    m_records.clear();
    fromJson(vrt::vcc::value(recentStoreKey(m_appName, kind), QByteArray(), {userId}).toByteArray());
}

void VOlRecentFontRecords::save(RecentStore kind) const
{
    save(kind, getUserId());
}

void VOlRecentFontRecords::save(RecentStore kind, const QString &userId) const
{
    vrt::vcc::setValue(recentStoreKey(m_appName, kind), toJson(), {userId});
}
