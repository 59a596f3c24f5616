/*
 * Converts fonts, recent-font entries and the push queue to JSON and back. The layers build on one
 * another: an entry is a font object with a time added, a list wraps entries under "items", and
 * the queue adds its push time to that same document. Reading is lenient, so a missing or mistyped
 * value becomes an empty one instead of an error.
 */
#include "foundation/fonts/fontjson.h"

#include <QJsonArray>
#include <QVariant>

#include <algorithm>

namespace {

// Drives both directions, so a text field added here is written and read without further code. The
// keys are the stored form: after renaming one, data written earlier reads as empty for that
// field.
constexpr std::pair<const char *, QString PlumeFont::*> kTextFields[] = {
    {"md5", &PlumeFont::md5},
    {"id", &PlumeFont::id},
    {"name", &PlumeFont::name},
    {"urlPreview", &PlumeFont::urlPreview},
    {"urlFontNameSubset", &PlumeFont::urlFontNameSubset},
    {"path", &PlumeFont::path},
    {"policy", &PlumeFont::policy},
    {"rid", &PlumeFont::rid},
    {"resourceKey", &PlumeFont::resourceKey},
    {"authorId", &PlumeFont::authorId},
};

qint64 toTime(const QJsonValue &value)
{
    // Going through QVariant accepts a number as well as a number in a string, so 1700000000 and
    // "1700000000" read alike. Anything that does not convert gives 0.
    return value.toVariant().toLongLong();
}

} // namespace

QJsonObject fontToJson(const PlumeFont &font)
{
    QJsonObject object{
        {"type", font.type},
        {"privilegeNames", QJsonArray::fromStringList(font.privilegeNames)},
        {"installTime", font.installTime},
        {"isInstalled", font.isInstalled},
    };
    for (const auto &[key, member] : kTextFields)
        object.insert(QLatin1String(key), font.*member);
    return object;
}

void fontFromJson(PlumeFont &font, const QJsonObject &object)
{
    font.type = object["type"].toInt();
    font.privilegeNames = object["privilegeNames"].toVariant().toStringList();
    font.installTime = toTime(object["installTime"]);
    font.isInstalled = object["isInstalled"].toBool();
    for (const auto &[key, member] : kTextFields)
        font.*member = object[QLatin1String(key)].toString();
}

// For the names A, B, A, C and a font named A, the range begins with B, C and the returned
// iterator points just behind C. What lies from there to the end is unspecified until the caller
// erases it.
QList<PlumeFont>::iterator removeFontsByName(QList<PlumeFont>::iterator first,
                                             QList<PlumeFont>::iterator last, const PlumeFont &font)
{
    // The name is copied because the font may itself lie in the range.
    return std::remove_if(first, last,
                          [name = font.name](const PlumeFont &other) { return other.name == name; });
}

QJsonObject recentFontsToJson(const QList<RecentFontData> &entries)
{
    QJsonArray items;
    for (const RecentFontData &entry : entries) {
        QJsonObject item = fontToJson(entry.font);
        // The time sits beside the font's own keys in one object, so no font field may be called
        // "ts".
        item.insert("ts", entry.ts);
        items.append(item);
    }
    return {{"items", items}};
}

QList<RecentFontData> recentFontsFromJson(const QJsonObject &document)
{
    QList<RecentFontData> entries;
    // A missing or wrongly typed "items" gives an empty array, and so an empty list.
    const QJsonArray items = document["items"].toArray();
    for (const QJsonValue &item : items) {
        RecentFontData entry;
        entry.ts = toTime(item["ts"]);
        // An element that is no object still yields an entry, with blank font fields and time 0,
        // so the list keeps its length.
        fontFromJson(entry.font, item.toObject());
        entries << entry;
    }
    return entries;
}

QJsonObject pushQueueToJson(const RecentFontPushQueue &queue)
{
    QJsonObject document = recentFontsToJson(queue.items);
    document.insert("lastPushTime", queue.lastPushTime);
    return document;
}

RecentFontPushQueue pushQueueFromJson(const QJsonObject &document)
{
    // The whole document can be passed on because the reader of recent fonts looks at "items"
    // alone.
    return {recentFontsFromJson(document), toTime(document["lastPushTime"])};
}
