#pragma once

#include <QWidget>

#include <memory>

class VxWebViewContainer;

struct VWebviewParams
{
    QString url;
    QString name;
    bool showWaitingWidget = false;
    bool showErrorPage = false;
    // Whether the page's own requests become sigClose and sigHide.
    bool allowClose = false;
    bool allowHide = false;
    bool takeFocus = false;
    // The Escape key gives sigClose.
    bool closeOnEscape = false;
};

// A web view without a script object: its page speaks to the script engine's native functions alone.
// It loads while hidden too.
class VCefViewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VCefViewWidget(QWidget *parent = nullptr);
    ~VCefViewWidget() override;

    void init(const VWebviewParams &params);
    VxWebViewContainer *container() const;

signals:
    // Each time a page of the view has loaded or failed to, or its process has died; after the waiting widget
    // has gone.
    void sigLoadFinished(bool ok);
    // The page asked to be closed (with allowClose), or Escape was pressed (with closeOnEscape).
    void sigClose();
    // The page asked to be hidden (with allowHide).
    void sigHide();

protected:
    // May return null. The widget is deleted when the page has loaded.
    virtual QWidget *createWaitingWidget();
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
