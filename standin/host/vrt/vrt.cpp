#include "foundation/host/vrt/vrt.h"

#include "foundation/platform/modulepath.h"
#include "host/vrt/hostconfig.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>

namespace {

constexpr int kStandardDpi = 96;

QString &chosenLanguage()
{
    static QString language;
    return language;
}

} // namespace

void standin::setAppName(const QString &name)
{
    QCoreApplication::setApplicationName(name);
}

void standin::setLanguage(const QString &language)
{
    chosenLanguage() = language;
}

namespace vrt {

QString appName()
{
    const QString name = QCoreApplication::applicationName().toLower();
    return name == "sld" || name == "tbl" || name == "pdf" ? name : QStringLiteral("orb");
}

QString getLibFileName(const QString &moduleName)
{
    return platform::libraryFileName(moduleName);
}

bool isVldTurnedOn()
{
    return standin::remoteconfig::value(standin::remoteconfig::kHost, "LeakDetector").toBool();
}

int logicalDpiX()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchX()) : kStandardDpi;
}

int logicalDpiY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : kStandardDpi;
}

QString i18n::language()
{
    if (!chosenLanguage().isEmpty())
        return chosenLanguage();
    return QLocale::system().language() == QLocale::Chinese ? "zh_CN" : "en_US";
}

QStringList i18n::uiLanguages(bool withFallback)
{
    QStringList languages{language()};
    if (withFallback)
        languages << "default";
    return languages;
}

bool vsafe::VProcess::checkUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && !parsed.host().isEmpty()
           && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

} // namespace vrt
