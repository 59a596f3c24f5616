// The map and JSON forms of a download request.

#include "foundation/host/vplumeresnetwork/resdownloadrequest.h"

#include "foundation/host/nuolite/jsonhelper.h"

#include <variant>

namespace {

// A key of the map form and the member that it stands for.
template <typename Record>
struct Field
{
    const char *key;
    // The type of the member pointer selects the conversion: std::visit hands the concrete pointer
    // to toMap or fromMap. A member of a type outside this list needs a new alternative here
    // before a table can name it.
    std::variant<QString Record::*, QStringList Record::*, QVariantMap Record::*, qint64 Record::*,
                 int Record::*, bool Record::*>
        member;
};

// Both directions read this table, so one entry is enough to carry a member into the map and back.
// A member without an entry is dropped without notice, and after the JSON round trip in
// dispatchResourceRequest it has only its default value.
constexpr Field<ResCommonArgs> kCommonArgsFields[] = {
    {"component", &ResCommonArgs::component},     {"rmsp", &ResCommonArgs::rmsp},
    {"client_type", &ResCommonArgs::client_type}, {"channel", &ResCommonArgs::channel},
    {"sub_channel", &ResCommonArgs::sub_channel}, {"pay_source", &ResCommonArgs::pay_source},
    {"platform", &ResCommonArgs::platform},       {"sn", &ResCommonArgs::sn},
    {"mb_app", &ResCommonArgs::mb_app},           {"queryItems", &ResCommonArgs::queryItems},
    {"headers", &ResCommonArgs::headers},         {"tokenDownload", &ResCommonArgs::tokenDownload},
    {"timeout", &ResCommonArgs::timeout},         {"plgName", &ResCommonArgs::plgName},
    {"plgVer", &ResCommonArgs::plgVer},
};

// The order of entries has no effect, since QVariantMap sorts its keys. The keys within one table
// must differ, though: in toMap a later entry would overwrite an earlier one with the same key.
constexpr Field<ResResourceArgs> kResourceArgsFields[] = {
    {"id", &ResResourceArgs::id},
    {"rid", &ResResourceArgs::rid},
    {"third_id", &ResResourceArgs::third_id},
    {"origin", &ResResourceArgs::origin},
    {"extra", &ResResourceArgs::extra},
    {"md5", &ResResourceArgs::md5},
    {"downloadKey", &ResResourceArgs::downloadKey},
    {"templateCustomProps", &ResResourceArgs::templateCustomProps},
    {"resSize", &ResResourceArgs::resSize},
    {"bServerAuth", &ResResourceArgs::bServerAuth},
    {"resRespId", &ResResourceArgs::resRespId},
    {"urls", &ResResourceArgs::urls},
};

constexpr Field<ResSaveArgs> kSaveArgsFields[] = {
    {"saveFilePath", &ResSaveArgs::saveFilePath},
    {"installFilePath", &ResSaveArgs::installFilePath},
    {"bUnzip", &ResSaveArgs::bUnzip},
    {"bCheckMd5", &ResSaveArgs::bCheckMd5},
    {"bCacheMd5Check", &ResSaveArgs::bCacheMd5Check},
    {"bForceStart", &ResSaveArgs::bForceStart},
    {"bReturnByteArray", &ResSaveArgs::bReturnByteArray},
};

constexpr Field<ResMethodInfo> kMethodInfoFields[] = {
    {"option", &ResMethodInfo::option},
    {"priority", &ResMethodInfo::priority},
};

// These members belong to the request itself, not to a nested record. They have a table of their
// own because toVariantMap files them under "status", apart from resourceKey and the nested maps.
constexpr Field<ResDownloadRequest> kStatusFields[] = {
    {"downloadstatus", &ResDownloadRequest::downloadstatus},
    {"progress", &ResDownloadRequest::progress},
};

// Count is deduced from the table, so a new entry needs no change here. The entry for bUnzip, for
// example, puts the value of record.bUnzip under the key "bUnzip".
template <typename Record, size_t Count>
QVariantMap toMap(const Record &record, const Field<Record> (&fields)[Count])
{
    QVariantMap map;
    for (const Field<Record> &field : fields)
        std::visit([&](auto member) { map.insert(field.key, record.*member); }, field.member);
    return map;
}

// A value that is absent or cannot be converted leaves the target as it is.
template <typename T>
void readValue(QVariant value, T &target)
{
    // The conversion is needed because JSON knows fewer types than the records: a number may come
    // back as a double, and 5000.0 then becomes the int 5000. It changes the by-value copy, so the
    // map stays as it was. The text "abc" for an int member fails to convert, and the target keeps
    // its value.
    if (value.convert(qMetaTypeId<T>()))
        target = value.value<T>();
}

template <typename Record, size_t Count>
Record fromMap(const QVariantMap &map, const Field<Record> (&fields)[Count])
{
    // Whatever the default constructor sets remains for the keys that the map lacks, so a partial
    // map gives a usable record.
    Record record;
    for (const Field<Record> &field : fields)
        std::visit([&](auto member) { readValue(map.value(field.key), record.*member); }, field.member);
    return record;
}

} // namespace

QVariantMap ResCommonArgs::toVariantMap() const
{
    return toMap(*this, kCommonArgsFields);
}

ResCommonArgs ResCommonArgs::fromVariantMap(const QVariantMap &map)
{
    return fromMap(map, kCommonArgsFields);
}

QVariantMap ResResourceArgs::toVariantMap() const
{
    return toMap(*this, kResourceArgsFields);
}

ResResourceArgs ResResourceArgs::fromVariantMap(const QVariantMap &map)
{
    return fromMap(map, kResourceArgsFields);
}

QVariantMap ResSaveArgs::toVariantMap() const
{
    return toMap(*this, kSaveArgsFields);
}

ResSaveArgs ResSaveArgs::fromVariantMap(const QVariantMap &map)
{
    return fromMap(map, kSaveArgsFields);
}

QVariantMap ResMethodInfo::toVariantMap() const
{
    return toMap(*this, kMethodInfoFields);
}

ResMethodInfo ResMethodInfo::fromVariantMap(const QVariantMap &map)
{
    return fromMap(map, kMethodInfoFields);
}

QVariantMap ResDownloadRequest::toVariantMap() const
{
    // fromJson reads these six keys back by name, so a key renamed here must be renamed there too.
    return {
        {"resourceKey", resourceKey},
        {"commonArgs", commonArgs.toVariantMap()},
        {"resourceArgs", resourceArgs.toVariantMap()},
        {"saveArgs", saveArgs.toVariantMap()},
        {"methodInfo", methodInfo.toVariantMap()},
        {"status", toMap(*this, kStatusFields)},
    };
}

ResDownloadRequest ResDownloadRequest::fromJson(const QString &json)
{
    // No error is reported from here: if the map comes out empty, each lookup below yields an
    // empty string or map, and the result is a request with default values.
    const QVariantMap map = JsonHelper::convertStringToQJson(json).toVariantMap();
    // This has to come first, because fromMap builds a whole new request. Assigned later, it would
    // discard the nested records that were already read.
    ResDownloadRequest request = fromMap(map["status"].toMap(), kStatusFields);
    request.resourceKey = map["resourceKey"].toString();
    request.commonArgs = ResCommonArgs::fromVariantMap(map["commonArgs"].toMap());
    request.resourceArgs = ResResourceArgs::fromVariantMap(map["resourceArgs"].toMap());
    request.saveArgs = ResSaveArgs::fromVariantMap(map["saveArgs"].toMap());
    request.methodInfo = ResMethodInfo::fromVariantMap(map["methodInfo"].toMap());
    return request;
}
