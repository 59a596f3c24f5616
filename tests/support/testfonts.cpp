#include "support/testfonts.h"

#include "fontservice/renamedfont.h"
#include "support/testprofile.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace testfonts {
namespace {

constexpr int kFetchTimeoutMs = 300000;

QByteArray digestOf(const QString &family)
{
    return QCryptographicHash::hash(family.toUtf8(), QCryptographicHash::Md5).toHex();
}

bool runs(const QString &program, const QStringList &arguments, const QString &folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    return process.waitForFinished(kFetchTimeoutMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

} // namespace

QString catalogueFolder()
{
    return TestProfile::buildFolder() + "/fonts";
}

QByteArray renamed(const QString &family, const QString &sourceFile)
{
    const QByteArray font = readFile(catalogueFolder() + '/' + sourceFile);
    if (font.isEmpty())
        qFatal("%s is not in %s; run ./check", qPrintable(sourceFile), qPrintable(catalogueFolder()));
    return fontservice::renamedFont(font, family);
}

QString write(const QString &folder, const QString &family, const QString &sourceFile)
{
    const QString path = folder + '/' + digestOf(family) + ".ttf";
    writeFile(path, renamed(family, sourceFile));
    return path;
}

QString debianPackageFolder(const QString &package)
{
    const QString parent = TestProfile::buildFolder() + "/debian-fonts";
    const QString folder = parent + '/' + package;
    QDir().mkpath(parent);
    const QTemporaryDir work(parent + "/.unpacking-XXXXXX");
    if (!QFileInfo(folder).isDir() && work.isValid() && runs("apt-get", {"download", package}, work.path())) {
        const QStringList packages = QDir(work.path()).entryList({"*.deb"});
        QDir().mkdir(work.filePath("fonts"));
        if (!packages.isEmpty() && runs("dpkg", {"-x", packages.first(), "unpacked"}, work.path())) {
            QDirIterator files(work.filePath("unpacked"), {"*.ttf", "*.otf"}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext())
                QFile::rename(files.next(), work.filePath("fonts/") + files.fileName());
            // A test that runs beside this one may have been first.
            QDir().rename(work.filePath("fonts"), folder);
        }
    }
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace testfonts
