// What a page may ask about fonts, the active document and the product.

#include "webapi/onlinefonts/volfontwebpageapi.h"

#include "controller/volfontcontroller.h"
#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vxonlinefontcontroller.h"
#include "foundation/hostobjects.h"
#include "missingfonts/vsimpledocumentclassifyrecorder.h"
#include "recent/volfontrecentfontmanager.h"
#include "webapi/pageanswer.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr char kNameSeparator = '|';

template <typename Json>
void setCallJson(VxWebViewJSContext &context, const Json &json)
{
    context.result()["result"] = QJsonDocument(json).toJson(QJsonDocument::Compact).toStdString();
}

QVariantMap documentFontsAnswer(const QString &result, const QString &documentClass)
{
    return {{"result", result}, {"classifyResult", documentClass}};
}

QString classOf(IVDocument *document, const QStringList &fontNames)
{
    VSimpleDocumentClassifyRecorder *recorder = VSimpleDocumentClassifyRecorder::instance();
    return recorder ? recorder->classify(document, fontNames) : QString();
}

bool isWritable(IVDocument *document)
{
    const IVDocumentProtection *state = document ? document->protection() : nullptr;
    return state && !state->isReadOnly() && !state->isWriteReserved() && !state->isProtected()
           && !state->isMarkedFinal() && !state->isInProtectedView();
}

} // namespace

void VOlFontWebpageApi::getVersionInfo(VxWebViewJSContext &context)
{
    context.result()["result"] = m_pageReady;
}

void VOlFontWebpageApi::getFontList(VxWebViewJSContext &context)
{
    QJsonArray fonts;
    for (const PlumeFont &font : queryOnlineFontList()) {
        if (const qint64 id = font.id.toLongLong(); id > 0)
            fonts.append(QJsonObject{{"name", font.name}, {"id", id}});
    }
    setCallJson(context, fonts);
}

void VOlFontWebpageApi::getLocalFontList(VxWebViewJSContext &context)
{
    QStringList names;
    for (const PlumeFont &font : queryLocalFontList())
        names.append(font.name);
    setCallText(context, names.join(kNameSeparator));
}

void VOlFontWebpageApi::getHistoryFontList(VxWebViewJSContext &context)
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller || !controller->recentFontManager())
        return;
    QStringList ids;
    for (const QString &name : controller->recentFontManager()->recentFonts()) {
        if (const qint64 id = controller->getFontDataByName(name).m_fontID; id > 0)
            ids.append(QString::number(id));
    }
    ids.removeDuplicates();
    setCallText(context, ids.join(','));
}

void VOlFontWebpageApi::isFontExist(VxWebViewJSContext &context)
{
    const QString name = parseContextArgs(context)["fontName"].toString();
    context.result()["result"] = VxOnlineFontController::indexOfFont(name) != -1;
}

void VOlFontWebpageApi::getNoInstallFonts(VxWebViewJSContext &context)
{
    const VOlFontController *controller = VOlFontController::instance();
    IVDocument *document = activeDocumentOf(this);
    if (!controller || !document)
        return;
    if (isWriterDocumentReady(document))
        setResult(context, documentFontsAnswer({}, {}));
    else
        setResult(context,
                  documentFontsAnswer(controller->docClassifyResult(document), classOf(document, {})));
}

void VOlFontWebpageApi::getNoExitFontList(VxWebViewJSContext &context)
{
    const VOlFontController *controller = VOlFontController::instance();
    IVDocument *document = activeDocumentOf(this);
    if (!controller || !document)
        return;
    if (isWriterDocumentReady(document)) {
        setResult(context, documentFontsAnswer({}, {}));
        return;
    }
    collectDocMissFonts(document);
    const QStringList names = controller->docMissFonts(document);
    setResult(context, documentFontsAnswer(names.join(kNameSeparator), classOf(document, names)));
}

void VOlFontWebpageApi::collectDocMissFonts(IVDocument *document)
{
    VOlFontController *controller = VOlFontController::instance();
    const bool hasText = isPresentationDocument(document) || isWriterDocument(document);
    if (!controller || !hasText || controller->isDocChecked(document))
        return;
    controller->markDocChecked(document);
    if (const QStringList missing = documentMissFonts(document); !missing.isEmpty())
        controller->setDocMissFonts(document, missing);
}

void VOlFontWebpageApi::getUnintalledFontsInTextEdit(VxWebViewJSContext &context)
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    const bool lacksNothing = controller->isDocMissFontsEmpty(activeDocumentOf(this));
    const QStringList names = lacksNothing ? QStringList() : uninstalledEditFonts();
    setCallJson(context, QJsonObject{{"fonts", QJsonArray::fromStringList(names)}});
}

void VOlFontWebpageApi::getDocName(VxWebViewJSContext &context)
{
    setCallText(context, documentNameText(activeDocumentOf(this)));
}

void VOlFontWebpageApi::getCurDocReadOnly(VxWebViewJSContext &context)
{
    setCallJson(context, QJsonObject{{"readOnly", !isWritable(activeDocumentOf(this))}});
}

void VOlFontWebpageApi::getModifyDomainName(VxWebViewJSContext &context)
{
    vrt::VCommonSettings settings;
    settings.beginGroup("Online Fonts");
    setCallText(context, settings.value("DomainName", "0").toString());
}

void VOlFontWebpageApi::getProductInfo(VxWebViewJSContext &context)
{
    setCallText(context, vrt::vcmc::support("CelerDefaultUseIndependMode") ? "16" : "19");
}
