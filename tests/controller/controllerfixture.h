/*
 * Gives the controller tests short ways to reach the shared controller, its downloader and its
 * bridge, and to run the steps they have in common: sign in, order a download, open a document,
 * wait for replies. Steps that finish later are polled with a time limit and report failure by
 * their result, so callers have to check it.
 */
#pragma once

#include "controller/catalogue/volfontrecommendpool.h"
#include "controller/download/volfontdownloadermgr.h"
#include "controller/fontapply.h"
#include "controller/privatefontfolder.h"
#include "controller/volfontcontroller.h"
#include "controller/volfontcontrollerpluginbridgeobject.h"
#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "host/documents/document.h"
#include "host/session/httpcall.h"
#include "host/session/session.h"
#include "support/patience.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

constexpr char kRecommendPath[] = "/deliver/meta/v1/rec";

// Must not be called once the application has quit, when instance() gives null.
inline VOlFontController &controller()
{
    return *VOlFontController::instance();
}

inline VOlFontDownloaderMgr &downloads()
{
    return *controller().downloaderMgr();
}

// The bridge as the host finds it.
inline QObject *bridge()
{
    // Called for its effect, before the lookup by name; the result is not used.
    VOlFontControllerPluginBridgeObject::instance();
    return VPluginManager::getInstance()->getPluginInstanceObject("VOlFontController");
}

template <typename... Arguments>
bool callBridge(const char *method, Arguments... arguments)
{
    // True means that a method with this name and these argument types was found and invoked; what
    // the method itself answers needs Q_RETURN_ARG.
    return QMetaObject::invokeMethod(bridge(), method, arguments...);
}

// Lets held replies go first.
[[nodiscard]] inline bool allRepliesArrive()
{
    service().releaseHeld();
    return eventually(
        [] { return !qApp->findChild<standin::HttpCall *>() && !qApp->findChild<QNetworkReply *>(); });
}

inline void useClassicDropDown()
{
    TestProfile::current().setRemoteValue(70356, "IsEnableMenuListV2", false);
}

inline bool signIn()
{
    standin::Session::instance()->signIn("1001");
    return eventually([] { return standin::Session::instance()->isSignedIn(); });
}

inline qint64 idOf(const QJsonObject &font)
{
    // Goes through QVariant so that an id works whether the JSON holds it as a number or as a
    // string.
    return font["id"].toVariant().toLongLong();
}

inline QStringList namesOf(const RecommendFontList &fonts)
{
    QStringList names;
    for (const VOlFontRecommendFont *font : fonts)
        names << font->m_fontName;
    return names;
}

// An order without addresses, as a click on a row gives it.
inline VOlFontDownloadInfo orderFor(const QJsonObject &font)
{
    VOlFontDownloadInfo order;
    order.fontName = font["name"].toString();
    order.fontId = idOf(font);
    order.applyAfterInstall = false;
    return order;
}

// Gives the result code, or 1 when none comes, once the downloader has gone.
inline int download(const VOlFontDownloadInfo &order)
{
    QSignalSpy finished(&downloads(), &VOlFontDownloaderMgr::downloadFontFinished);
    downloads().startDownload(order);
    // The signal alone is too early: a new order for the same id could still meet the old
    // downloader and join it.
    const bool done =
        eventually([&] { return !finished.isEmpty() && !downloads().downloader(order.fontId); });
    return done ? finished.first().at(1).toInt() : 1;
}

// A document with one word in each of the fonts, shown in the window.
inline Document *openDocument(VxMainWindow &window, const QStringList &fonts, const QString &word = "word")
{
    QString html;
    // Both values go in with one arg() call, so a percent sign in a font name, as in %41, is not
    // taken for a place marker.
    for (const QString &font : fonts)
        html += QString("<p style=\"font-family:'%1'\">%2</p>").arg(font, word);
    Document *document = Document::fromHtml(DocumentKind::Writer, html, "Test");
    window.addView(document->widget());
    return document;
}
