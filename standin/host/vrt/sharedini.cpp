#include "host/vrt/sharedini.h"

#include "host/vrt/files.h"

#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <optional>

namespace standin {
namespace {

// QSettings parses and writes a private copy of the file: a path that no settings object of this process
// has seen, so that nothing cached stands in for what is on the disk. The copy sits beside the file, so
// that one left by an application that was killed stays in the profile.
class ParsedCopy
{
public:
    ParsedCopy(const QString &original, const QByteArray &bytes)
        : m_folder(QFileInfo(original).path() + "/.copy-XXXXXX")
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

} // namespace

SharedIniFile::SharedIniFile(const QString &path) : m_path(path) {}

void SharedIniFile::read(const std::function<void(const QSettings &)> &read) const
{
    // A file is replaced in one step, so one read of it sees one whole version.
    const ParsedCopy copy(m_path, readFile(m_path));
    if (!copy.isValid())
        return;
    const QSettings settings(copy.path(), QSettings::IniFormat);
    read(settings);
}

bool SharedIniFile::change(const std::function<void(QSettings &)> &change) const
{
    QLockFile lock(m_path + ".lock");
    if (!lock.lock())
        return false;
    const std::optional<QByteArray> bytes = readExisting(m_path);
    if (!bytes)
        return false;
    const ParsedCopy copy(m_path, *bytes);
    if (!copy.isValid())
        return false;
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
        change(settings);
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            return false;
    }
    return replaceFile(m_path, readFile(copy.path()));
}

} // namespace standin
