// Stands in for vplumebase with a font service whose queries answer one font, later and on another thread.

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "plugins/vplumebase/counted.h"

#include <QTimer>

#include <thread>

namespace {

// Serves local and cloud searches alike and answers each start() with the same result, whatever
// was asked.
struct Query : Counted<IVPlumeFontQuery>
{
    void setLimit(int) override {}
    // Always true, so that a task can ask for a further page after any answer.
    bool hasMore() const override { return true; }
    void start(Callback callback) override
    {
        // The timer defers the answer until the event loop runs, so start() returns first. The
        // callback is copied and does not need the query any more. join() blocks the calling
        // thread until the callback returns, so a callback that waited for that thread would hang.
        QTimer::singleShot(0, [callback] { std::thread(callback, Result{0, 5, {PlumeFont()}}).join(); });
    }
};

struct Service : Counted<IVPlumeFontService>
{
    HRESULT createLocalQuery(const QString &, IVPlumeFontQuery **query) override
    {
        return handOut<Query>(query);
    }
    HRESULT createCloudQuery(const QString &, const QString &, IVPlumeFontQuery **query) override
    {
        return handOut<Query>(query);
    }

    bool isFontInstalled(const QString &) override { return false; }
    // From here on the methods only complete the interface; the ones that fail leave their output
    // arguments untouched.
    HRESULT localFontList(QList<PlumeFont> *) override { return E_NOTIMPL; }
    HRESULT onlineFontList(QList<PlumeFont> *) override { return E_NOTIMPL; }
    HRESULT fontList(QList<PlumeFont> *) override { return E_NOTIMPL; }
    HRESULT fontsFromJson(const QJsonArray &, QList<PlumeFont> *) override { return E_NOTIMPL; }
    HRESULT createPositionQuery(const QString &, const QJsonObject &, IVPlumeFontQuery **) override
    {
        return E_NOTIMPL;
    }
    HRESULT createIdQuery(const QStringList &, IVPlumeFontQuery **) override { return E_NOTIMPL; }
    HRESULT createFontDownload(const QString &, IVPlumeFontDownload **) override { return E_NOTIMPL; }
    HRESULT createSubsetDownload(const QString &, const QString &, IVPlumeFontDownload **) override
    {
        return E_NOTIMPL;
    }
    HRESULT installFont(const QString &, const QString &) override { return E_NOTIMPL; }
    HRESULT uninstallFont(const QString &, const QString &) override { return E_NOTIMPL; }
    HRESULT removeFontByName(const QString &) override { return E_NOTIMPL; }
    void addNotifier(IVPlumeFontNotifier *) override {}
    void removeNotifier(IVPlumeFontNotifier *) override {}
    void setMissFontModalHidden(bool) override {}
};

} // namespace

// C linkage keeps the name unmangled, so that it can be looked up by name in the loaded library.
extern "C" HRESULT CreatePlumeFontService(const QString &, IVPlumeFontService **service)
{
    return handOut<Service>(service);
}
