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
// modification time are, so a change by another application within one tick of the clock went unseen, and
// the next save put the old keys back. Here QSettings works on a private copy of the file instead, which the
// objects of this process share; the copy is compared with the file by content, and its changes reach the
// file through a SharedIniFile.
namespace {

QString settingsFile(const QString &name)
{
    return standin::profile::path("settings/" + name + ".ini");
}

// This process's copy of one settings file. The copy sits beside the file, as SharedIniFile's do.
struct Mirror
{
    explicit Mirror(const QString &original)
        : folder(QFileInfo(original).path() + "/.copy-XXXXXX")
        , path(folder.isValid() ? folder.filePath("mirror.ini") : QString())
    {}

    QTemporaryDir folder;
    // Empty when no copy could be made; QSettings then works on the file itself.
    QString path;
    int users = 0;
    // The copy's bytes when it last held what the file held, and the file's bytes then, if known.
    QByteArray agreed;
    std::optional<QByteArray> seen;
};

// Never deleted, so that objects deleted at exit still find them.
QMutex &mirrorsLock()
{
    static auto &lock = *new QMutex;
    return lock;
}

// By the path of the file.
std::map<QString, std::unique_ptr<Mirror>> &mirrors()
{
    static auto &mirrors = *new std::map<QString, std::unique_ptr<Mirror>>;
    return mirrors;
}

// The file that an object on `original` works on.
QString attach(const QString &original)
{
    const QMutexLocker locker(&mirrorsLock());
    std::unique_ptr<Mirror> &mirror = mirrors()[original];
    if (!mirror) {
        mirror = std::make_unique<Mirror>(original);
        const QByteArray bytes = standin::readFile(original);
        QFile copy(mirror->path);
        if (!mirror->path.isEmpty() && copy.open(QIODevice::WriteOnly) && copy.write(bytes) == bytes.size()
            && copy.flush()) {
            mirror->agreed = bytes;
            mirror->seen = bytes;
        } else {
            // The copy starts empty, and its first exchange reads the file.
            copy.remove();
        }
    }
    ++mirror->users;
    return mirror->path.isEmpty() ? original : mirror->path;
}

void detach(const QString &original)
{
    const QMutexLocker locker(&mirrorsLock());
    const auto mirror = mirrors().find(original);
    if (mirror != mirrors().end() && --mirror->second->users == 0)
        mirrors().erase(mirror);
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

} // namespace

vrt::VSharedSettings::VSharedSettings(const QString &path) : QSettings(attach(path), IniFormat), m_path(path)
{
    exchange(true);
}

vrt::VSharedSettings::~VSharedSettings()
{
    exchange(false, true);
    detach(m_path);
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

// Hands the copy's changes on to the file as one locked read-modify-write, and then makes the copy hold what
// the file holds, unless the last object on it is `leaving`. What could not be written stays changed in the
// copy, for the next exchange.
void vrt::VSharedSettings::exchange(bool readOthers, bool leaving)
{
    const QMutexLocker locker(&mirrorsLock());
    QSettings::sync();
    const auto found = mirrors().find(m_path);
    if (found == mirrors().end() || found->second->path.isEmpty())
        return;
    Mirror &mirror = *found->second;
    const standin::SharedIniFile file(m_path);
    const QByteArray mine = standin::readFile(mirror.path);
    QVariantMap agreed;
    if (mine != mirror.agreed) {
        const QVariantMap before = keysOf(file, mirror.agreed);
        const QVariantMap after = keysOf(file, mine);
        if (!file.change([&](QSettings &settings) {
                applyChanges(before, after, settings);
                agreed = keysOf(settings);
            }))
            return;
        mirror.seen.reset();
        if (leaving && mirror.users == 1)
            return;
    } else {
        if (!readOthers)
            return;
        const QByteArray bytes = standin::readFile(m_path);
        if (bytes == mirror.seen)
            return;
        agreed = keysOf(file, bytes);
        mirror.seen = bytes;
    }
    // Through QSettings, which the other objects on the copy share, so that they see the change at once.
    QSettings copy(mirror.path, IniFormat);
    copy.clear();
    for (auto key = agreed.begin(); key != agreed.end(); ++key)
        copy.setValue(key.key(), key.value());
    copy.sync();
    mirror.agreed = standin::readFile(mirror.path);
}

vrt::VPluginsSettings::VPluginsSettings() : VSharedSettings(settingsFile("plugins")) {}

vrt::VCommonSettings::VCommonSettings() : VSharedSettings(settingsFile("common")) {}

vrt::vcc::VCCBaseSettings::VCCBaseSettings(const QString &component)
    : VSharedSettings(settingsFile("component-" + component))
{}

VCCPluginsSettings::VCCPluginsSettings(bool perApplication)
    : VCCBaseSettings(perApplication ? "plugins-" + vrt::appName() : QString("plugins"))
{}
