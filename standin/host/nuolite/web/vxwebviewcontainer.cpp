#include "foundation/host/nuolite/vxwebviewcontainer.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/nuolite/vxwebviewjsapihandler.h"
#include "foundation/host/vrt/vrt.h"
#include "host/nuolite/web/scriptsession.h"
#include "host/nuolite/web/webbrowser.h"
#include "host/nuolite/web/webhelpers.h"

#include <json/writer.h>

#include <optional>

using standin::WebBrowser;

namespace {

constexpr int kMaxHeldPushes = 256;

QJsonObject answerOf(const VxWebViewJSContext &context)
{
    const std::string text = Json::writeString(Json::StreamWriterBuilder(), context.result());
    QJsonObject answer = JsonHelper::convertByteArrayToQJson(QByteArray::fromStdString(text));
    const QString status = answer.value(nuolite::g_str_callstatus).toString(nuolite::g_str_ok);
    answer[nuolite::g_str_callstatus] = status;
    answer[nuolite::g_str_errormsg] = answer.value(nuolite::g_str_errormsg).toString();
    answer["ok"] = status == nuolite::g_str_ok;
    return answer;
}

void openOutside(const QUrl &url)
{
    if (standin::isWebUrl(url))
        QTimer::singleShot(0, qApp, [url] { QDesktopServices::openUrl(url); });
}

} // namespace

struct VxWebViewContainer::Private
{
    explicit Private(VxWebViewContainer *view);

    bool canWaitForShow() const;
    void start();
    bool replaceBrowser(WebBrowser::Setup setup);
    void endPage();
    bool mayNavigate(const QUrl &url, WebBrowser::Navigation navigation);
    void onLoadFinished(bool ok);
    void showErrorPage();
    QJsonObject environment() const;

    void send(const QJsonObject &message);
    void receive(const QString &text);
    void startListening();
    void callSlot(const QJsonObject &call);
    void callNative(const QJsonObject &request);

    bool dragWindow(const QMouseEvent &event);

    VxWebViewContainer *const q;
    QUrl address;
    QUrl errorPage;
    QString name;
    QMap<QString, QString> startupScripts;
    QPointer<VxWebViewJSApiHandler> api;

    QTimer startTimer;
    bool startOnShow = false;
    QPointer<WebBrowser> browser;
    bool loading = false;
    std::shared_ptr<standin::ScriptSession> session;
    bool listening = false;
    QList<QJsonObject> heldPushes;
    QSet<QString> openCalls;

    QRect titleBar;
    std::optional<QPoint> grip;
};

VxWebViewContainer::Private::Private(VxWebViewContainer *view) : q(view)
{
    startTimer.setSingleShot(true);
    connect(&startTimer, &QTimer::timeout, q, [this] { start(); });
}

// Every font box has a page in a popup of its popup, and most are never opened. They get no browser until
// then.
bool VxWebViewContainer::Private::canWaitForShow() const
{
    const QWidget *opener = q->window()->parentWidget();
    return !browser && !q->isVisible() && opener && opener->inherits("VPopupWidget");
}

void VxWebViewContainer::Private::start()
{
    startOnShow = canWaitForShow();
    if (startOnShow)
        return;
    const bool first = !browser;
    const auto policy = [this](const QUrl &url, auto navigation) { return mayNavigate(url, navigation); };
    if (!replaceBrowser({address, startupScripts.values(), true, policy})) {
        emit q->browserException(-1);
        return;
    }
    loading = true;
    connect(browser, &WebBrowser::loadFinished, q, [this](bool ok) { onLoadFinished(ok); });
    connect(browser, &WebBrowser::received, q, [this](const QString &text) { receive(text); });
    if (first)
        emit q->browserCreated();
    if (!standin::isWebUrl(address) && !address.isLocalFile())
        onLoadFinished(false);
}

bool VxWebViewContainer::Private::replaceBrowser(WebBrowser::Setup setup)
{
    endPage();
    const bool hadFocus = q->hasFocus();
    if (browser) {
        browser->hide();
        browser->deleteLater();
    }
    setup.scripts.prepend("window.hostEnvironment = " + JsonHelper::convertQJsonToString(environment()));
    browser = WebBrowser::create(setup, q);
    if (!browser)
        return false;
    standin::fillParent(browser);
    connect(browser, &WebBrowser::crashed, q, &VxWebViewContainer::browserException);
    q->setFocusProxy(browser);
    if (hadFocus)
        q->setFocus();
    return true;
}

void VxWebViewContainer::Private::endPage()
{
    if (browser)
        browser->disconnect(q);
    loading = false;
    listening = false;
    openCalls.clear();
    session.reset();
}

bool VxWebViewContainer::Private::mayNavigate(const QUrl &url, WebBrowser::Navigation navigation)
{
    using Navigation = WebBrowser::Navigation;
    const bool ours = standin::isSameOrigin(url, address);
    if (navigation == Navigation::Frame)
        return ours;
    if (ours && navigation != Navigation::NewWindow) {
        loading = true;
        return true;
    }
    if (navigation == Navigation::Other)
        VxLoggerLite::writeWarning("webview", name + " may not go to " + url.toString(QUrl::RemoveQuery));
    else
        openOutside(url);
    return false;
}

void VxWebViewContainer::Private::onLoadFinished(bool ok)
{
    // The engine also reports a refused link as a failed load.
    if (!std::exchange(loading, false))
        return;
    if (!ok)
        showErrorPage();
    emit q->loadFinished(ok);
}

void VxWebViewContainer::Private::showErrorPage()
{
    if (errorPage.isEmpty())
        return;
    // Every link on the error page means "try again".
    const auto policy = [this](const QUrl &url, WebBrowser::Navigation navigation) {
        if (navigation == WebBrowser::Navigation::Link)
            startTimer.start();
        return navigation == WebBrowser::Navigation::Other && standin::isSameOrigin(url, errorPage);
    };
    replaceBrowser({errorPage, {}, false, policy});
}

QJsonObject VxWebViewContainer::Private::environment() const
{
    const QPalette palette = QApplication::palette();
    return {{"language", vrt::i18n::language()},
            {"dark", palette.color(QPalette::Window).lightness() < 128},
            {"application", vrt::appName()},
            {"rightToLeft", q->isRightToLeft()},
            {"font", QApplication::font().family()}};
}

void VxWebViewContainer::Private::send(const QJsonObject &message)
{
    if (browser && session)
        browser->send(JsonHelper::convertQJsonToString(message));
}

void VxWebViewContainer::Private::receive(const QString &text)
{
    if (!standin::isSameOrigin(browser->url(), address))
        return;
    const QJsonObject message = JsonHelper::convertStringToQJson(text);
    const QString kind = message["kind"].toString();
    if (kind == "hello") {
        listening = false;
        openCalls.clear();
        // A native call that runs an event loop keeps the session alive, and the view may go meanwhile.
        const auto sendIfAlive = [view = QPointer(q)](const QJsonObject &reply) {
            if (view && view->d)
                view->d->send(reply);
        };
        session = std::make_shared<standin::ScriptSession>(q, name, sendIfAlive);
    } else if (!session) {
        return;
    } else if (kind == "listen") {
        startListening();
    } else if (kind == "call") {
        callSlot(message);
    } else if (kind == "native") {
        callNative(message);
    } else if (kind == "close") {
        emit q->closeRequested();
    } else if (kind == "hide") {
        emit q->hideRequested();
    }
}

void VxWebViewContainer::Private::startListening()
{
    listening = true;
    for (const QJsonObject &push : std::exchange(heldPushes, {}))
        send(push);
}

// The slot may run an event loop of its own, in which the view may go.
void VxWebViewContainer::Private::callSlot(const QJsonObject &call)
{
    const QPointer<VxWebViewContainer> view = q;
    const VxWebViewJSContext untouched(call);
    openCalls.insert(untouched.callback());
    const std::shared_ptr<void> answerAtLast(nullptr, [view, untouched](void *) {
        if (view && view->d)
            view->sendAnswer(untouched);
    });

    VxWebViewJSContext context(call, answerAtLast);
    if (!api || !api->handleMethod(context.method(), context, true)) {
        context.result()[nuolite::g_str_callstatus] = "error";
        context.result()[nuolite::g_str_errormsg] = "unknown method " + context.method().toStdString();
    }
    if (view && !context.result().empty())
        view->sendAnswer(context);
}

void VxWebViewContainer::Private::callNative(const QJsonObject &request)
{
    const QPointer<VxWebViewContainer> view = q;
    const auto running = session;
    const QJsonValue value = running->run(request);
    if (view && session == running)
        send({{"kind", "answer"}, {"callback", request["callback"]}, {"value", value}});
}

// Presses stay the page's, so that buttons in the title bar work.
bool VxWebViewContainer::Private::dragWindow(const QMouseEvent &event)
{
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton
        && titleBar.contains(q->mapFromGlobal(event.globalPos()))) {
        grip = event.globalPos() - q->window()->pos();
    } else if (event.type() == QEvent::MouseMove && grip && (event.buttons() & Qt::LeftButton)) {
        q->window()->move(event.globalPos() - *grip);
        return true;
    } else {
        grip.reset();
    }
    return false;
}

VxWebViewContainer::VxWebViewContainer(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

VxWebViewContainer::~VxWebViewContainer()
{
    d->endPage();
    qDeleteAll(findChildren<WebBrowser *>());
    // Calls that a child script object still holds find nobody to answer.
    d.reset();
}

void VxWebViewContainer::load(const QString &address, const QString &name)
{
    d->endPage();
    d->heldPushes.clear();
    d->address = standin::pageUrl(address);
    d->name = name;
    d->startTimer.start();
}

QUrl VxWebViewContainer::url() const
{
    return d->browser && !d->loading && !d->startTimer.isActive() ? d->browser->url() : d->address;
}

void VxWebViewContainer::setErrorPage(const QUrl &page)
{
    d->errorPage = standin::pageUrl(page.toString(QUrl::FullyEncoded));
}

void VxWebViewContainer::addStartupScript(const QString &name, const QString &source)
{
    d->startupScripts.insert(name, source);
}

void VxWebViewContainer::setJsApi(VxWebViewJSApiHandler *api)
{
    d->api = api;
}

void VxWebViewContainer::sendAnswer(const VxWebViewJSContext &context)
{
    if (d->openCalls.remove(context.callback()))
        d->send({{"kind", "answer"}, {"callback", context.callback()}, {"value", answerOf(context)}});
}

void VxWebViewContainer::sendPush(const QString &name, const QString &text, bool keep)
{
    const QJsonObject push{{"kind", "push"}, {"name", name}, {"text", text}};
    if (d->listening) {
        d->send(push);
    } else if (keep) {
        d->heldPushes.append(push);
        if (d->heldPushes.size() > kMaxHeldPushes)
            d->heldPushes.removeFirst();
    }
}

QWidget *VxWebViewContainer::browserWidget() const
{
    return d->browser;
}

void VxWebViewContainer::setPageFocus(bool focus)
{
    if (focus)
        setFocus();
    else if (QWidget *focused = window()->focusWidget(); isAncestorOf(focused))
        focused->clearFocus();
}

bool VxWebViewContainer::needsDpiScaling() const
{
    // A page's pixels are the widgets' pixels.
    return false;
}

void VxWebViewContainer::setTitleBarRect(const QRect &rect)
{
    d->titleBar = rect;
    // The widget that gets the mouse is the engine's, which replaces it at will.
    if (rect.isEmpty())
        qApp->removeEventFilter(this);
    else
        qApp->installEventFilter(this);
}

bool VxWebViewContainer::event(QEvent *event)
{
    if (d && d->startOnShow && event->type() == QEvent::Show)
        d->startTimer.start();
    if (d && (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange))
        d->send({{"kind", "environment"}, {"value", d->environment()}});
    return QWidget::event(event);
}

bool VxWebViewContainer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    return isAncestorOf(qobject_cast<QWidget *>(watched))
           && d->dragWindow(*static_cast<QMouseEvent *>(event));
}
