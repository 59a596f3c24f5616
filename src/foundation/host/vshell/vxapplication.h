#pragma once

#include <QApplication>
#include <QIcon>
#include <QList>
#include <QUrl>

#include <memory>

class IActionTarget;
class IVApplication;
class VAppSkin;
class VCefViewManager;
class VDomainMgr;
class VFileHistory;
class VMainWindow;
class VPluginManager;
class VxMainWindow;

namespace vrt {
class VAppTranslators;
}

namespace VShellAppsMgr {
enum AppType { Writer, Spreadsheet, Presentation, Pdf };
}

// The host's application object, as far as it needs no windows: the way to the process-wide managers.
class VCoreApplication : public QApplication
{
    Q_OBJECT
public:
    VCoreApplication(int &argc, char **argv);

    // Null before the application object exists, while it is destroyed, and in a process that is no host.
    static VCoreApplication *instance();

    vrt::VAppTranslators *translator() const;
    VPluginManager *getPluginMgr() const;
    VDomainMgr *getDomainMgr() const;
    VCefViewManager *getWebviewManager() const;
};

// Adds the look (skin and icons) and the list of main windows.
class VApplication : public VCoreApplication
{
    Q_OBJECT
public:
    VApplication(int &argc, char **argv);
    ~VApplication() override;

    static VApplication *instance();

    // Follows the application name: "orb", "tbl", "sld" or "pdf".
    VShellAppsMgr::AppType getAppType() const;

    // A child of the application object.
    VAppSkin *skin() const;
    // A null icon for a name that the skin does not know.
    QIcon loadIcon(const QString &name) const;

    // In the order of their creation.
    QList<VMainWindow *> getMainWindows() const;
    // Whether commands of windows other than the current one are updated too.
    bool isForceUpdateCommand() const;

protected:
    bool event(QEvent *event) override;
};

// The application object of an office application. Documents are named in its signals by the decimal text
// of their IVDocument pointer.
class VxApplication : public VApplication
{
    Q_OBJECT
public:
    // The icons of messageBox.
    enum MessageIcon { IconError = 16, IconQuestion = 32, IconWarning = 48, IconInformation = 64 };

    VxApplication(int &argc, char **argv);
    ~VxApplication() override;

    static VxApplication *instance();

    // The root of the document model; null when the application has none.
    IVApplication *coreApplication() const;
    void setCoreApplication(IVApplication *core);

    // The main window that was active last; null without any.
    VxMainWindow *currentMainWindow() const;
    // The main window that the object is, descends from or is a command of; else the current one.
    VxMainWindow *findRelativeMainWindowX(const QObject *object) const;

    IActionTarget *actionTarget() const;
    VFileHistory *fileHistory() const;

    // Brings commands and views up to date after a document was changed behind the user interface's back.
    void refresh();

    // Shows a modal message over the current main window and returns when it is dismissed.
    void messageBox(const QString &text, int icon = IconInformation);

    bool isEmbeddedBrowserAvailable() const;
    void openInEmbeddedBrowser(const QUrl &url);

signals:
    // Comes from the window's constructor: connect it queued to see a finished window.
    void mainWindowAdded(VxMainWindow *window);
    // Each time a window's active view changes to a view, or a window with one becomes current; after the
    // window's activeViewChanged.
    void documentActivated(const QString &documentId);
    // While a view is removed, once it has left its window and before it is deleted.
    void documentRemoved(const QString &documentId);
    // Asks everybody to drop widgets that are only kept for reuse.
    void signalReduceMemory();
    // From inside refresh(), once the commands and windows are up to date.
    void refreshed();
    // From inside openInEmbeddedBrowser, for the window that shows the page.
    void embeddedBrowserRequested(const QUrl &url);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
