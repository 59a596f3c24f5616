/*
 * Keeps the list of open documents and presents it through one application object for each
 * document kind. A document adds itself when it is constructed and removes itself when it is
 * released, but stays a child of the single instance until that is destroyed. The first document
 * also hands the host its application object, unless the host already has one.
 */
#include "host/documents/coreapplication.h"

#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "host/documents/document.h"
#include "host/documents/missfontdialog.h"

namespace {

constexpr std::pair<const char *, DocumentKind> kApplications[] = {
    {"orb", DocumentKind::Writer},
    {"sld", DocumentKind::Presentation},
    {"tbl", DocumentKind::Spreadsheet},
    {"pdf", DocumentKind::Pdf},
};

CoreApplication *g_instance = nullptr;

} // namespace

// A document tells its kind through its application, so there is one for each kind. All show the same list.
class CoreApplication::KindApplication final : public IVApplication
{
public:
    KindApplication(CoreApplication *core, DocumentKind kind) : m_core(core), m_kind(kind) {}

    DocumentKind typeId() const override { return m_kind; }
    int documentCount() const override { return m_core->m_documents.size(); }
    // value() gives null for an index out of range.
    IVDocument *document(int index) const override { return m_core->m_documents.value(index); }
    IVDocument *activeDocument() const override { return m_core->activeDocument(); }
    IVView *activeView() const override
    {
        return activeDocument() ? activeDocument()->activeView() : nullptr;
    }

    bool isEditingLocked() const override
    {
        return !activeDocument() || activeDocument()->editState() != IVDocument::EditingText;
    }

    void executeCommand(Command command) override
    {
        if (command == MissFontDialogCommand)
            MissFontDialog::showFor(m_core->activeDocument());
    }

private:
    CoreApplication *m_core;
    DocumentKind m_kind;
};

CoreApplication *CoreApplication::instance()
{
    if (!g_instance) {
        g_instance = new CoreApplication;
        // Text must go while Qt still has its fonts.
        qAddPostRoutine([] {
            delete g_instance;
            // Cleared only after the delete, so that a release() running meanwhile finds this
            // instance instead of making another. A later call to instance() starts afresh.
            g_instance = nullptr;
        });
    }
    return g_instance;
}

CoreApplication::CoreApplication()
{
    for (const auto &[name, kind] : kApplications)
        m_applications.push_back(std::make_unique<KindApplication>(this, kind));
}

CoreApplication::~CoreApplication()
{
    // Emptied first, so that no document being destroyed can still be found through the list.
    m_documents.clear();
    // Closed documents are children too, so they go here as well. Left to QObject's destructor,
    // they would go after this class's members had been destroyed.
    qDeleteAll(findChildren<Document *>());
}

std::optional<DocumentKind> CoreApplication::kindOfName(const QString &applicationName)
{
    for (const auto &[name, kind] : kApplications) {
        if (applicationName.compare(name, Qt::CaseInsensitive) == 0)
            return kind;
    }
    return std::nullopt;
}

DocumentKind CoreApplication::runningKind()
{
    return kindOfName(QCoreApplication::applicationName()).value_or(DocumentKind::Writer);
}

IVApplication *CoreApplication::application(DocumentKind kind) const
{
    for (const auto &application : m_applications) {
        if (application->typeId() == kind)
            return application.get();
    }
    return nullptr;
}

Document *CoreApplication::activeDocument() const
{
    const VxApplication *host = VxApplication::instance();
    if (const VxMainWindow *window = host ? host->currentMainWindow() : nullptr) {
        // With a main window there is no falling back to the newest document: an empty window, a
        // foreign document or one already closed gives null.
        Document *shown = Document::from(window->activeDocument());
        return m_documents.contains(shown) ? shown : nullptr;
    }
    return m_documents.isEmpty() ? nullptr : m_documents.last();
}

void CoreApplication::add(Document *document)
{
    document->setParent(this);
    m_documents << document;
    // Later documents leave the host's application object alone, even when they are of another
    // kind.
    VxApplication *host = VxApplication::instance();
    if (host && !host->coreApplication())
        host->setCoreApplication(application());
}

void CoreApplication::remove(Document *document)
{
    // Only the list forgets the document; its parent still owns it. Removing it twice does nothing
    // more.
    m_documents.removeOne(document);
}
