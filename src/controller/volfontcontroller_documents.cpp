#include "controller/volfontcontroller.h"

#include "controller/documentfontstates.h"
#include "controller/onlinecatalogue.h"
#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/network/webpages.h"
#include "foundation/perapplication.h"
#include "foundation/usage/usageevents.h"
#include "missingfonts/vsimpledocumentclassifyrecorder.h"

namespace {

constexpr char kAutoGotoSwitch[] = "FontMissing";

} // namespace

QStringList VOlFontController::docMissFonts(IVDocument *document) const
{
    return m_documents->value(document).missingNames.value_or(QStringList());
}

void VOlFontController::setDocMissFonts(IVDocument *document, const QStringList &names)
{
    m_documents->edit(document).missingNames = names;
}

RecommendFontList VOlFontController::otherDocMissFonts(IVDocument *document) const
{
    return m_documents->value(document).missingRecords;
}

bool VOlFontController::isDocMissFontsEmpty(IVDocument *document) const
{
    if (isWriterDocument(document) || isPresentationDocument(document))
        return docMissFonts(document).isEmpty();
    return otherDocMissFonts(document).isEmpty();
}

bool VOlFontController::isDocChecked(IVDocument *document) const
{
    return m_documents->value(document).checked;
}

void VOlFontController::markDocChecked(IVDocument *document)
{
    m_documents->edit(document).checked = true;
}

QByteArray VOlFontController::docClassifyResult(IVDocument *document) const
{
    return JsonHelper::convertQJsonToString(m_documents->value(document).reply).toUtf8();
}

bool VOlFontController::isMissFontReminderClosed(IVDocument *document) const
{
    return m_documents->value(document).reminderClosed;
}

void VOlFontController::setMissFontReminderClosed(IVDocument *document, bool closed)
{
    m_documents->edit(document).reminderClosed = closed;
}

void VOlFontController::clearDocMissFontState(IVDocument *document)
{
    m_documents->forget(document);
    if (auto *recorder = existingPerApplicationInstance<VSimpleDocumentClassifyRecorder>())
        recorder->forget(document);
}

void VOlFontController::curDocMissFontChange()
{
    const VxApplication *application = VxApplication::instance();
    if (!application || !application->coreApplication())
        return;
    IVDocument *document = currentDocument();
    clearDocMissFontState(document);
    emit updateDocMissFont(document);
}

void VOlFontController::onDocumentRemoved(const QString &documentId)
{
    m_catalogue->forgetDocument(documentId);
    // The next document may be given the same address.
    clearDocMissFontState(documentOfSignalId(documentId));
}

void VOlFontController::removeFromMissingFonts(const QString &name)
{
    for (IVDocument *document : m_documents->removeFontEverywhere(name)) {
        if (isDocumentOpen(document))
            document->setMissFontMarking(false);
    }
    emit noInstallFontRemoved(name);
}

void VOlFontController::removeDocMissFont(IVDocument *document, const QString &name)
{
    m_documents->removeFont(document, name);
    emit noInstallFontRemoved(name);
}

bool VOlFontController::replaceFontInDoc(const QString &oldName, const QString &newName, IVDocument *document)
{
    if (!replaceDocumentFont(oldName, newName, document))
        return false;
    removeDocMissFont(document, oldName);
    emit replaceFont(document, true, oldName, newName);
    return true;
}

void VOlFontController::showOnlineMissFontDlg(const QStringList &names)
{
    IVDocument *document = currentDocument();
    if (!document)
        return;
    if (!m_documents->value(document).missingNames)
        setDocMissFonts(document, names);
    showUninstalledFontsPage(VxApplication::instance()->currentMainWindow());
}

void VOlFontController::showUninstalledFontsPage(QObject *related)
{
    showOnlineFontDialog(related, {"opdef", "qstips"}, kUninstallRoute);
    postEventWithAbTest("plume_font_tipsbarclick", {{"from", ""},
                                                    {"belong_page", ""},
                                                    {"tipsbar_name", "uninstall_font_bar"},
                                                    {"button_name", "uninstall_font_btn"}});
}

bool VOlFontController::isAutoGotoMissFont()
{
    IVPlumeCore *core = getPlumeCore();
    return core && core->switchValue(kAutoGotoSwitch);
}

void VOlFontController::setAutoGotoMissFont(bool on)
{
    if (IVPlumeCore *core = getPlumeCore())
        core->setSwitchValue(kAutoGotoSwitch, on);
}
