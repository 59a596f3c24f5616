#pragma once

#include <QList>
#include <QMainWindow>
#include <QMdiArea>

#include <memory>

class IActionTarget;
class IVApplication;
class IVDocument;
class VApplication;
class VCommands;
class VRbTabWidget;
class VxTaskPaneContainer;
class VxView;

// A top-level window of the host, with its own set of commands and its ribbon.
class VMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit VMainWindow(QWidget *parent = nullptr);
    ~VMainWindow() override;

    // The main window that the object is, descends from or is a command of; null when there is none.
    static VMainWindow *getMainWindow(const QObject *object);

    VApplication *getApplication() const;
    VCommands *commands() const;
    VRbTabWidget *headerBar() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Holds a sub-window for each view of a main window.
class VxMdiArea : public QMdiArea
{
    Q_OBJECT
public:
    explicit VxMdiArea(QWidget *parent);

signals:
    // From inside VxMainWindow::addView, once the view's sub-window is shown and before it is activated.
    void subWindowAdded(QMdiSubWindow *subWindow);
};

// A window in which legacy commands run.
class VxWindowBase
{
public:
    // Null when the application's target serves this window.
    virtual IActionTarget *actionTarget() const;

protected:
    ~VxWindowBase() = default;
};

// A main window that shows documents, one view for each, beside a task-pane container.
class VxMainWindow : public VMainWindow, public VxWindowBase
{
    Q_OBJECT
public:
    explicit VxMainWindow(QWidget *parent = nullptr);
    ~VxMainWindow() override;

    // The root of the document model that serves this window; null when there is none.
    IVApplication *coreApplication() const;

    VxMdiArea *mdiArea() const;
    VxTaskPaneContainer *taskpaneContainer() const;
    // The widget to give dialogs as their parent.
    QWidget *dialogParent();

    // Both are null while the window is empty.
    VxView *getActiveView() const;
    IVDocument *activeDocument() const;

    QList<VxView *> views() const;
    // Null when this window does not show the document.
    VxView *viewOf(const IVDocument *document) const;
    // True for a document of this window that has no file yet.
    bool isNeverSaved(const IVDocument *document) const;

    // Takes the view over and activates it. Its windowTitle names the tab; its windowFilePath is its file.
    void addView(VxView *view);
    void activateView(VxView *view);
    // Closes the view as the user does, who may be asked first.
    void closeView(VxView *view);
    // Announces that the view's document goes away, then deletes the view.
    void removeView(VxView *view);

signals:
    // Comes before the application's documentActivated. The view is null when the window became empty.
    void activeViewChanged(VxView *view);
    // The last moment at which the view and its document are whole.
    void viewAboutToBeRemoved(VxView *view);

protected:
    bool event(QEvent *event) override;
    // Asked before the user closes a view or the window; false keeps it open.
    virtual bool mayCloseView(VxView *view);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
