#pragma once

#include "foundation/host/vplumebase/plumefont.h"
#include "foundation/platform/oletypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaType>

#include <functional>

// The host's font service. Everything here belongs to the GUI thread. An object that comes through an
// out-parameter holds one reference for the caller. A started query or download keeps itself alive and
// answers exactly once, never from inside start().

// Lists fonts, a page at a time.
class IVPlumeFontQuery : public IUnknown
{
public:
    struct Result
    {
        int code = 0;     // 0 for success.
        qint64 total = 0; // The matches of all pages.
        QList<PlumeFont> fonts;
    };
    using Callback = std::function<void(const Result &)>;

    // The most fonts that one answer holds.
    virtual void setLimit(int limit) = 0;
    virtual bool hasMore() const = 0;

    // Asks for the next page; the first call asks for the first. A failure does not advance the page.
    virtual void start(Callback callback) = 0;
};

// Fetches one file. It installs nothing.
class IVPlumeFontDownload : public IUnknown
{
public:
    struct Result
    {
        int code = -1; // 0 for success.
        PlumeFont font;
        QString path; // The complete file.
    };

    // Hints for the transfer: it may yield to others, and it must not ask the user anything.
    virtual void setBackground(bool background) = 0;
    virtual void setSilent(bool silent) = 0;

    virtual void setProgressCallback(std::function<void(int percent)> callback) = 0;
    virtual void setFinishedCallback(std::function<void(const Result &)> callback) = 0;
    virtual void start() = 0;

    // Stops the transfer; no callback is called afterwards.
    virtual void cancel() = 0;
};

// Hears of the catalogue fonts that the service installs and removes, before that call returns.
class IVPlumeFontNotifier
{
public:
    virtual ~IVPlumeFontNotifier() = default;

    virtual void onFontInstalled(const PlumeFont &font) = 0;
    virtual void onFontUninstalled(const PlumeFont &font) = 0;
};

// Cheap to create: all service objects of a process share one state.
class IVPlumeFontService : public IUnknown
{
public:
    virtual bool isFontInstalled(const QString &name) = 0;

    // The system's fonts, the installed catalogue fonts, and both together.
    virtual HRESULT localFontList(QList<PlumeFont> *fonts) = 0;
    virtual HRESULT onlineFontList(QList<PlumeFont> *fonts) = 0;
    virtual HRESULT fontList(QList<PlumeFont> *fonts) = 0;

    // Makes records of font objects as the server delivers them.
    virtual HRESULT fontsFromJson(const QJsonArray &items, QList<PlumeFont> *fonts) = 0;

    virtual HRESULT createPositionQuery(const QString &position, const QJsonObject &parameters,
                                        IVPlumeFontQuery **query) = 0;
    virtual HRESULT createIdQuery(const QStringList &ids, IVPlumeFontQuery **query) = 0;
    virtual HRESULT createLocalQuery(const QString &keyword, IVPlumeFontQuery **query) = 0;
    virtual HRESULT createCloudQuery(const QString &keyword, const QString &position,
                                     IVPlumeFontQuery **query) = 0;

    virtual HRESULT createFontDownload(const QString &id, IVPlumeFontDownload **download) = 0;

    // A font that holds only the glyphs of the text. The caller may move the delivered file.
    virtual HRESULT createSubsetDownload(const QString &id, const QString &text,
                                         IVPlumeFontDownload **download) = 0;

    // Makes a downloaded font usable at once and after a restart. May be repeated.
    virtual HRESULT installFont(const QString &id, const QString &path) = 0;
    virtual HRESULT uninstallFont(const QString &id, const QString &name) = 0;

    // Removes whatever the user has of a private font; fails when there is none.
    virtual HRESULT removeFontByName(const QString &name) = 0;

    virtual void addNotifier(IVPlumeFontNotifier *notifier) = 0;
    virtual void removeNotifier(IVPlumeFontNotifier *notifier) = 0;

    // False for as long as the modal missing-fonts dialog shows.
    virtual void setMissFontModalHidden(bool hidden) = 0;
};

// The export "CreatePlumeFontService" of vplumebase.
using CreatePlumeFontServiceFn = HRESULT (*)(const QString &moduleName, IVPlumeFontService **service);

Q_DECLARE_METATYPE(IVPlumeFontQuery::Result)
Q_DECLARE_METATYPE(IVPlumeFontDownload::Result)
