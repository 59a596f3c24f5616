/*
 * Implements the script functions that read or change the fonts of open documents. The three font
 * questions share askAboutFonts, which finds the caller's active document and a manager for it,
 * then hands both to a small function that builds the answer. The functions that change or picture
 * a document take its id as their first argument instead, so they can work on one that is not
 * active. Arguments are checked before any work starts, and UI events go out only after the answer
 * is written.
 */
#include "foundation/appkind.h"
#include "foundation/host/nuolite/vjsapiutil.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/log.h"
#include "missingfonts/fontview.h"
#include "missingfonts/pageimages/volfpreviewexporter.h"
#include "missingfonts/pageimages/volfrepaintfonthandle.h"
#include "missingfonts/panes/vxmissfontwebwidget.h"
#include "missingfonts/uievents.h"
#include "missingfonts/vxmissfontinfomanager.h"
#include "webapi/script/nativefunctions.h"
#include "webapi/script/scriptcall.h"
#include "webapi/script/vjsonvalue.h"

#include <QBuffer>

#include <optional>

namespace {

using FontQuestion = QVariantMap (*)(VxMissFontInfoManager &manager, IVDocument *document);

// Runs one question against the caller's active document. The question is reached only with a
// document and a manager at hand, which is why the question functions use both unchecked. Without
// self it returns E_FAIL and writes no answer; the other failures are told to the page.
HRESULT askAboutFonts(IJSExtentionObject *self, const VJSCallContext &context, const ScriptAnswer &answer,
                      FontQuestion question)
{
    if (!self)
        return E_FAIL;
    IVDocument *document = callerActiveDocument(context);
    if (!document)
        return answer.fail("getHostMWActiveDoc failed");
    const auto manager = createMissFontInfoManager(document);
    if (!manager)
        return answer.fail("createMissFontInfoManager failed");
    return answer.succeedWith(question(*manager, document));
}

QVariantMap missingFonts(VxMissFontInfoManager &manager, IVDocument *document)
{
    const QStringList names = manager.missFonts(document);
    QMap<QString, QString> substitutes;
    QStringList mappedFonts;
    manager.missFontMapping(document, substitutes, mappedFonts);
    QVariantMap mapping;
    for (auto entry = substitutes.cbegin(); entry != substitutes.cend(); ++entry) {
        // A missing font without a substitute stays in missFonts but gets no mapping entry:
        // substitutes of {A: B, C: ""} give a mapping of {A: B}.
        if (!entry->isEmpty())
            mapping[entry.key()] = *entry;
    }
    return {{"missFonts", names}, {"mapping", mapping}};
}

QVariantMap usedFonts(VxMissFontInfoManager &manager, IVDocument *document)
{
    return {{"usingFonts", manager.usingFonts(document)}};
}

QVariantMap pagesWithMissingFonts(VxMissFontInfoManager &manager, IVDocument *document)
{
    QVariantList pages = manager.missFontPageIndexes(document);
    // A font may be missing without showing on any page, and the page wants something to picture.
    if (pages.isEmpty() && !manager.missFonts(document).isEmpty())
        pages = {1};
    return {{"pageIndexs", pages}};
}

// Takes the list whole or not at all: [2, 5] gives 2 and 5, while [2, 0] or [2, "x"] gives
// nullopt, since page numbers start at 1. An empty list passes as an empty result, so the caller
// has to test for that separately.
std::optional<QList<int>> pageNumbersOf(const QVariantList &entries)
{
    QList<int> numbers;
    for (const QVariant &entry : entries) {
        bool ok = false;
        // The number is appended before it is checked, which is what lets the next line read
        // last() without an empty list.
        numbers << entry.toInt(&ok);
        if (!ok || numbers.last() < 1)
            return std::nullopt;
    }
    return numbers;
}

QMap<QString, QString> displayFontsOf(const VJSVariant &argument)
{
    if (argument.isLeftOut())
        return {};
    const QVariantMap given = VJSApiUtil::convertJSVariantToQVariantMap(argument);
    QMap<QString, QString> fonts;
    for (auto entry = given.cbegin(); entry != given.cend(); ++entry)
        fonts[entry.key()] = entry->toString();
    return fonts;
}

// Accepts integer variants only, with no conversion from other types: 640 as VT_I4 gives 640,
// while 640.0 as a double or "640" as a string gives 0.
int imageWidthOf(const VJSVariant &argument)
{
    static const QList<VARTYPE> integerTypes{VT_I1,  VT_I2,  VT_I4,  VT_I8,  VT_INT,
                                             VT_UI1, VT_UI2, VT_UI4, VT_UI8, VT_UINT};
    return integerTypes.contains(baseTypeOf(argument)) ? valueOf(argument).toInt() : 0;
}

// Keeps one text per image, in the same order, so the page can match pictures to the page numbers
// it asked for. The texts are bare base64 of PNG data, without a data-URL prefix.
VJSVariant base64Pictures(const QList<QImage> &images)
{
    std::vector<VJSVariant> texts;
    for (const QImage &image : images) {
        QBuffer png;
        image.save(&png, "PNG");
        texts.push_back(VJSVariant::fromString(QString::fromLatin1(png.data().toBase64())));
    }
    return VJSApiUtil::listToVariant(texts);
}

} // namespace

HRESULT native::getMissFonts(IJSExtentionObject *self, const VJSCallContext &context, const VJSArguments &,
                             VJSVariant &result)
{
    return askAboutFonts(self, context, {kClassName, __func__, result}, missingFonts);
}

HRESULT native::getUsingFonts(IJSExtentionObject *self, const VJSCallContext &context, const VJSArguments &,
                              VJSVariant &result)
{
    return askAboutFonts(self, context, {kClassName, __func__, result}, usedFonts);
}

HRESULT native::getMissFontPageIndexsList(IJSExtentionObject *self, const VJSCallContext &context,
                                          const VJSArguments &, VJSVariant &result)
{
    const HRESULT outcome =
        askAboutFonts(self, context, {kClassName, __func__, result}, pagesWithMissingFonts);
    // The event concerns a pane that is already visible in the caller's window, so it is skipped
    // when the question failed or no such pane shows.
    if (SUCCEEDED(outcome) && isMissFontWebWidgetVisible(callerMainWindow(context)))
        pushUiEvent("notifyDisplay");
    return outcome;
}

HRESULT native::getHostMWActiveDocId(IJSExtentionObject *, const VJSCallContext &context,
                                     const VJSArguments &, VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    IVDocument *document = callerActiveDocument(context);
    if (!document)
        return answer.refuse("host MainWindow active Document not found");
    // The object that jsonObjectOf returns is a temporary. It lives until the end of this full
    // expression, so the pointer from get() must not be kept beyond the call.
    return answer.succeedWith(
        jsonObjectOf({{"docId", VJSVariant::fromString(documentIdString(document))}}).get());
}

HRESULT native::replaceFont(IJSExtentionObject *, const VJSCallContext &, const VJSArguments &arguments,
                            VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    if (arguments.count < 4)
        return answer.refuse("Invalid arguments, docId replaceFont displayFont needNotify are required");
    IVDocument *document = findDocumentById(valueOf(arguments[0]).toString());
    if (!document)
        return answer.fail("getActiveDocument failed");
    const QString oldName = valueOf(arguments[1]).toString();
    const QString newName = valueOf(arguments[2]).toString();
    if (oldName.isEmpty() || newName.isEmpty())
        return answer.refuse("replaceFont or displayFont cannot be empty");
    if (!replaceDocumentFontWithNotify(oldName, newName, document))
        return answer.refuse("replaceFont failed");

    // The answer is complete before the event is pushed, and the event depends on the fourth
    // argument alone: with false the font is still replaced, but no replaceFont event is pushed
    // from here.
    answer.succeed();
    if (valueOf(arguments[3]).toBool())
        pushUiEvent("replaceFont", {{"fontName", oldName}, {"docId", documentIdString(document)}});
    return S_OK;
}

HRESULT native::refreshFontView(IJSExtentionObject *, const VJSCallContext &, const VJSArguments &arguments,
                                VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    if (arguments.count < 2)
        return answer.refuse("Invalid arguments, docId refreshFontView are required");
    IVDocument *document = findDocumentById(valueOf(arguments[0]).toString());
    if (!document)
        return answer.fail("getActiveDocument failed");
    const QStringList fonts = valueOf(arguments[1]).toStringList();
    // The argument has to convert to a list of names; a value that does not convert yields an
    // empty list and is refused here.
    if (fonts.isEmpty())
        return answer.refuse("installedFonts cannot be empty");
    refreshDocumentFontView(document, fonts);
    return answer.succeed();
}

HRESULT native::ExportActiveSlideMissingFontImages(IJSExtentionObject *, const VJSCallContext &,
                                                   const VJSArguments &arguments, VJSVariant &result)
{
    const ScriptAnswer answer(kClassName, __func__, result);
    logInfo("ExportActiveSlideMissingFontImages:jsenv enter");
    if (arguments.count < 4)
        return answer.refuse("invalid arguments, at least one argument is required");
    IVDocument *document = findDocumentById(valueOf(arguments[0]).toString());
    if (!document)
        return answer.refuse("current active Document not found");
    // Spreadsheets and PDF documents are turned away before the page numbers are even read, so for
    // them a bad index list is never the reported reason.
    if (isSpreadsheetDocument(document))
        return answer.refuse("func tbl's version not implemented yet");
    if (isPdfDocument(document))
        return answer.refuse("func pdf's version not implemented yet");
    // Null means a bad entry and empty means nothing was asked for; the two get different
    // messages, and the null test must come first because the next one dereferences the value.
    const std::optional<QList<int>> numbers = pageNumbersOf(valueOf(arguments[1]).toList());
    if (!numbers)
        return answer.refuse("invalid index in index list");
    if (numbers->isEmpty())
        return answer.refuse("invalid arguments, index list cannot be empty");
    // The exporter takes ownership of the repaint handle, which carries the fonts to display in
    // place of the missing ones.
    VOlFPreviewExporter exporter(std::make_unique<VOlfRepaintFontHandle>(displayFontsOf(arguments[2])));
    const int width = imageWidthOf(arguments[3]);
    logInfo("ExportActiveSlideMissingFontImages:prepare jsparams finish");

    QList<QImage> images;
    if (!exporter.exportPagesPreviewList(document, *numbers, width, images))
        return answer.refuse("export images failed");
    // An export can report success and still leave the list empty; the page gets a refusal then,
    // not an empty picture list.
    if (images.isEmpty())
        return answer.refuse("no images exported");

    logInfo("ExportActiveSlideMissingFontImages:convert previews to results");
    answer.succeedWith(jsonObjectOf({{"images", base64Pictures(images)}}).get());
    logInfo("ExportActiveSlideMissingFontImages:return to jsenv");
    return S_OK;
}
