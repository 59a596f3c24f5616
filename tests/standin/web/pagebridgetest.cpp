/*
 * Loads pages from a small local server into a web widget and checks the bridge between page
 * scripts and C++ in both directions. For calls from the page, begin runs a script that uses host,
 * a slot of Api or a Native object answers, and the settled promise leaves its value in
 * window.outcome, which outcome polls. Messages from C++ travel the other way, through
 * callbackToJS or the client eventer to handlers set with host.on. The last test adds a second
 * site as a foreign origin, whose request counter shows whether anything was fetched from it.
 */
#include "foundation/host/nuolite/vjsapiutil.h"
#include "foundation/host/nuolite/vplumeorbclienteventer.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "foundation/host/vplumejsapi/vplumejsapi.h"
#include "foundation/host/vplumejsapi/vplumewebwidget.h"
#include "host/nuolite/web/scriptengine.h"
#include "host/nuolite/web/webbrowser.h"
#include "support/patience.h"
#include "support/testprofile.h"
#include "webapi/script/vjcextendjsobj.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <optional>

namespace {

// Answers "/go?ADDRESS" with a redirect, and everything else with a page.
class Site : public QTcpServer
{
public:
    Site()
    {
        // Without a port the system picks a free one, which url() reads back. Two sites thus
        // differ in port, and that makes them different origins.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        });
    }

    QString url(const QString &path) const
    {
        return QString("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
    }

    int requestCount = 0;

private:
    void answer(QTcpSocket *socket)
    {
        ++requestCount;
        // The request line has the form "GET /go?ADDRESS HTTP/1.1", so the second part is the
        // target, and mid(4) leaves ADDRESS.
        const QByteArray target = socket->readAll().split(' ').value(1);
        socket->write(target.startsWith("/go?")
                          ? "HTTP/1.0 302 Found\r\nLocation: " + target.mid(4) + "\r\n\r\n"
                          : "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<body>Hello");
        // Bytes still waiting are sent before the connection closes. The answer states no length,
        // so the close marks its end.
        socket->disconnectFromHost();
    }
};

class BaseApi : public VPlumeJsApi
{
    Q_OBJECT
public:
    using VPlumeJsApi::VPlumeJsApi;
    std::optional<VxWebViewJSContext> kept;

public slots:
    void echo(VxWebViewJSContext &context) { setResult(context, "base"); }
    void silent(VxWebViewJSContext &) {}
    // The copy outlives the call, so the test can set and publish the result later.
    void late(VxWebViewJSContext &context) { kept = context; }

private slots:
    // A private slot, which the page must find as unknown as a name that does not exist.
    void secret(VxWebViewJSContext &context) { setResult(context, "secret"); }
};

class Api : public BaseApi
{
    Q_OBJECT
public:
    using BaseApi::BaseApi;

public slots:
    void echo(VxWebViewJSContext &context) { setResult(context, parseContextArgs(context)); }
};

class Page : public VPlumeWebWidget
{
public:
    explicit Page(const QString &address) : VPlumeWebWidget(nullptr, "test", TaskPane)
    {
        init(address, "test", true, nuolite::WithJsApi);
        show();
    }

    // The cast holds because createJsApi makes an Api.
    Api *api() const { return static_cast<Api *>(jsApi()); }

    // True when the load succeeded.
    bool waitForLoad()
    {
        // The spy misses a signal sent before it exists, so call this right after a load has
        // begun, before the event loop runs again.
        QSignalSpy finished(container(), &VxWebViewContainer::loadFinished);
        return finished.wait(kPatienceMs) && finished.first().first().toBool();
    }

    QVariant evaluate(const QString &script)
    {
        // The answer may come after the wait has given up, so the callback shares ownership of the
        // value instead of referring to a local. The optional tells "no answer yet" from an answer
        // that is an invalid QVariant.
        const auto value = std::make_shared<std::optional<QVariant>>();
        auto *browser = qobject_cast<standin::WebBrowser *>(container()->browserWidget());
        browser->evaluate(script, [value](const QVariant &result) { *value = result; });
        return QTest::qWaitFor([&] { return value->has_value(); }, kPatienceMs) ? **value : QVariant();
    }

    // The text becomes the body of an async arrow function, so it may use await; in braces it
    // needs a return. The final 0 makes the script itself answer at once instead of with the
    // promise.
    void begin(const QString &promise)
    {
        evaluate("window.outcome = ''; (async () => " + promise
                 + ")().then(v => outcome = JSON.stringify(v)); 0");
    }

    // The value of the promise that was begun last, as JSON text.
    QString outcome()
    {
        QString text;
        // A promise that rejects leaves the text empty, so this waits for the full time and then
        // returns an empty string.
        std::ignore =
            QTest::qWaitFor([&] { return !(text = evaluate("outcome").toString()).isEmpty(); }, kPatienceMs);
        return text.replace('"', '\'');
    }

    QString await(const QString &promise)
    {
        begin(promise);
        return outcome();
    }

protected:
    nuolite::VxCommonJsApi *createJsApi() override { return new Api(container(), this); }
};

// Calls its first argument back with the others, and answers where the call came from.
class Native : public VJCExtendJsObj<Native>
{
public:
    // Objects made minus objects destroyed, by which the test sees whether a reload lets them go.
    static inline int living = 0;
    static inline QWidget *caller = nullptr;
    Native() { ++living; }
    ~Native() override { --living; }

    static HRESULT create(VJSVariant *result, void *data)
    {
        return nuolite::GetNUOJSCore()->registry()->install(new Native, result, data);
    }

    static void registerMembers(IVJSRegistry &registry, VJSMemberTable &table)
    {
        // Reading the property makes a new object, so after one read the test counts two: the
        // extension and its child.
        const auto child = [](auto *, auto &, auto &, VJSVariant &result) {
            return create(&result, nullptr);
        };
        // E_FAIL is 0x80004005, the text that the page finds in errMsg.
        const auto fail = [](auto *, auto &, auto &, auto &) { return E_FAIL; };
        registry.registerMember(table, {"Child", VJSMemberKind::PropertyRead, VT_UNKNOWN, child, {}});
        registry.registerMember(table, {"fail", VJSMemberKind::Method, VT_UNKNOWN, fail, {}});
        registry.registerMember(table, {"relay", VJSMemberKind::Method, VT_UNKNOWN, relay, {}});
    }

    // Expects five arguments: a function, two values to pass to it, a native object and one left
    // out. The result is true only if the fourth is still known as native after its way through
    // the page and the undefined in fifth place counts as left out.
    static HRESULT relay(IJSExtentionObject *, const VJSCallContext &context, const VJSArguments &arguments,
                         VJSVariant &result)
    {
        IVJSCore *core = nuolite::GetNUOJSCore();
        caller = VCefViewManager::instance()->getWebviewWidget(core->browser(context.browser)->identifier());
        core->callService()->call(context, arguments[0], {arguments[1], arguments[2]});
        const bool isNative = bool(ComPtr(arguments[3].toUnknown()).query<IUnknown>(IID_IJSExtentionObject));
        VJSApiUtil::setRetVal(result, VARIANT_TRUE, {}, isNative && arguments[4].isLeftOut());
        return S_OK;
    }
};

} // namespace

class PageBridgeTest : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by the name given to setUrlHandler, so it must remain a slot
    // that takes a QUrl.
    void openOutside(const QUrl &url) { m_openedOutside << url.toString(); }

private slots:
    void slotsAnswerThePage()
    {
        Page page(m_site.url("/"));
        QVERIFY(page.waitForLoad());
        QCOMPARE(page.await("host.call('echo', {name: '楷体', list: [1, 2]})"),
                 "{'callstatus':'ok','errormsg':'','ok':true,'result':{'list':[1,2],'name':'楷体'}}");
        QCOMPARE(page.await("host.call('silent')"), "{'callstatus':'ok','errormsg':'','ok':true}");
        // One private slot, one public slot that QObject itself brings along, and one name that
        // does not exist: the page must get the same answer for all three.
        for (const QString method : {"secret", "deleteLater", "nothing"})
            QCOMPARE(page.await("(await host.call('" + method + "')).errormsg"),
                     "'unknown method " + method + "'");
        QCOMPARE(page.await("(await host.call('raiseSignal', {name: 'destroyed'})).result"), "false");

        // Only begun, not awaited, because the promise cannot settle before the code below
        // publishes the result.
        page.begin("(await host.call('late')).result");
        QTRY_VERIFY_WITH_TIMEOUT(page.api()->kept, kPatienceMs);
        Api::setResult(*page.api()->kept, 7);
        page.api()->publishResult(*page.api()->kept);
        QCOMPARE(page.outcome(), "7");
    }

    void pushesWaitForThePageToListen()
    {
        Page page(m_site.url("/"));
        // Both messages are sent before the page has loaded. The one with false is lost and the
        // one with true is held until host.listen(), so the handler first hears id 5.
        page.callbackToJS("news", "dropped", false);
        page.callbackToJS("news", Api::formatResult(QVariantMap{{"id", 5}}), true);
        QVERIFY(page.waitForLoad());
        QCOMPARE(page.await("new Promise(done => { host.on('news', done); host.listen(); })"), "{'id':5}");

        page.begin("new Promise(done => host.on('installFont', done))");
        // begin returns after the script has run, so the handler is in place before this event
        // goes out.
        plume::web2::VPlumeOrbClientEventer::instance()->onOrbPushUIEvent("installFont", {{"fontId", "9"}});
        QCOMPARE(page.outcome(), "{'fontId':'9'}");
    }

    void nativeObjectsLiveAsLongAsThePage()
    {
        standin::registerScriptExtension("test", Native::create);
        Page page(m_site.url("/"));
        QVERIFY(page.waitForLoad());
        QCOMPARE(page.await("{ const native = await host.extension('test'); let got;"
                            "const answer = await native.relay((...values) => got = values, ['a', 1.5, true],"
                            "{a: {b: 2}}, await native.Child(), undefined);"
                            "return [got, answer, (await native.fail()).errMsg]; }"),
                 "[[['a',1.5,true],{'a':{'b':2}}],{'code':-1,'errMsg':'','result':true},'0x80004005']");
        QCOMPARE(Native::caller, page.container());
        QCOMPARE(Native::living, 2);
        page.evaluate("location.reload()");
        // The objects may be released some time after the reload, hence the repeated check.
        QTRY_COMPARE_WITH_TIMEOUT(Native::living, 0, kPatienceMs);
    }

    void otherOriginsAreNeverLoaded()
    {
        Site other;
        // Catches the addresses handed to the desktop, so the test can list them and no real
        // browser opens.
        QDesktopServices::setUrlHandler("http", this, "openOutside");
        Page page(m_site.url("/"));
        QVERIFY(page.waitForLoad());
        page.evaluate(QString("document.body.innerHTML = `<a href='%1'>a</a><a href='%2' target=_blank>b</a>"
                              "<iframe src='%1'></iframe>`; document.links[0].click()")
                          .arg(other.url("/link"), other.url("/window")));
        QTRY_COMPARE_WITH_TIMEOUT(m_openedOutside, QStringList{other.url("/link")}, kPatienceMs);
        page.evaluate("document.links[1].click()");
        QTRY_COMPARE_WITH_TIMEOUT(m_openedOutside.last(), other.url("/window"), kPatienceMs);
        page.evaluate(QString("location = '%1'").arg(other.url("/script")));
        // Navigation by script is not handed to the desktop; its trace is a line in the log. The
        // page stays, and its bridge must still answer.
        QTRY_VERIFY_WITH_TIMEOUT(TestProfile::current().log().contains("/script"), kPatienceMs);
        QCOMPARE(page.await("(await host.call('silent')).ok"), "true");

        // The first address belongs to the page's own site, and only the redirect leads away, so
        // checking the requested address alone would not be enough.
        page.reload(m_site.url("/go?" + other.url("/redirect")), "test");
        QVERIFY(!page.waitForLoad());
        QTRY_VERIFY_WITH_TIMEOUT(page.evaluate("document.body?.innerText").toString().contains("Try again"),
                                 kPatienceMs);
        // typeof gives "undefined" for an undeclared name instead of throwing. The page shown
        // after the failure must have neither object.
        QCOMPARE(page.evaluate("typeof host + typeof qt").toString(), "undefinedundefined");
        QCOMPARE(other.requestCount, 0);
        // The two clicks account for both entries: the frame, the script and the redirect opened
        // nothing outside.
        QCOMPARE(m_openedOutside.size(), 2);
    }

private:
    Site m_site;
    QStringList m_openedOutside;
};

GLYPHORA_TEST_MAIN(PageBridgeTest, QApplication)
#include "pagebridgetest.moc"
