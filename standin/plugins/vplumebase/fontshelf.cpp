#include "plugins/vplumebase/fontshelf.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/vplumejsapi/volfontapplyhelper.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "host/nuo/fonttable.h"
#include "host/vrt/files.h"
#include "host/vrt/profile.h"
#include "host/vrt/sharedini.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>

#include <future>

using standin::FontTable;

namespace {

constexpr int kVipKind = 3;
constexpr char kInstallTime[] = "install_time";

// Maps the names of the fonts that were installed here to the server's objects for them.
standin::SharedIniFile installedFile()
{
    return standin::SharedIniFile(standin::profile::path("settings/font-service.ini"));
}

QString cachePath(const QString &id, const QString &relativePath)
{
    static const QRegularExpression digits(QRegularExpression::anchoredPattern("[0-9]{1,19}"));
    return id.contains(digits) ? VOlFontPath::getPrivateFontPath() + "fontsdk/cache/" + relativePath
                               : QString();
}

QString textOf(const QJsonValue &value)
{
    return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
}

PlumeFont toFont(const QJsonObject &item)
{
    const QJsonObject detail = item.contains("cloud_font_data") ? item["cloud_font_data"].toObject() : item;
    const int kind = (item["moban_type"].toInt() == kVipKind ? PlumeFont::Vip : 0)
                     | (detail["commercial_type"].toInt() > 0 ? PlumeFont::Business : 0);
    PlumeFont font;
    font.type = kind ? kind : PlumeFont::Free;
    font.name = item["name"].toString();
    font.id = textOf(item["id"]);
    font.isInstalled = FontTable::instance()->containsExactly(font.name);
    font.path = FontTable::instance()->privateFontFile(font.name);
    font.installTime = qint64(item[kInstallTime].toDouble());
    font.md5 = item["md5"].toString();
    font.privilegeNames = item["privilege_names"].toVariant().toStringList();
    font.urlPreview = detail["font_big_preview"].toString();
    font.urlFontNameSubset = detail["font_preview_url"].toString();
    font.policy = item["policy"].toString();
    font.rid = textOf(item["rid"]);
    font.resourceKey = textOf(item["resource_key"]);
    font.authorId = textOf(item["author_id"]);
    return font;
}

QJsonObject toItem(const VOlFontFontData &data)
{
    return {{"id", QString::number(data.m_fontID)},
            {"name", data.m_fontName},
            {"md5", data.m_md5},
            {"moban_type", data.isVipFont() ? kVipKind : 1},
            {"commercial_type", int(data.isBusinessFont())},
            {"privilege_names", QJsonArray::fromStringList(data.m_privilegeNames)},
            {"policy", data.m_policy},
            {"author_id", data.m_authorId}};
}

VOlFontFontData toHostRecord(const QJsonObject &item)
{
    const PlumeFont font = toFont(item);
    VOlFontFontData data;
    data.m_fontName = font.name;
    data.m_fontID = font.id.toLongLong();
    data.setKindFlags(font.type);
    data.m_fontFamily = item["bold_name"].toString();
    data.m_fontWeight = item["font_bold_name"].toString();
    data.m_privilegeNames = font.privilegeNames;
    data.m_md5 = font.md5;
    data.m_policy = font.policy;
    data.m_authorId = font.authorId;
    return data;
}

} // namespace

FontShelf &FontShelf::instance()
{
    static QPointer<FontShelf> shelf;
    if (!shelf)
        shelf = new FontShelf;
    return *shelf;
}

FontShelf::FontShelf() : QObject(QCoreApplication::instance())
{
    readInstalled();
    connect(FontTable::instance(), &FontTable::fontInstalled, this, &FontShelf::onFontInstalled);
    connect(FontTable::instance(), &FontTable::fontRemoved, this, &FontShelf::onFontRemoved);
}

QString FontShelf::downloadPath(const QString &id)
{
    return cachePath(id, "download/" + id + ".ttf");
}

QString FontShelf::subsetPath(const QString &id, const QString &text)
{
    const QString digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex();
    return cachePath(id, "subset/" + id + '_' + digest + ".subset");
}

QList<PlumeFont> FontShelf::read(const QJsonArray &items)
{
    QList<PlumeFont> fonts;
    for (const QJsonValue item : items) {
        const PlumeFont font = toFont(item.toObject());
        if (font.name.isEmpty() || font.id.toLongLong() <= 0)
            continue;
        m_seenById.insert(font.id, item.toObject());
        fonts << font;
    }
    return fonts;
}

PlumeFont FontShelf::localFont(const QString &name)
{
    PlumeFont font;
    font.name = name;
    return font;
}

PlumeFont FontShelf::describe(const QString &name) const
{
    const FontTable *table = FontTable::instance();
    if (table->isPrivate(name) || !table->contains(name)) {
        if (m_installedByName.contains(name))
            return toFont(m_installedByName[name]);
        // The classic drop-down installs fonts without this service.
        if (const VOlFontFontData data = m_hostRecords.getFontData(name); data.m_fontID > 0)
            return toFont(toItem(data));
    }
    return localFont(name);
}

QList<PlumeFont> FontShelf::usableFonts() const
{
    const FontTable *table = FontTable::instance();
    QList<PlumeFont> fonts;
    fonts.reserve(table->count());
    for (const QString &name : table->systemFamilies())
        fonts << localFont(name);
    for (const QString &name : table->privateFamilies())
        fonts << describe(name);
    return fonts;
}

QJsonObject FontShelf::itemFor(const QString &id, const QString &path) const
{
    if (m_seenById.contains(id))
        return m_seenById[id];
    if (const VOlFontFontData data = m_hostRecords.getFontData(id.toLongLong()); data.m_fontID > 0)
        return toItem(data);
    return {{"id", id}, {"name", VOlFontApplyHelper::getFontNameByPath(path)}};
}

bool FontShelf::install(const QString &id, const QString &path)
{
    QJsonObject item = itemFor(id, path);
    const QString name = item["name"].toString();
    const auto refuse = [&](const QString &cause) {
        VxLoggerLite::writeWarning("install",
                                   QString("font %1 was not installed from %2: %3").arg(id, path, cause));
        return false;
    };
    if (id.toLongLong() <= 0)
        return refuse("its id is no font's");
    if (VOlFontPath::getOnlineFontPath(name).isEmpty()) {
        // Only an uninstall would clear the cache of it.
        VOlFontApplyHelper::tryRemoveFontFile(downloadPath(id));
        return refuse("its name cannot be a file's name");
    }
    // A twin whose name differs in case alone is another font, which this one does not replace.
    if (FontTable::instance()->containsExactly(name)) {
        notify(&IVPlumeFontNotifier::onFontInstalled, toFont(item));
        return true;
    }

    // The records come first: whoever hears of the new font, here or in another application, looks for them.
    // Each file waits for its disk, so this service's is written beside the host's, on a thread of its own.
    item[kInstallTime] = QDateTime::currentSecsSinceEpoch();
    const auto writeRecord = [file = installedFile(), name, record = JsonHelper::convertQJsonToString(item)] {
        file.change([&](QSettings &installed) { installed.setValue(name, record); });
    };
    std::future<void> recordWritten = std::async(std::launch::async | std::launch::deferred, writeRecord);
    // The install reads the whole file, megabytes, which it can do beside the records too.
    std::future<QByteArray> fontRead =
        std::async(std::launch::async | std::launch::deferred, [path] { return standin::readFile(path); });
    const bool hadHostRecord = m_hostRecords.getFontID(name) > 0;
    if (!hadHostRecord) {
        m_hostRecords.addOnlineFontDatas(name, toHostRecord(item));
        m_hostRecords.save();
    }
    recordWritten.wait();
    if (FontTable::instance()->install(name, path, fontRead.get())) {
        // Open documents that lacked the font take it at once.
        emit FontTable::instance()->fontsAnnounced({name});
        return true;
    }

    installedFile().change([&](QSettings &installed) { installed.remove(name); });
    if (!hadHostRecord)
        m_hostRecords.removeOnlineFontDatas(name);
    m_hostRecords.save();
    return false;
}

void FontShelf::addNotifier(IVPlumeFontNotifier *notifier)
{
    if (notifier && !m_notifiers.contains(notifier))
        m_notifiers << notifier;
}

void FontShelf::removeNotifier(IVPlumeFontNotifier *notifier)
{
    m_notifiers.removeAll(notifier);
}

void FontShelf::readInstalled()
{
    installedFile().read([this](const QSettings &installed) {
        for (const QString &name : installed.childKeys()) {
            const QJsonObject item = JsonHelper::convertStringToQJson(installed.value(name).toString());
            if (!item.isEmpty())
                m_installedByName.insert(name, item);
        }
    });
}

void FontShelf::onFontInstalled(const QString &name)
{
    readInstalled();
    m_hostRecords.restore();
    if (m_installedByName.contains(name))
        notify(&IVPlumeFontNotifier::onFontInstalled, describe(name));
}

void FontShelf::onFontRemoved(const QString &name)
{
    const PlumeFont font = describe(name);
    m_installedByName.remove(name);
    installedFile().change([&](QSettings &installed) { installed.remove(name); });
    if (font.id.isEmpty())
        return;
    VOlFontApplyHelper::tryRemoveFontFile(downloadPath(font.id));
    notify(&IVPlumeFontNotifier::onFontUninstalled, font);
}

void FontShelf::notify(void (IVPlumeFontNotifier::*operation)(const PlumeFont &), const PlumeFont &font)
{
    const QList<IVPlumeFontNotifier *> notifiers = m_notifiers;
    for (IVPlumeFontNotifier *notifier : notifiers) {
        if (m_notifiers.contains(notifier))
            (notifier->*operation)(font);
    }
}
