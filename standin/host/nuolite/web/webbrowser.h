#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>

namespace standin {

// The engine's side of a web view, good for one load. The engine is a library of its own, which is loaded
// for the first page, so that a program without pages never pays for it.
class WebBrowser : public QWidget
{
    Q_OBJECT
public:
    enum class Navigation { Link, NewWindow, Frame, Other };

    struct Setup
    {
        QUrl url;
        // Run in the top frame before the page's own scripts.
        QStringList scripts;
        // Whether the page gets `window.host`.
        bool bridged = false;
        // Called from inside the engine: it must not destroy the browser.
        std::function<bool(const QUrl &, Navigation)> mayNavigate;
    };

    // Null when the engine's library is missing.
    static WebBrowser *create(const Setup &setup, QWidget *parent);

    using QWidget::QWidget;

    virtual QUrl url() const = 0;
    virtual void send(const QString &message) = 0;
    // The script's value arrives later; it is invalid when the page goes first.
    virtual void evaluate(const QString &script, std::function<void(const QVariant &)> done) = 0;

signals:
    // All come from the event loop, never from inside the engine.
    void loadFinished(bool ok);
    void received(const QString &message);
    void crashed(int exitCode);
};

using CreateWebBrowserFn = WebBrowser *(*)(const WebBrowser::Setup &, QWidget *);

} // namespace standin
