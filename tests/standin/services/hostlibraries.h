#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vplumebase/ivplumeipcmessagebroadcast.h"
#include "foundation/host/vrt/vdirs.h"
#include "host/session/session.h"
#include "support/patience.h"

#include <QLibrary>
#include <QTest>

#include <optional>

// Finds an export of a run-time library without the add-on's help.
template <typename Function>
Function hostExport(const QString &library, const char *name)
{
    const QFunctionPointer function =
        QLibrary::resolve(vrt::pluginconfig::getPluginPath(library, library), name);
    if (!function)
        qFatal("%s does not export %s", qPrintable(library), name);
    return reinterpret_cast<Function>(function);
}

inline ComPtr<IVPlumeFontService> hostFontService()
{
    ComPtr<IVPlumeFontService> fonts;
    hostExport<CreatePlumeFontServiceFn>("vplumebase", "CreatePlumeFontService")("test", fonts.put());
    return fonts;
}

template <typename Condition>
void waitUntil(Condition condition)
{
    if (!eventually(condition))
        qFatal("the host did not answer");
}

inline void signIn(const QString &account)
{
    // Not the state but the answer is waited for: a late one would undo a sign-out that follows.
    bool signedIn = false;
    standin::Session::instance()->signIn(account, [&](bool ok) { signedIn = ok; });
    waitUntil([&] { return signedIn; });
}

// Records what the font service tells its notifiers, as "+id name" and "-id name".
class FontEvents : public IVPlumeFontNotifier
{
public:
    FontEvents() { hostFontService()->addNotifier(this); }
    ~FontEvents() override { hostFontService()->removeNotifier(this); }

    void onFontInstalled(const PlumeFont &font) override { heard << '+' + font.id + ' ' + font.name; }
    void onFontUninstalled(const PlumeFont &font) override { heard << '-' + font.id + ' ' + font.name; }

    QStringList heard;
};
