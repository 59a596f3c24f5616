#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "host/nuo/fonttable.h"
#include "host/vrt/profile.h"
#include "host/vrt/sharedini.h"

#include <QSet>
#include <QSettings>
#include <QUrl>

#include <optional>

namespace {

VOlFontFontData fromFontInfoMap(const QVariantMap &map)
{
    VOlFontFontData data;
    data.m_fontName = map["fontName"].toString();
    data.m_fontID = map.value("fontID", -1).toLongLong();
    data.m_vipFont = map["vipFont"].toBool();
    data.m_fontPrice = map["fontPrice"].toFloat();
    data.m_businessFont = map["businessFont"].toBool();
    data.m_fontWeight = map["fontWeight"].toString();
    data.m_fontFamily = map["fontFamily"].toString();
    data.m_privilegeNames = map["privilegeNames"].toStringList();
    data.m_md5 = map["md5"].toString();
    data.m_policy = map["policy"].toString();
    data.m_authorId = map["authorId"].toString();
    return data;
}

// One settings key for each font, so that applications that save at once keep each other's records.
class RecordStore
{
public:
    // The records of the current profile.
    static RecordStore &current()
    {
        static auto &stores = *new QHash<QString, RecordStore>;
        RecordStore &store = stores[standin::profile::folder()];
        if (store.m_file.isEmpty()) {
            store.m_file = standin::profile::path("settings/online-fonts.ini");
            store.read();
        }
        return store;
    }

    void read()
    {
        QMap<QString, VOlFontFontData> stored;
        standin::SharedIniFile(m_file).read([&](const QSettings &file) {
            for (const QString &key : file.childKeys()) {
                const QVariantMap map = JsonHelper::stringValueToVariantMap(file.value(key).toString());
                if (!map.isEmpty())
                    stored.insert(QUrl::fromPercentEncoding(key.toUtf8()), fromFontInfoMap(map));
            }
        });
        for (const QString &name : qAsConst(changed)) {
            if (records.contains(name))
                stored.insert(name, records.value(name));
            else
                stored.remove(name);
        }
        records = stored;
    }

    // What could not be written stays changed, for the next save.
    void write()
    {
        const bool written = standin::SharedIniFile(m_file).change([this](QSettings &file) {
            for (const QString &name : qAsConst(changed)) {
                const QString key =
                    QString(name).replace('%', "%25").replace('/', "%2F").replace('\\', "%5C");
                if (records.contains(name))
                    file.setValue(key, JsonHelper::variantMapSerialize(records.value(name).toFontInfoMap()));
                else
                    file.remove(key);
            }
        });
        if (written)
            changed.clear();
    }

    QMap<QString, VOlFontFontData> records;
    QSet<QString> changed;

private:
    QString m_file;
};

} // namespace

VOlFontFontDataMgr::VOlFontFontDataMgr(QObject *parent) : QObject(parent) {}

VOlFontFontDataMgr::~VOlFontFontDataMgr()
{
    save();
}

VOlFontFontData VOlFontFontDataMgr::getFontData(const QString &name) const
{
    return RecordStore::current().records.value(name);
}

// Records that older versions left twice for one id, under an old and a new name, give the installed one.
VOlFontFontData VOlFontFontDataMgr::getFontData(qint64 id) const
{
    const auto &records = RecordStore::current().records;
    std::optional<VOlFontFontData> found;
    for (auto record = records.begin(); record != records.end() && id > 0; ++record) {
        if (record->m_fontID != id)
            continue;
        if (standin::FontTable::instance()->contains(record.key()))
            return *record;
        if (!found)
            found = *record;
    }
    return found.value_or(VOlFontFontData());
}

qint64 VOlFontFontDataMgr::getFontID(const QString &name) const
{
    return getFontData(name).m_fontID;
}

QList<qint64> VOlFontFontDataMgr::getAllFontIDs() const
{
    QList<qint64> ids;
    for (const VOlFontFontData &data : qAsConst(RecordStore::current().records)) {
        if (data.m_fontID > 0 && !ids.contains(data.m_fontID))
            ids << data.m_fontID;
    }
    return ids;
}

void VOlFontFontDataMgr::addOnlineFontDatas(const QString &name, const VOlFontFontData &data)
{
    if (name.isEmpty())
        return;
    RecordStore &store = RecordStore::current();
    store.records.insert(name, data);
    store.changed.insert(name);
    // The record of a font that was just installed should survive a crash.
    QMetaObject::invokeMethod(this, &VOlFontFontDataMgr::save, Qt::QueuedConnection);
}

void VOlFontFontDataMgr::removeOnlineFontDatas(const QString &name)
{
    RecordStore &store = RecordStore::current();
    if (store.records.remove(name))
        store.changed.insert(name);
}

void VOlFontFontDataMgr::removeDuplicates()
{
    QMap<qint64, QStringList> namesById;
    const auto records = RecordStore::current().records;
    for (auto record = records.begin(); record != records.end(); ++record) {
        if (record->m_fontID > 0)
            namesById[record->m_fontID] << record.key();
    }
    const auto isInstalled = [](const QString &name) {
        return standin::FontTable::instance()->contains(name);
    };
    for (const QStringList &names : qAsConst(namesById)) {
        const int first = std::any_of(names.begin(), names.end(), isInstalled) ? 0 : 1;
        for (const QString &name : names.mid(first)) {
            if (!isInstalled(name))
                removeOnlineFontDatas(name);
        }
    }
}

void VOlFontFontDataMgr::restore()
{
    RecordStore::current().read();
}

void VOlFontFontDataMgr::save()
{
    RecordStore &store = RecordStore::current();
    if (!store.changed.isEmpty())
        store.write();
}

void VOlFontFontDataMgr::updateDatas()
{
    save();
    restore();
}
