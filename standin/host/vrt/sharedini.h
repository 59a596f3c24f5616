#pragma once

#include <QSettings>

#include <functional>

namespace standin {

// An ini file that the suite's running applications read and change at the same time. QSettings keeps a
// parsed copy of each file per process and takes the file for unchanged while its size and modification time
// are; a write by another application within one tick of the clock, or one that lands while the file is being
// read, leaves that copy stale, and the next save would put the other application's change back. So every
// access here reads the file's bytes afresh (and parses them again when they are not those of the last
// read), and every change is a whole read-modify-write under the lock that QSettings itself takes for the
// file.
class SharedIniFile
{
public:
    explicit SharedIniFile(const QString &path);

    // `read` sees the keys as they are on the disk now.
    void read(const std::function<void(const QSettings &)> &read) const;
    // `read` sees the keys of `bytes`, a version of this file.
    void parse(const QByteArray &bytes, const std::function<void(const QSettings &)> &read) const;
    // Lets `change` change the keys of the file as it is now and replaces the file in one step, with the
    // bytes that `written` then holds. False when the file could not be locked or written; it is then
    // unchanged. A file that is no settings file that Qt can read, such as one of random bytes,
    // is set aside first, and `change` starts from no keys.
    bool change(const std::function<void(QSettings &)> &change, QByteArray *written = nullptr) const;

private:
    QString m_path;
};

// A folder of this process's own for private copies of files, in memory where the system has such a folder,
// so that writing there costs no disk sync. It goes when the process ends; one left by a process that was
// killed goes when the next process makes its own. Empty when no folder could be made.
QString privateFolder();

} // namespace standin
