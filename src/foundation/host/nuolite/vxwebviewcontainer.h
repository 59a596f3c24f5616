#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class VxWebViewJSApiHandler;
class VxWebViewJSContext;

// A web view. It shows pages of the origin that it was told to load and of no other: those may call the
// script object and the native functions, and their links to the outside open in the system's browser.
class VxWebViewContainer : public QWidget
{
    Q_OBJECT
public:
    explicit VxWebViewContainer(QWidget *parent = nullptr);
    ~VxWebViewContainer() override;

    // Starts afresh, also when only the route differs. The address may be a local path.
    void load(const QString &address, const QString &name);
    QUrl url() const;
    // Shown in place of a page that fails to load.
    void setErrorPage(const QUrl &page);
    // Runs in the top frame of every page from now on, before the page's own scripts.
    void addStartupScript(const QString &name, const QString &source);

    // Not owned.
    void setJsApi(VxWebViewJSApiHandler *api);
    // A call is answered once; further answers are dropped.
    void sendAnswer(const VxWebViewJSContext &context);
    // A push for a page that is not listening yet is dropped unless `keep` is set.
    void sendPush(const QString &name, const QString &text, bool keep);

    // The browser is created on the event-loop turn after the first load(), or for a popup within a popup
    // when that is first shown; null before.
    QWidget *browserWidget() const;
    void setPageFocus(bool focus);
    // Whether rectangles that come from the page still have to be scaled for the screen.
    bool needsDpiScaling() const;
    // Dragging inside this rectangle moves the window.
    void setTitleBarRect(const QRect &rect);

signals:
    // Once, when the first load() has made the browser, before its page has loaded.
    void browserCreated();
    // Each time a page that load() or the page itself began has loaded or failed to; a page that failed has
    // been replaced by the error page already.
    void loadFinished(bool ok);
    // The page's process has died.
    void browserException(int code);
    // The user chose to close a view whose page has died.
    void closeExceptionWebPage();
    // The page asked to be closed.
    void closeRequested();
    // The page asked to be hidden.
    void hideRequested();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
