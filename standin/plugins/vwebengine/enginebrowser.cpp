#include "host/nuolite/web/webbrowser.h"

#include "host/vrt/files.h"

#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

using standin::WebBrowser;

namespace {

// The open list of a <select> is a popup of the engine's. It holds the keyboard, and would crash on the first
// key if it outlived its page. Returns whether there was one.
bool closeOptionList()
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup && popup->inherits("QQuickWidget") && popup->close();
}

// All that a page can reach through the channel.
class Port : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void post(const QString &message) { onMessage(message); }

    std::function<void(const QString &)> onMessage;

signals:
    void sent(const QString &message);
};

class Page : public QWebEnginePage
{
public:
    using Policy = decltype(WebBrowser::Setup::mayNavigate);

    Page(QWebEngineProfile *profile, Policy mayNavigate, QObject *parent)
        : QWebEnginePage(profile, parent)
        , m_mayNavigate(std::move(mayNavigate))
    {}

    void addScript(const QString &source)
    {
        QWebEngineScript script;
        script.setSourceCode(source);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        scripts().insert(script);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        using Navigation = WebBrowser::Navigation;
        if (!isMainFrame)
            return m_mayNavigate(url, Navigation::Frame);
        return m_mayNavigate(url, type == NavigationTypeLinkClicked ? Navigation::Link : Navigation::Other);
    }

    // No window opens: the page made here only learns the address.
    QWebEnginePage *createWindow(WebWindowType) override
    {
        const auto report = [this](const QUrl &url, WebBrowser::Navigation) {
            m_mayNavigate(url, WebBrowser::Navigation::NewWindow);
            return false;
        };
        auto *page = new Page(profile(), report, this);
        connect(page, &Page::loadFinished, page, &QObject::deleteLater);
        return page;
    }

private:
    const Policy m_mayNavigate;
};

// Keeps nothing on disk. It has to outlive every page, and to go before the engine does.
class Profile : public QWebEngineProfile
{
public:
    static Profile *instance()
    {
        if (!s_instance) {
            s_instance = new Profile;
            qAddPostRoutine([] { delete std::exchange(s_instance, nullptr); });
        }
        return s_instance;
    }

    QObjectCleanupHandler browsers;

private:
    static inline Profile *s_instance = nullptr;
};

class EngineBrowser : public WebBrowser
{
public:
    EngineBrowser(const Setup &setup, QWidget *parent) : WebBrowser(parent), m_port(new Port(this))
    {
        auto *view = m_view = new QWebEngineView(this);
        m_page = new Page(Profile::instance(), setup.mayNavigate, view);
        Profile::instance()->browsers.add(this);
        m_page->setBackgroundColor(palette().color(QPalette::Base));
        m_page->settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
        m_page->addScript(setup.scripts.join(";\n"));
        if (setup.bridged)
            addBridge();

        connect(m_page, &Page::loadFinished, this, &WebBrowser::loadFinished, Qt::QueuedConnection);
        connect(m_page, &Page::renderProcessTerminated, this, [this](auto status, int exitCode) {
            if (status != Page::NormalTerminationStatus)
                QTimer::singleShot(0, this, [this, exitCode] { emit crashed(exitCode); });
        });

        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->setAcceptDrops(false);
        view->setPage(m_page);
        fitView();
        setFocusProxy(view);
        passEscapeOn();
        m_page->load(setup.url);
    }

    QUrl url() const override { return m_page->url(); }
    void send(const QString &message) override { emit m_port->sent(message); }

    void evaluate(const QString &script, std::function<void(const QVariant &)> done) override
    {
        m_page->runJavaScript(script, std::move(done));
    }

protected:
    void resizeEvent(QResizeEvent *) override { fitView(); }
    void hideEvent(QHideEvent *) override { closeOptionList(); }

private:
    // At a fractional screen scale the view may leave its last row and column unpainted, and they then show
    // whatever was in memory. So it overhangs by that pixel.
    void fitView()
    {
        const int overhang = qFuzzyCompare(devicePixelRatioF(), qreal(devicePixelRatio())) ? 0 : 1;
        m_view->resize(size() + QSize(overhang, overhang));
    }

    // The engine would keep the key that closes the dialog or popup around it.
    void passEscapeOn()
    {
        auto *escape = new QShortcut(Qt::Key_Escape, this);
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escape, &QShortcut::activated, this, [this, escape] {
            if (closeOptionList())
                return;
            const QPointer<QShortcut> alive = escape;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // Or the key that is sent would trigger the shortcut again.
            escape->setEnabled(false);
            QCoreApplication::sendEvent(this, &press);
            if (alive)
                escape->setEnabled(true);
        });
    }

    void addBridge()
    {
        // Queued, because a slot may open a modal dialog, and the engine cannot be entered twice.
        m_port->onMessage = [this](const QString &message) {
            QMetaObject::invokeMethod(
                this, [this, message] { emit received(message); }, Qt::QueuedConnection);
        };
        auto *channel = new QWebChannel(m_page);
        channel->registerObject("port", m_port);
        m_page->setWebChannel(channel);
        static const QString bridge =
            standin::readFile(":/qtwebchannel/qwebchannel.js") + standin::readFile(":/vwebengine/bridge.js");
        m_page->addScript(bridge);
    }

    Port *const m_port;
    QWebEngineView *m_view = nullptr;
    Page *m_page = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT WebBrowser *CreateWebBrowser(const WebBrowser::Setup &setup, QWidget *parent)
{
    return new EngineBrowser(setup, parent);
}

#include "enginebrowser.moc"
