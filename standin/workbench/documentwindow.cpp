/*
 * Assembles a main window around its document views and keeps what shows document state in step
 * with the active one. A switch of view, and changes of selection, contents, pages or missing
 * fonts, end in documentStateChanged, which refreshes the commands, the page label and the task
 * pane. Web pages hear of edits separately, after a pause in the typing. The connections to the
 * active document hang on one context object that is replaced at each switch, so a document in the
 * background does not drive the window.
 */
#include "workbench/documentwindow.h"

#include "foundation/host/nuolite/vplumeorbclienteventer.h"
#include "foundation/host/vplumejsapi/vplumewebwidget.h"
#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vfilehistory.h"
#include "foundation/host/vshell/vminitoolbarpopupwidget.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/host/vshell/vxview.h"
#include "host/documents/coreapplication.h"
#include "host/documents/document.h"
#include "host/documents/documentview.h"
#include "host/documents/shapeinfo.h"
#include "host/vrt/hostconfig.h"
#include "host/vshell/gallery/fontcommand.h"
#include "workbench/addon.h"
#include "workbench/addoncommands.h"
#include "workbench/chrome.h"
#include "workbench/fontbinding.h"
#include "workbench/menus.h"
#include "workbench/missingfontsbar.h"
#include "workbench/samples.h"
#include "workbench/shapebutton.h"
#include "workbench/toolbars.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QUndoStack>

namespace workbench {
namespace {

constexpr QSize kWindowSize(1180, 820);
// Room for the window manager's frame, which is unknown until the window shows.
constexpr QSize kFrameSize(8, 32);
constexpr char kSlideShowProperty[] = "slideShow";
constexpr int kMessageShownMs = 6000;
// Starting the web engine takes a moment, which should not delay the document's first appearance.
constexpr int kPreloadDelayMs = 1500;
// Pages hear of an edit once the typing has paused.
constexpr int kTypingPauseMs = 700;

void tellPagesOfDocumentChange()
{
    plume::web2::VPlumeOrbClientEventer::instance()->onOrbPushUIEvent("documentChanged", {});
}

bool preloadsMissingFontsPage()
{
    using namespace standin::remoteconfig;
    return value(kHost, "PreloadMissingFonts", true).toBool();
}

} // namespace

// The font command is made ahead of the body because the font boxes of the ribbon, which is built
// there, are served by it.
DocumentWindow::DocumentWindow() : m_fontCommand(createFontCommand(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    // With 1024 by 768 available, the window becomes 1016 by 736: each side is limited on its own.
    resize(kWindowSize.boundedTo(screen()->availableSize() - kFrameSize));

    createAddonCommands(this);
    buildRibbon(this);
    buildMenus(this);
    buildCentre();
    buildStatusBar();
    // Expects finished bars, so it has to follow the calls that build them.
    chrome::dress(this);

    connect(this, &VxMainWindow::activeViewChanged, this, &DocumentWindow::onActiveViewChanged);
    connect(this, &DocumentWindow::documentStateChanged, commands(), &VCommands::updateAll);
    connect(this, &DocumentWindow::documentStateChanged, this, &DocumentWindow::tellPaneOfShape);
    connect(taskpaneContainer(), &VxTaskPaneContainer::currentPaneChanged, this,
            &DocumentWindow::tellPaneOfShape);
    // Run once by hand, so that the title, the page label and the commands take the state of an
    // empty window before the first document arrives.
    onActiveViewChanged();
}

DocumentWindow::~DocumentWindow()
{
    // Connections to this window last until its QObject base is destroyed, which is after the
    // members declared here are gone. Signals sent during the teardown would still reach the
    // slots, so the links are cut first. The pause timer is a child of the context object and goes
    // with it.
    m_documentLinks.reset();
    disconnect(this, &VxMainWindow::activeViewChanged, nullptr, nullptr);
    // Cuts off every receiver, including the font binding and the edit actions, not just the
    // window's own slots.
    disconnect(this, &DocumentWindow::documentStateChanged, nullptr, nullptr);
    // Font boxes must go before their commands, and these must not reach a window that is half gone.
    delete m_miniToolBar;
    qDeleteAll(headerBar()->findChildren<VRbCategory *>());
    delete m_fontCommand;
}

void DocumentWindow::buildCentre()
{
    auto *centre = new QWidget(this);
    auto *column = new QVBoxLayout(centre);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addWidget(new MissingFontsBar(this));
    // The old central widget must be taken out before the new one is set, because
    // setCentralWidget() deletes the one it replaces. The stretch of 1 gives the views the height
    // that the bar above does not need.
    column->addWidget(takeCentralWidget(), 1);
    setCentralWidget(centre);
}

void DocumentWindow::buildStatusBar()
{
    auto *pages = new QLabel(this);
    pages->setContentsMargins(12, 0, 12, 0);
    statusBar()->addPermanentWidget(pages);
    statusBar()->setSizeGripEnabled(false);
    // The label is the context of the connection, which therefore ends with it. Without a document
    // the text is emptied rather than left at the last page.
    connect(this, &DocumentWindow::documentStateChanged, pages, [this, pages] {
        const Document *shown = document();
        pages->setText(shown ? tr("Page %1 of %2").arg(shown->currentPage()).arg(shown->pageCount()) : "");
    });
    // The workbench has no browser, and nothing is to leave the machine.
    connect(VxApplication::instance(), &VxApplication::embeddedBrowserRequested, this,
            [this](const QUrl &url) {
                // The signal belongs to the application, so each open document window shows the
                // message.
                showStatus(tr("A browser would now open %1").arg(url.toDisplayString()));
            });
}

Document *DocumentWindow::document() const
{
    return Document::from(activeDocument());
}

void DocumentWindow::addDocument(Document *document)
{
    VxView *view = document->widget();
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal carries a point in the view's coordinates; the cursor position is in those of the
    // screen already.
    connect(view, &QWidget::customContextMenuRequested, this, [this] { showMiniToolBar(QCursor::pos()); });
    // The cast is unchecked: the widget of a document has to be a DocumentView.
    new ShapeButton(this, static_cast<DocumentView *>(view));
    addView(view);

    // A new document has no path yet. It enters the history when write() has saved it.
    if (!document->filePath().isEmpty())
        VxApplication::instance()->fileHistory()->add(document->filePath());
    // The view is the context of the timer, so closing it within the delay cancels the preload.
    if (!document->missingFonts().isEmpty() && preloadsMissingFontsPage())
        QTimer::singleShot(kPreloadDelayMs, view, addon::preloadMissingFontsPage);
}

void DocumentWindow::newDocument()
{
    addDocument(Document::create(CoreApplication::runningKind()));
}

void DocumentWindow::openFile(const QString &path)
{
    for (VxView *view : views()) {
        // Comparing QFileInfo instead of strings lets a relative and an absolute path to one file
        // match. Views without a file are left out.
        if (QFileInfo(view->windowFilePath()) == QFileInfo(path) && !view->windowFilePath().isEmpty())
            return activateView(view);
    }
    QString error;
    if (Document *opened = Document::open(CoreApplication::runningKind(), path, &error))
        addDocument(opened);
    else
        VxApplication::instance()->messageBox(error, VxApplication::IconWarning);
}

bool DocumentWindow::save(Document *document)
{
    // A null document gives an empty path and so reaches saveAs(), which turns it down. Untitled
    // documents and samples go the same way, so a sample's own file is not overwritten here.
    const QString path = document ? document->filePath() : QString();
    return path.isEmpty() || samples::isSample(path) ? saveAs(document) : write(document, path);
}

bool DocumentWindow::saveAs(Document *document)
{
    if (!document)
        return false;
    // Only the last extension is replaced: the title "Report.v2.docx" suggests "Report.v2.html" in
    // the home directory.
    const QString suggestion =
        QDir::home().filePath(QFileInfo(document->title()).completeBaseName() + ".html");
    QFileDialog dialog(this, tr("Save As"), suggestion, "*.html");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Open would not list a file without it.
    dialog.setDefaultSuffix("html");
    return dialog.exec() == QDialog::Accepted && write(document, dialog.selectedFiles().value(0));
}

bool DocumentWindow::write(Document *document, const QString &path)
{
    QString error;
    // After a failure the path stays out of the history, and the false travels up through save()
    // to mayCloseView(), so unsaved changes are not given up.
    if (!document->save(path, &error)) {
        VxApplication::instance()->messageBox(error, VxApplication::IconError);
        return false;
    }
    VxApplication::instance()->fileHistory()->add(path);
    // Saving under another name can change the title. Going through the whole switch again
    // refreshes it, renews the document links and tells the pages.
    onActiveViewChanged();
    return true;
}

bool DocumentWindow::mayCloseView(VxView *view)
{
    Document *closing = Document::from(view->document());
    // Samples are there to be played with.
    if (closing->undoStack()->isClean() || samples::isSample(closing->filePath()))
        return true;
    // Brings the view to the front, so that the user sees the document the question is about.
    activateView(view);
    const auto answer = QMessageBox::question(this, {}, tr("Save the changes to %1?").arg(closing->title()),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Cancel, a file dialog that was given up and a failed write all come out as false.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save(closing));
}

bool DocumentWindow::isSlideShow() const
{
    return property(kSlideShowProperty).toBool();
}

void DocumentWindow::setSlideShow(bool playing)
{
    // Set before the signal at the end, so that its receivers already find the new mode in
    // isSlideShow().
    setProperty(kSlideShowProperty, playing);
    headerBar()->parentWidget()->setVisible(!playing);
    taskpaneContainer()->setVisible(!playing);
    statusBar()->setVisible(!playing);
    // Only the full screen flag changes, so a maximized window is still maximized after the show.
    setWindowState(windowState().setFlag(Qt::WindowFullScreen, playing));
    emit documentStateChanged();
}

void DocumentWindow::focusDocument()
{
    if (VxView *view = getActiveView())
        view->setFocus();
}

void DocumentWindow::showStatus(const QString &message)
{
    statusBar()->showMessage(message, kMessageShownMs);
}

void DocumentWindow::onActiveViewChanged()
{
    // Destroying the previous object ends its connections and its pause timer. A notice still
    // waiting for the previous document is dropped, which the direct call below makes up for.
    m_documentLinks = std::make_unique<QObject>();
    Document *shown = document();
    setWindowTitle(shown ? shown->title() : QString());
    if (shown) {
        for (auto signal : {&Document::selectionChanged, &Document::contentsChanged, &Document::pagesChanged})
            connect(shown, signal, m_documentLinks.get(), [this] { emit documentStateChanged(); });
        connect(shown, &Document::missingFontsChanged, m_documentLinks.get(),
                [this] { onMissingFontsChanged(); });
        // Each edit restarts the timer: edits at 0, 300 and 600 ms lead to one notice, at 1300 ms.
        auto *pause = new QTimer(m_documentLinks.get());
        pause->setSingleShot(true);
        pause->setInterval(kTypingPauseMs);
        connect(shown, &Document::contentsChanged, pause, qOverload<>(&QTimer::start));
        pause->callOnTimeout(this, tellPagesOfDocumentChange);
    }
    tellPagesOfDocumentChange();
    emit documentStateChanged();
}

void DocumentWindow::onMissingFontsChanged()
{
    tellPagesOfDocumentChange();
    emit documentStateChanged();
    // The add-on's notice names no window, so only the current main window sends it.
    if (VxApplication::instance()->currentMainWindow() == this)
        addon::notifyMissingFontsChanged();
}

void DocumentWindow::tellPaneOfShape()
{
    // The cast gives null both when there is no pane and when the pane is not a web widget.
    if (auto *pane = qobject_cast<VPlumeWebWidget *>(taskpaneContainer()->currentPane()))
        pane->notifySelectedShapeInfo(selectedShapeInfoOf(document()), false);
}

void DocumentWindow::showMiniToolBar(const QPoint &position)
{
    // Made at the first right-click and then reused; the destructor deletes it.
    if (!m_miniToolBar)
        m_miniToolBar = createMiniToolBar(this);
    m_miniToolBar->show(QRect(position, QSize(1, 1)), position);
}

} // namespace workbench
