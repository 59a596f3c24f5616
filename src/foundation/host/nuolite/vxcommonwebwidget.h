#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

class VxWebViewContainer;

namespace nuolite {

class VxCommonJsApi;

enum JsApiFlag { NoJsApi = 0, WithJsApi = 1 };

// A widget that shows one page and owns its script object. A waiting widget covers the page until
// showWebWidget is called.
class VxCommonWebWidget : public QWidget
{
    Q_OBJECT
public:
    enum class CloseReason { ByPage, ByUser };

    VxCommonWebWidget(QWidget *parent, const QString &name);
    ~VxCommonWebWidget() override;

    // The first call creates the view and the script object; every call loads the address.
    virtual void init(const QString &address, const QString &pageName, bool showWaiting, JsApiFlag flag);
    void reload(const QString &address, const QString &pageName);

    // Both are null before init.
    VxWebViewContainer *container() const;
    VxCommonJsApi *jsApi() const;
    bool isBrowserCreated() const;
    bool isPageLoaded() const;

    virtual void closeWindow(CloseReason reason);

public slots:
    void showWebWidget();
    // Pushes "notifyDisplay".
    void NotifyDisplay();

protected slots:
    virtual void onBrowserCreated();
    virtual void onLoadedFinished(bool ok);
    virtual void onBrowserException(int code);

protected:
    virtual void initWebView();
    virtual VxCommonJsApi *createJsApi();
    // May return null. The widget is deleted when the page shows.
    virtual QWidget *createWaitingWidget();
    virtual QUrl getErrorPage();
    // Adds a close button to the notice that onBrowserException shows.
    void showExceptionClose();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nuolite
