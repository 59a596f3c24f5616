/*
 * Answers font questions from a document's own model: the presentation interface, the writer's
 * font table, or ranges of the writer's text. A null document or one of the wrong kind ends in an
 * empty list, false or E_FAIL, mostly by way of writerOf. Ranges created by the writer are held in
 * Range, which releases them when it goes out of scope. Page numbers take a longer path, from a
 * font name to its spans, and from each span through a temporary range to the page where it ends.
 */
#include "missingfonts/volfontutil.h"

#include "controller/volfontcontroller.h"
#include "foundation/documentfonts.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivpresentation.h"
#include "foundation/hostobjects.h"
#include "missingfonts/fonttableentries.h"
#include "missingfonts/vplumereplacefontnotify.h"

#include <set>
#include <string_view>

namespace {

constexpr int kSelectedTextLimit = 20;
constexpr int kEditFontStepLimit = 199;

// Lets unique_ptr give a range back by Release, since these reference-counted objects must not be
// deleted.
struct RangeReleaser
{
    void operator()(IVTextRange *range) const { VOlFontUtil::releaseInterface(range); }
};
using Range = std::unique_ptr<IVTextRange, RangeReleaser>;

IVWriterDocument *writerOf(IVDocument *document)
{
    return document ? document->writer() : nullptr;
}

Range selectionRange(IVDocument *document)
{
    IVWriterDocument *writer = writerOf(document);
    return Range(writer ? writer->createSelectionRange() : nullptr);
}

bool isKnownOnlineFont(const QString &name)
{
    const VOlFontController *controller = VOlFontController::instance();
    // An id of -1 marks a name that the controller has no data for.
    return controller && controller->getFontDataByName(name).m_fontID != -1;
}

} // namespace

namespace VOlFontUtil {

QStringList presentationMissFonts(IVDocument *document)
{
    return collectPresentationMissFonts(document);
}

QStringList presentationUsedFonts(IVDocument *document)
{
    QStringList fonts;
    collectPresentationUsedFonts(document, fonts);
    return fonts;
}

bool replacePresentationFont(const QString &oldName, const QString &newName, IVDocument *document)
{
    IVPresentation *presentation = isDocumentOpen(document) ? document->presentation() : nullptr;
    // Only S_OK counts as replaced here; another success code such as S_FALSE gives false, unlike
    // the SUCCEEDED test in replaceWriterFont.
    if (!presentation || presentation->replaceFont(oldName, newName) != S_OK)
        return false;
    if (isKnownOnlineFont(newName))
        presentation->setUsesOnlineFonts(true);
    return true;
}

void showPresentationMissFontDlg(IVDocument *document)
{
    if (IVPresentation *presentation = document ? document->presentation() : nullptr)
        presentation->showMissFontDialog();
}

QStringList writerMissFonts(IVDocument *document)
{
    QStringList missing;
    IVFontTable *table = writerOf(document) ? document->fontTable() : nullptr;
    for (int index = 0; table && index < table->count(); ++index) {
        FontTableEntry entry;
        initFontTableEntry(entry);
        // A failed read ends the walk, and the names found so far are still returned.
        if (FAILED(table->copyEntry(index, &entry)))
            break;
        if (isFontEntrySubstituted(table, index))
            missing << entry.name();
    }
    return missing;
}

QStringList writerUsedFonts(IVDocument *document)
{
    const IVWriterDocument *writer = writerOf(document);
    return writer ? writer->usedFonts() : QStringList();
}

HRESULT writerFontPageNumbers(IVDocument *document, const QString &name, QVariantList &pages)
{
    IVWriterDocument *writer = writerOf(document);
    if (!writer)
        return E_FAIL;
    QVector<TextSpan> spans;
    const HRESULT result = writer->findSpans(name, &spans);
    // Two spans that end on page 3 add 3 twice; duplicates are left to the caller. The result
    // handed back is that of the search, not of the page lookups.
    for (const TextSpan &span : qAsConst(spans))
        appendRangePageNumber(writer, span.start, span.start + span.length, pages);
    return result;
}

void appendRangePageNumber(IVWriterDocument *writer, int start, int end, QVariantList &pages)
{
    const Range range(writer->createRange(start, end));
    VARIANT answer;
    if (range && SUCCEEDED(range->information(IVTextRange::EndPageNumber, &answer)))
        pages << int(answer.lVal);
    VariantClear(&answer);
}

QString writerSelectedText(IVDocument *document)
{
    const Range range = selectionRange(document);
    if (!range)
        return {};
    // An empty selection is a caret, which is widened to its word.
    if (range->start() == range->end())
        range->expand(IVTextRange::Word);
    // A selection from 100 to 150 is cut to end at 120; one of 20 or fewer stays whole.
    if (range->end() - range->start() > kSelectedTextLimit)
        range->setEnd(range->start() + kSelectedTextLimit);
    range->expand(IVTextRange::Character);
    return range->text();
}

QStringList writerEditFonts(IVDocument *document)
{
    std::vector<Range> positions;
    positions.push_back(selectionRange(document));
    if (!positions.front())
        return {};
    positions.front()->collapseToStart();

    int steps = 0;
    // Each step asks the last range for the next character of the paragraph, so the walk stops
    // where the writer has none to give, or after 199 steps.
    for (; steps < kEditFontStepLimit; ++steps) {
        Range next(positions.back()->next(IVTextRange::CharacterInParagraph));
        if (!next)
            break;
        positions.push_back(std::move(next));
    }
    // A start with no following character gives no fonts at all.
    if (steps == 0)
        return {};

    QStringList names;
    // There are steps + 1 positions, so index steps is the last one. 199 steps sample 0, 100 and
    // 199; one step gives 0, 1 and 1, which the set reduces to two.
    for (const int step : std::set<int>{0, (steps + 1) / 2, steps})
        names << positions[step]->fontName(FontSlot::Latin) << positions[step]->fontName(FontSlot::EastAsian);
    names.removeAll(QString());
    return names;
}

bool replaceWriterFont(const QString &oldName, const QString &newName, IVDocument *document)
{
    IVWriterDocument *writer = writerOf(document);
    // Lives on the stack through the whole call, as the writer gets pointers into it.
    VPlumeReplaceFontNotify notify(oldName, newName);
    return writer && SUCCEEDED(writer->replaceFonts(&notify));
}

void showWriterMissFontDlg(IVDocument *document)
{
    // The command goes to the application and names no document, so it is sent only when the given
    // document is the current one.
    if (document && document == currentDocument())
        document->application()->executeCommand(IVApplication::MissFontDialogCommand);
}

bool bstrEquals(BSTR bstr, const char16_t *text)
{
    // Compares by the stored length, case included. A null BSTR has length 0 and so equals a null
    // or empty text.
    return std::u16string_view(bstr, SysStringLen(bstr)) == std::u16string_view(text ? text : u"");
}

int releaseInterface(IUnknown *object)
{
    if (object)
        object->Release();
    return 0;
}

} // namespace VOlFontUtil
