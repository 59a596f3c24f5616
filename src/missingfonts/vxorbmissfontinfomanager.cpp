/*
 * Works out which fonts a writer document lacks, on which pages they are used and what replaces
 * them. The names of the missing fonts come from the host core, whereas the pages and the mapping
 * are derived here from the document's font table, with isFontEntrySubstituted as the test. The
 * page search goes through the text stories first and the floating objects second, and both add to
 * the same list.
 */
#include "missingfonts/vxorbmissfontinfomanager.h"

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/vplumeorbtemplate/ivplumeorbcore.h"
#include "foundation/hostservices.h"
#include "missingfonts/fonttableentries.h"
#include "missingfonts/volfontutil.h"

namespace {

bool usesSubstitutedFont(IVFontTable *table, const std::optional<CharProperties> &properties)
{
    if (!properties)
        return false;
    for (int slot = 0; slot < CharProperties::kFontCount; ++slot) {
        std::optional<int> font = properties->fonts[slot];
        // The base style is asked only when the run sets no font of its own in this slot, so a
        // substituted font in the style does not count where the run overrides it.
        if (!font && properties->baseStyle)
            font = properties->baseStyle->fonts[slot];
        if (font && isFontEntrySubstituted(table, *font))
            return true;
    }
    return false;
}

void collectStoryPagesWithMissFonts(IVWriterDocument *writer, IVFontTable *table, QVariantList &pages)
{
    for (int story = 0; story < IVWriterDocument::StoryCount; ++story) {
        if (story == IVWriterDocument::Comments)
            continue;
        for (const TextRun &run : writer->runs(IVWriterDocument::Story(story))) {
            const TextSpan span = run.span;
            // The end is inclusive: a run at 10 with length 5 asks for 10 to 14. An empty run has
            // no last character and is skipped.
            if (span.length > 0 && usesSubstitutedFont(table, run.properties))
                VOlFontUtil::appendRangePageNumber(writer, span.start, span.start + span.length - 1, pages);
        }
    }
}

void collectShapePagesWithMissFonts(IVDocument *document, IVFontTable *table, QVariantList &pages)
{
    for (const FloatingObject &object : document->writer()->floatingObjects()) {
        if (!(object.flags & FloatingObject::Hidden) && usesSubstitutedFont(table, object.properties))
            VOlFontUtil::writerFontPageNumbers(document, object.name, pages);
    }
}

} // namespace

QStringList VxOrbMissFontInfoManager::missFonts(IVDocument *document)
{
    QStringList fonts;
    if (IVPlumeOrbCore *core = getPlumeOrbCore())
        core->missFonts(document, fonts);
    return fonts;
}

QStringList VxOrbMissFontInfoManager::usingFonts(IVDocument *document)
{
    return VOlFontUtil::writerUsedFonts(document);
}

QVariantList VxOrbMissFontInfoManager::missFontPageIndexes(IVDocument *document)
{
    QVariantList pages;
    // Without a writer document the table stays null and the result is empty, so the helpers below
    // can use writer() unchecked.
    IVFontTable *table = document && document->writer() ? document->fontTable() : nullptr;
    if (!table || table->count() < 1)
        return pages;
    collectStoryPagesWithMissFonts(document->writer(), table, pages);
    collectShapePagesWithMissFonts(document, table, pages);
    return pages;
}

void VxOrbMissFontInfoManager::missFontMapping(IVDocument *document, QMap<QString, QString> &mapping,
                                               QStringList &mappedFonts)
{
    IVFontTable *table = document ? document->fontTable() : nullptr;
    for (int index = 0; table && index < table->count(); ++index) {
        int substituteIndex = -1;
        if (!isFontEntrySubstituted(table, index, &substituteIndex))
            continue;
        const QString name = table->entry(index)->name();
        const FontTableEntry *substitute = table->entry(substituteIndex);
        // The first entry of a name wins. Names the caller already put into the mapping are
        // skipped too, so mappedFonts receives just the names added here, each once.
        if (!substitute || mapping.contains(name))
            continue;
        mapping.insert(name, substitute->name());
        mappedFonts << name;
    }
}
