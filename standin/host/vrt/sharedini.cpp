#include "host/vrt/sharedini.h"

#include "host/vrt/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRecursiveMutex>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>
#include <unordered_map>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {
namespace {

// The folder that holds the private folders of this user's processes; empty when it is not this user's
// alone.
QString privateFolders()
{
    const QFileInfo memory("/dev/shm");
    const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    const QByteArray folder = QFile::encodeName(base + "/glyphora-host-" + QString::number(::getuid()));
    struct stat status;
    if ((::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        || ::lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode)
        || status.st_uid != ::getuid() || (status.st_mode & 077) != 0)
        return QString();
    return QFile::decodeName(folder);
}

constexpr char kOwner[] = "/owner";

// Removes the folders of processes that ended without removing their own. A folder is named after its
// process, which holds a lock on the owner file in it until the folder is gone.
void removeAbandoned(const QString &parent)
{
    const QDir folders(parent);
    for (const QString &name : folders.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool named = false;
        const pid_t process = pid_t(name.section('-', 0, 0).toLongLong(&named));
        if (!named || process <= 0 || ::kill(process, 0) == 0 || errno != ESRCH)
            continue;
        const QString folder = folders.filePath(name);
        // A process that this one cannot see, in another namespace of processes, still holds its lock.
        const int owner = ::open(QFile::encodeName(folder + kOwner).constData(), O_RDONLY | O_CLOEXEC);
        if (owner < 0 || ::flock(owner, LOCK_EX | LOCK_NB) == 0)
            QDir(folder).removeRecursively();
        if (owner >= 0)
            ::close(owner);
    }
}

class PrivateFolder
{
public:
    PrivateFolder()
    {
        const QString parent = privateFolders();
        if (!parent.isEmpty()) {
            removeAbandoned(parent);
            m_folder.emplace(parent + "/" + QString::number(QCoreApplication::applicationPid()) + "-XXXXXX");
        }
        // Elsewhere no other process knows this folder for abandoned, but it still serves.
        if (!m_folder || !m_folder->isValid())
            m_folder.emplace(QDir::tempPath() + "/glyphora-host-XXXXXX");
        if (!m_folder->isValid())
            return;
        m_path = m_folder->path();
        m_owner = ::open(QFile::encodeName(m_path + kOwner).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (m_owner >= 0)
            ::flock(m_owner, LOCK_EX | LOCK_NB);
    }

    ~PrivateFolder()
    {
        // The folder goes while it is still locked, so that no other process takes it for abandoned.
        m_folder.reset();
        if (m_owner >= 0)
            ::close(m_owner);
    }

    QString path() const { return m_path; }

private:
    std::optional<QTemporaryDir> m_folder;
    int m_owner = -1;
    QString m_path;
};

// QSettings parses and writes a private copy of the file: a path that no settings object of this process
// has seen, so that nothing cached stands in for what is on the disk.
class ParsedCopy
{
public:
    explicit ParsedCopy(const QByteArray &bytes)
        : m_folder(privateFolder() + "/copy-XXXXXX")
        , m_path(m_folder.filePath("copy.ini"))
    {
        QFile file(m_path);
        m_valid = m_folder.isValid() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    bool isValid() const { return m_valid; }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
    bool m_valid = false;
};

// Empty for a file that does not exist yet; nothing for one that cannot be read, which must not be replaced
// by one that holds only the new keys.
std::optional<QByteArray> readExisting(const QString &path)
{
    QFile file(path);
    if (!file.exists())
        return QByteArray();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Whether the bytes are text, as QSettings writes it or a person edits it: Qt makes keys even of random
// bytes, and written back, such a file would keep them, escaped, and grow with every change. QSettings
// escapes every control character but the line ends.
bool isText(const QByteArray &bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char byte) {
        return uchar(byte) < 0x20 && byte != '\n' && byte != '\r' && byte != '\t';
    });
}

// Parsing is the dear part of a read, and nearly every read finds the bytes that the one before parsed: those
// reuse its keys. The bytes themselves are read afresh each time, so a change on the disk is never missed.
class LastParsed
{
public:
    void read(const QString &path, const QByteArray &bytes,
              const std::function<void(const QSettings &)> &read)
    {
        // QSettings is reentrant, not thread-safe: one thread at a time reads the kept keys.
        const QMutexLocker locker(&m_mutex);
        Parsed &parsed = m_files[path];
        if (!parsed.settings || parsed.bytes != bytes) {
            const ParsedCopy copy(bytes);
            if (!copy.isValid())
                return;
            // QSettings parses its file when it is made and reads the disk again only to sync a change,
            // which a const QSettings never makes; so the copy can go.
            parsed.settings = std::make_unique<const QSettings>(copy.path(), QSettings::IniFormat);
            parsed.bytes = bytes;
        }
        read(*parsed.settings);
    }

private:
    struct Parsed
    {
        QByteArray bytes;
        std::unique_ptr<const QSettings> settings;
    };

    QRecursiveMutex m_mutex;
    std::unordered_map<QString, Parsed> m_files;
};

LastParsed &lastParsed()
{
    static LastParsed files;
    return files;
}

} // namespace

QString privateFolder()
{
    static const PrivateFolder folder;
    return folder.path();
}

SharedIniFile::SharedIniFile(const QString &path) : m_path(path) {}

void SharedIniFile::read(const std::function<void(const QSettings &)> &read) const
{
    // A file is replaced in one step, so one read of it sees one whole version.
    parse(readFile(m_path), read);
}

void SharedIniFile::parse(const QByteArray &bytes, const std::function<void(const QSettings &)> &read) const
{
    lastParsed().read(m_path, bytes, read);
}

bool SharedIniFile::change(const std::function<void(QSettings &)> &change, QByteArray *written) const
{
    QLockFile lock(m_path + ".lock");
    if (!lock.lock())
        return false;
    std::optional<QByteArray> bytes = readExisting(m_path);
    if (!bytes)
        return false;
    bool readable = isText(*bytes);
    if (readable)
        parse(*bytes,
              [&](const QSettings &settings) { readable = settings.status() != QSettings::FormatError; });
    if (!readable) {
        if (!setAside(m_path))
            return false;
        bytes = QByteArray();
    }
    const ParsedCopy copy(*bytes);
    if (!copy.isValid())
        return false;
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
        change(settings);
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            return false;
    }
    const QByteArray result = readFile(copy.path());
    if (!replaceFile(m_path, result))
        return false;
    if (written)
        *written = result;
    return true;
}

} // namespace standin
