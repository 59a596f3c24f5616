#include "gallery/section/documentfontcheck.h"

#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/nuo/vft.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "gallery/section/volfont.h"

namespace {

bool knowsItsMissingFonts(IVDocument *document)
{
    return isWriterDocument(document) || isPresentationDocument(document);
}

} // namespace

DocumentFontCheck::DocumentFontCheck(VOlFont &section) : m_section(section)
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    connect(controller, &VOlFontController::fontFilterBuilt, this, &DocumentFontCheck::onFontFilterBuilt);
    connect(controller, &VOlFontController::requestNoInstallFontsArried, this,
            &DocumentFontCheck::onRequestNoInstallFontsArried);
}

void DocumentFontCheck::start()
{
    checkDocument(activeDocumentOf(&m_section));
    const VxApplication *application = VxApplication::instance();
    connect(application, &VxApplication::documentRemoved, this, &DocumentFontCheck::onDocumentRemoved);
    connect(application, &VxApplication::documentActivated, this, &DocumentFontCheck::onDocumentActivated);
}

void DocumentFontCheck::recheckIfForgotten()
{
    const VOlFontController *controller = VOlFontController::instance();
    IVDocument *document = activeDocumentOf(&m_section);
    if (controller && !controller->isDocChecked(document) && m_checked.remove(document))
        checkDocument(document);
}

// Of several activations in one turn, the last is the one that the user sees.
void DocumentFontCheck::onDocumentActivated(const QString &id)
{
    IVDocument *document = documentOfSignalId(id);
    if (!document || std::exchange(m_queued, document))
        return;
    QMetaObject::invokeMethod(
        this, [this] { checkDocument(std::exchange(m_queued, nullptr)); }, Qt::QueuedConnection);
}

void DocumentFontCheck::onDocumentRemoved(const QString &id)
{
    IVDocument *document = documentOfSignalId(id);
    m_awaitingFilterList.removeAll(document);
    VOlFontController *controller = VOlFontController::instance();
    if (m_checked.remove(document) && controller)
        controller->clearDocMissFontState(document);
}

bool DocumentFontCheck::hasWindowClosed() const
{
    if (!m_closeAsked)
        return false;
    const VxMainWindow *window = relatedMainWindow(&m_section);
    return !window || !window->isVisible();
}

void DocumentFontCheck::checkDocument(IVDocument *document)
{
    VOlFontController *controller = VOlFontController::instance();
    if (hasWindowClosed() || !controller || !isDocumentOpen(document))
        return;
    if (m_checked.contains(document)) {
        emit rowsOutdated(isSpreadsheetDocument(document));
        return;
    }
    m_checked.insert(document);
    if (controller->isDocChecked(document))
        return;
    controller->markDocChecked(document);

    const QStringList names = docMissFontNames(document);
    if (names.isEmpty())
        return;
    controller->setDocMissFonts(document, names);
    if (knowsItsMissingFonts(document)) {
        controller->setMissFontReminderClosed(document, false);
        emit rowsOutdated(false);
    } else if (controller->updateFontFilterList() < 0) {
        requestDocFonts(document);
    } else {
        m_awaitingFilterList.append(document);
    }
}

QStringList DocumentFontCheck::docMissFontNames(IVDocument *document) const
{
    if (knowsItsMissingFonts(document)) {
        // A document misses a font until it is refreshed, though the font may have been installed since.
        QStringList missing = documentMissFonts(document);
        missing.erase(std::remove_if(missing.begin(), missing.end(), isHostOnlineFont), missing.end());
        return missing;
    }
    const QStringList unloaded = VFT_GetUnLoadedPrivateFonts();
    QStringList missing;
    for (const QString &name : coreMapFontNames(m_section.comboBox()->documentFontList(document))) {
        if (!name.isEmpty() && !unloaded.contains(name) && !_nuo_VFT_Is_PrivateFont(name)
            && !VFT_GetSysFamily(name))
            missing.append(name);
    }
    return missing;
}

void DocumentFontCheck::onFontFilterBuilt()
{
    for (IVDocument *document : std::exchange(m_awaitingFilterList, {}))
        requestDocFonts(document);
}

void DocumentFontCheck::requestDocFonts(IVDocument *document)
{
    VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    QStringList names = controller->filterValidFontNames(controller->docMissFonts(document));
    names.removeDuplicates();
    if (!names.isEmpty())
        controller->requestDocFontList(names, document);
}

void DocumentFontCheck::onRequestNoInstallFontsArried(IVDocument *document)
{
    if (document == activeDocumentOf(&m_section))
        emit rowsOutdated(isSpreadsheetApp());
}
