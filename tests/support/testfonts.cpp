#include "support/testfonts.h"

#include "fontservice/renamedfont.h"
#include "support/testprofile.h"

#include <QCryptographicHash>
#include <QFile>

namespace testfonts {
namespace {

QByteArray digestOf(const QString &family)
{
    return QCryptographicHash::hash(family.toUtf8(), QCryptographicHash::Md5).toHex();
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

QString otherScriptsFolder()
{
    return TestProfile::buildFolder() + "/other-fonts";
}

} // namespace testfonts
