#include "foundation/host/vrt/vsettings.h"

#include "foundation/host/vrt/vrt.h"
#include "host/vrt/files.h"
#include "host/vrt/profile.h"
#include "host/vrt/sharedini.h"

#include <QEvent>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <optional>

// QSettings keeps one parsed copy of a file per process and takes the file for unchanged while its size and
// modification time are: a change by another application within one tick of the clock goes unseen, and the
// next save puts the old keys back. So QSettings works here on a private copy of the file, which the objects
// of this process share. The copy is compared with the file by content, and what changed in it reaches the
// file through a SharedIniFile, key by key.
namespace {

// This process's copy of one settings file, kept until the process ends. It is a cache, rebuilt from the file
// whenever it is missing or holds something else, so it lies in the process's private folder, where writing
// it costs no disk sync.
struct Mirror
{
    Mirror() : folder(standin::privateFolder() + "/mirror-XXXXXX"), path(folder.filePath("mirror.ini")) {}

    QTemporaryDir folder;
    QString path;
    // The copy's bytes when it last held what the file held, and the file's bytes then, if known.
    QByteArray agreed;
    std::optional<QByteArray> seen;
};

struct Mirrors
{
    QMutex lock;
    // By the path of the file.
    std::map<QString, std::unique_ptr<Mirror>> byFile;

    // Null when no copy can be made; QSettings then works on the file itself.
    Mirror *find(const QString &original) const
    {
        const auto found = byFile.find(original);
        return found == byFile.end() ? nullptr : found->second.get();
    }
};

Mirrors &mirrors()
{
    static Mirrors mirrors;
    return mirrors;
}

// The file that an object on `original` works on.
QString attach(const QString &original)
{
    Mirrors &all = mirrors();
    const QMutexLocker locker(&all.lock);
    std::unique_ptr<Mirror> &mirror = all.byFile[original];
    if (!mirror) {
        mirror = std::make_unique<Mirror>();
        if (!mirror->folder.isValid()) {
            all.byFile.erase(original);
            return original;
        }
        const QByteArray bytes = standin::readFile(original);
        QFile copy(mirror->path);
        if (copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size() && copy.flush()) {
            mirror->agreed = bytes;
            mirror->seen = bytes;
        } else {
            // The copy starts empty, and its first exchange reads the file.
            copy.remove();
        }
    }
    return mirror->path;
}

QVariantMap keysOf(const QSettings &settings)
{
    QVariantMap keys;
    for (const QString &key : settings.allKeys())
        keys.insert(key, settings.value(key));
    return keys;
}

QVariantMap keysOf(const standin::SharedIniFile &file, const QByteArray &bytes)
{
    QVariantMap keys;
    file.parse(bytes, [&](const QSettings &settings) { keys = keysOf(settings); });
    return keys;
}

// Makes `settings` hold what changed from `before` to `after`, and leaves its other keys as they are.
void applyChanges(const QVariantMap &before, const QVariantMap &after, QSettings &settings)
{
    for (auto key = after.begin(); key != after.end(); ++key) {
        if (!before.contains(key.key()) || before.value(key.key()) != key.value())
            settings.setValue(key.key(), key.value());
    }
    for (auto key = before.begin(); key != before.end(); ++key) {
        if (!after.contains(key.key()))
            settings.remove(key.key());
    }
}

// Hands on to the file, as one locked read-modify-write, what the copy changed since it last held what the
// file held. True when the copy changed anything; `keys` is then what the copy must hold now, unless it holds
// that already or the file could not be written (the changes then stay in the copy, for the next exchange).
bool handOn(Mirror &mirror, const QString &original, bool intact, std::optional<QVariantMap> &keys)
{
    const QByteArray mine = standin::readFile(mirror.path);
    if (mine == mirror.agreed)
        return false;
    const standin::SharedIniFile file(original);
    const QVariantMap before = intact ? keysOf(file, mirror.agreed) : QVariantMap();
    const QVariantMap after = keysOf(file, mine);
    if (before == after) {
        mirror.agreed = mine;
        return false;
    }
    QVariantMap now;
    QByteArray written;
    const auto change = [&](QSettings &settings) {
        applyChanges(before, after, settings);
        now = keysOf(settings);
    };
    if (!file.change(change, &written))
        return true;
    mirror.seen = written;
    // Unless another application changed the file meanwhile, the copy holds what the file holds.
    if (now == after)
        mirror.agreed = mine;
    else
        keys = now;
    return true;
}

// What the file holds, when the copy does not hold it yet.
std::optional<QVariantMap> takeIn(Mirror &mirror, const QString &original, bool intact)
{
    const QByteArray bytes = standin::readFile(original);
    if (intact && bytes == mirror.seen)
        return std::nullopt;
    mirror.seen = bytes;
    return keysOf(standin::SharedIniFile(original), bytes);
}

// Through QSettings, which every object of this process on the copy shares, so that they see it at once.
void refill(Mirror &mirror, const QVariantMap &keys)
{
    QSettings copy(mirror.path, QSettings::IniFormat);
    copy.clear();
    for (auto key = keys.begin(); key != keys.end(); ++key)
        copy.setValue(key.key(), key.value());
    copy.sync();
    mirror.agreed = standin::readFile(mirror.path);
}

} // namespace

vrt::VSharedSettings::VSharedSettings(const QString &path) : QSettings(attach(path), IniFormat), m_path(path)
{
    exchange(true);
}

vrt::VSharedSettings::~VSharedSettings()
{
    exchange(false);
}

void vrt::VSharedSettings::sync()
{
    exchange(true);
}

bool vrt::VSharedSettings::event(QEvent *event)
{
    const bool handled = QSettings::event(event);
    if (event->type() == QEvent::UpdateRequest)
        exchange(false);
    return handled;
}

void vrt::VSharedSettings::exchange(bool readOthers)
{
    Mirrors &all = mirrors();
    const QMutexLocker locker(&all.lock);
    Mirror *mirror = all.find(m_path);
    // A copy that was deleted under this process no longer tells which keys it removed, only which it set.
    const bool intact = !mirror || mirror->agreed.isEmpty() || QFileInfo::exists(mirror->path);
    QSettings::sync();
    if (!mirror)
        return;
    std::optional<QVariantMap> keys;
    if (!handOn(*mirror, m_path, intact, keys) && (readOthers || !intact))
        keys = takeIn(*mirror, m_path, intact);
    if (keys)
        refill(*mirror, *keys);
}

vrt::VPluginsSettings::VPluginsSettings() : VSharedSettings(standin::profile::settingsFile("plugins")) {}

vrt::VCommonSettings::VCommonSettings() : VSharedSettings(standin::profile::settingsFile("common")) {}

vrt::vcc::VCCBaseSettings::VCCBaseSettings(const QString &component)
    : VSharedSettings(standin::profile::settingsFile("component-" + component))
{}

VCCPluginsSettings::VCCPluginsSettings(bool perApplication)
    : VCCBaseSettings(perApplication ? "plugins-" + vrt::appName() : QString("plugins"))
{}
