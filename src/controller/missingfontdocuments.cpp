#include "controller/missingfontdocuments.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/perapplication.h"
#include "missingfonts/vsimpledocumentclassifyrecorder.h"

namespace {

constexpr char kAutoGotoSwitch[] = "FontMissing";

} // namespace

QStringList MissingFontDocuments::missingNames(IVDocument *document) const
{
    return m_states.value(document).missingNames.value_or(QStringList());
}

bool MissingFontDocuments::lacksNothing(IVDocument *document) const
{
    if (isWriterDocument(document) || isPresentationDocument(document))
        return missingNames(document).isEmpty();
    return m_states.value(document).missingRecords.isEmpty();
}

QByteArray MissingFontDocuments::classifyResult(IVDocument *document) const
{
    return JsonHelper::convertQJsonToString(m_states.value(document).reply).toUtf8();
}

void MissingFontDocuments::forget(IVDocument *document)
{
    m_states.forget(document);
    if (auto *recorder = existingPerApplicationInstance<VSimpleDocumentClassifyRecorder>())
        recorder->forget(document);
}

void MissingFontDocuments::removeFontEverywhere(const QString &name)
{
    for (IVDocument *document : m_states.removeFontEverywhere(name)) {
        if (isDocumentOpen(document))
            document->setMissFontMarking(false);
    }
}

bool MissingFontDocuments::isAutoGotoMissFont()
{
    IVPlumeCore *core = getPlumeCore();
    return core && core->switchValue(kAutoGotoSwitch);
}

void MissingFontDocuments::setAutoGotoMissFont(bool on)
{
    if (IVPlumeCore *core = getPlumeCore())
        core->setSwitchValue(kAutoGotoSwitch, on);
}
