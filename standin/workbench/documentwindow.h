#pragma once

#include "foundation/host/vshell/vxmainwindow.h"

class Document;
class FontCommand;
class VMiniToolBarPopupWidget;

namespace workbench {

// A main window of the workbench: menus, ribbon, documents and task panes. Deletes itself when it is closed.
class DocumentWindow : public VxMainWindow
{
    Q_OBJECT
public:
    DocumentWindow();
    ~DocumentWindow() override;

    // The active document; null while the window is empty.
    Document *document() const;
    void addDocument(Document *document);
    void newDocument();
    // Brings a file that is open already to the front. Tells the user when it cannot be read.
    void openFile(const QString &path);
    // Both are false when the user gives up or was told of a failure. A sample is saved under a new name.
    bool save(Document *document);
    bool saveAs(Document *document);

    // Serves the font boxes of the ribbon and the mini tool bar.
    FontCommand *fontCommand() const { return m_fontCommand; }

    // A slide show has the whole screen. The window's property "slideShow" tells the host's services.
    bool isSlideShow() const;
    void setSlideShow(bool playing);

    void focusDocument();
    // In the status bar, for a few seconds.
    void showStatus(const QString &message);

signals:
    // Another document is active, or the active one has another selection, format or mode.
    void documentStateChanged();

protected:
    bool mayCloseView(VxView *view) override;

private:
    bool write(Document *document, const QString &path);
    void buildCentre();
    void buildStatusBar();
    void onActiveViewChanged();
    void onMissingFontsChanged();
    void tellPaneOfShape();
    void showMiniToolBar(const QPoint &position);

    FontCommand *m_fontCommand;
    // The context of the connections to the active document.
    std::unique_ptr<QObject> m_documentLinks;
    VMiniToolBarPopupWidget *m_miniToolBar = nullptr;
};

} // namespace workbench
