/*
 * Holds one recommendation context per document key, together with the statistics that its request
 * was based on. needRequest() compares fresh statistics with the held ones and drops the context
 * when a new request is due; requestRecommend() then finds or makes a context and delivers
 * according to its state. needRequest() has to run first for a document, because the text sent is
 * taken from the statistics it stored. The getters only read the current context and never start a
 * request.
 */
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"

#include "foundation/appkind.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/remoteswitches.h"
#include "menulist/data/ai/volfairecomendcontext.h"

namespace {

QString currentKey()
{
    return QString::number(documentKey(currentDocument()));
}

QString defaultDocumentName()
{
    if (isPresentationApp())
        return VOlfAiRecommendOnlineFontMgr::tr("newdoc.pptx");
    if (isSpreadsheetApp())
        return VOlfAiRecommendOnlineFontMgr::tr("newdoc.xlsx");
    if (isPdfApp())
        return VOlfAiRecommendOnlineFontMgr::tr("newdoc.pdf");
    return VOlfAiRecommendOnlineFontMgr::tr("newdoc.docx");
}

bool isCurrentDocumentNew()
{
    IVDocument *document = currentDocument();
    const VxMainWindow *window = mainWindowOfDocument(document);
    return window && window->isNeverSaved(document)
           && documentNameText(document).startsWith(defaultDocumentName());
}

} // namespace

VOlfAiRecommendOnlineFontMgr::VOlfAiRecommendOnlineFontMgr(QObject *parent) : QObject(parent)
{
    if (const VxApplication *application = VxApplication::instance())
        connect(application, &VxApplication::documentRemoved, this,
                &VOlfAiRecommendOnlineFontMgr::onDocumentRemoved);
}

void VOlfAiRecommendOnlineFontMgr::needRequest()
{
    const QString key = currentKey();
    const VOlfAiDocumentStats now = collectDocumentStats();
    // A document not seen before is compared with default-constructed statistics.
    if (!isRecommendationDue(m_statistics.value(key), now))
        return;
    // The baseline moves only when a request is due, so small edits add up against it from call to
    // call.
    m_statistics.insert(key, now);
    m_contexts.remove(key);
}

// A new context, whose request is queued, or else the one that a blank document borrows.
VOlfAiRecommendOnlineFontMgr::ContextPtr VOlfAiRecommendOnlineFontMgr::firstContext() const
{
    QString docInfo = m_statistics.value(currentKey()).docInfo;
    if (menulistconfig::enableAiRecommendBlankDocumentOpt() && isCurrentDocumentNew()
        && !hasPageText(docInfo)) {
        // The borrowed context has already succeeded and is then stored under this document's key
        // too, so both documents share one object, and a font removed from it is gone for both.
        if (m_lastShownContext)
            return m_lastShownContext;
        docInfo = blankDocumentInfoText(docInfo);
    }
    const auto context = std::make_shared<VOlfAiRecomendContext>(docInfo);
    // Queued so that requestRecommend() can connect its callbacks first; a request that failed at
    // once would otherwise emit with no one listening.
    QMetaObject::invokeMethod(context.get(), &VOlfAiRecomendContext::request, Qt::QueuedConnection);
    return context;
}

void VOlfAiRecommendOnlineFontMgr::requestRecommend(std::function<void()> onSuccess,
                                                    std::function<void(const QString &)> onFailed)
{
    ContextPtr context = currentContext();
    if (!context) {
        context = firstContext();
        m_contexts.insert(currentKey(), context);
    }

    switch (context->state()) {
    // Calls made while the request is pending add their callbacks to the same context, so one
    // reply serves them all.
    case VOlfAiRecomendContext::State::Pending:
        if (onSuccess)
            connect(context.get(), &VOlfAiRecomendContext::sigSuccess, context.get(), onSuccess);
        if (onFailed)
            connect(context.get(), &VOlfAiRecomendContext::sigFailed, context.get(), onFailed);
        break;
    case VOlfAiRecomendContext::State::Succeeded:
        if (!onSuccess)
            break;
        m_lastShownContext = context;
        // Releases the callbacks connected while the context was pending, along with what they
        // captured.
        context->disconnect();
        QMetaObject::invokeMethod(context.get(), onSuccess, Qt::QueuedConnection);
        break;
    case VOlfAiRecomendContext::State::Failed:
        // The error is copied and the call is bound to the manager, so it still arrives if the
        // context is dropped in the meantime.
        if (onFailed)
            QMetaObject::invokeMethod(
                this, [onFailed, error = context->error()] { onFailed(error); }, Qt::QueuedConnection);
        break;
    }
}

VOlfAiRecommendOnlineFontMgr::ContextPtr VOlfAiRecommendOnlineFontMgr::currentContext() const
{
    return m_contexts.value(currentKey());
}

QList<VOlfAiRecommendOnlineFontMgr::ContextPtr> VOlfAiRecommendOnlineFontMgr::allContexts() const
{
    QList<ContextPtr> contexts = m_contexts.values();
    // This context is often in the map as well and is then listed twice, so whatever callers do to
    // each entry must bear repeating. After its document closes it may be held only here.
    if (m_lastShownContext)
        contexts.append(m_lastShownContext);
    return contexts;
}

QList<VOlfAiRecommendFont> VOlfAiRecommendOnlineFontMgr::currentFonts() const
{
    const ContextPtr context = currentContext();
    return context ? context->currentFonts() : QList<VOlfAiRecommendFont>();
}

QStringList VOlfAiRecommendOnlineFontMgr::currentIntentions() const
{
    const ContextPtr context = currentContext();
    return context ? context->shownIntentions() : QStringList();
}

QString VOlfAiRecommendOnlineFontMgr::currentRecommendId() const
{
    const ContextPtr context = currentContext();
    return context ? context->recommendId() : QString();
}

QString VOlfAiRecommendOnlineFontMgr::currentKeyword() const
{
    const ContextPtr context = currentContext();
    return context ? context->think() : QString();
}

QString VOlfAiRecommendOnlineFontMgr::currentDocumentId() const
{
    return documentIdString(currentDocument());
}

void VOlfAiRecommendOnlineFontMgr::removeFont(const QString &name)
{
    for (const ContextPtr &context : allContexts())
        context->removeFont(name);
}

void VOlfAiRecommendOnlineFontMgr::refreshFonts()
{
    for (const ContextPtr &context : allContexts())
        context->pruneIntentions();
}

void VOlfAiRecommendOnlineFontMgr::onDocumentRemoved(const QString &key)
{
    // m_lastShownContext stays, so a blank document can still borrow the result of a closed one.
    m_contexts.remove(key);
    m_statistics.remove(key);
}
