#pragma once

#include <QStringList>

// What the host's run time knows about the running application.
namespace vrt {

// "orb" (writer), "sld" (presentation), "tbl" (spreadsheet) or "pdf".
QString appName();

// The platform's file name for a library: "vplumecore" gives "libvplumecore.so".
QString getLibFileName(const QString &moduleName);

// True while the host runs under its leak detector.
bool isVldTurnedOn();

int logicalDpiX();
int logicalDpiY();

namespace i18n {

// The language of the user interface, in the form "zh_CN".
QString language();

// The languages whose resources apply, best first; with the fallback "default" comes last.
QStringList uiLanguages(bool withFallback);

} // namespace i18n

namespace vsafe {

// The host's checks on what leaves the process.
class VProcess
{
public:
    // Whether an address may be handed to a web view or to the browser.
    static bool checkUrl(const QString &url);
};

} // namespace vsafe
} // namespace vrt
