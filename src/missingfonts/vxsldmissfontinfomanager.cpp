/*
 * Answers the missing-font questions for a presentation from two sources: its font table and the
 * presentation object itself. Names and mapping come from table entries that are marked as
 * substituted and whose name is among the used fonts. Page indexes skip the table and ask the
 * presentation about the text frame of each shape, slide by slide. missFonts() also registers the
 * used names in the table before it scans the entries.
 */
#include "missingfonts/vxsldmissfontinfomanager.h"

#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivpresentation.h"
#include "missingfonts/fonttableentries.h"
#include "missingfonts/volfontutil.h"

#include <QSet>

namespace {

// Registers each font on the way, so that the table knows all of them.
QSet<QString> presentationUsedFontSet(IVDocument *document, IVFontTable *table)
{
    QSet<QString> used;
    for (const QString &name : VOlFontUtil::presentationUsedFonts(document)) {
        registerFontName(table, name);
        used << name;
    }
    return used;
}

std::optional<FontTableEntry> readEntry(const IVFontTable *table, int index)
{
    FontTableEntry entry;
    initFontTableEntry(entry);
    // SUCCEEDED accepts success codes other than S_OK as well; the scan in
    // presentationMissFontIndexes insists on S_OK.
    return SUCCEEDED(table->copyEntry(index, &entry)) ? std::optional(entry) : std::nullopt;
}

// Empty as well when any entry cannot be read.
QVector<int> presentationMissFontIndexes(IVDocument *document, IVFontTable *table)
{
    // Has to come before the loop, because it registers the names whose entries the loop looks
    // for.
    const QSet<QString> used = presentationUsedFontSet(document, table);
    QVector<int> indexes;
    for (int index = 0; index < table->count(); ++index) {
        FontTableEntry entry;
        initFontTableEntry(entry);
        if (table->copyEntry(index, &entry) != S_OK)
            return {};
        // The table may mark fonts that no slide uses, so the mark alone is not enough.
        if (entry.substituted && used.contains(entry.name()))
            indexes << index;
    }
    return indexes;
}

QStringList presentationMissFontNames(IVDocument *document)
{
    IVFontTable *table = document && document->presentation() ? document->fontTable() : nullptr;
    if (!table)
        return {};
    QStringList names;
    for (const int index : presentationMissFontIndexes(document, table)) {
        if (const std::optional<FontTableEntry> entry = readEntry(table, index))
            names << entry->name();
    }
    // Two entries can carry the same name, and the caller gets it once.
    names.removeDuplicates();
    return names;
}

bool slideUsesMissingFont(IVPresentation *presentation, const IVSlide *slide)
{
    // A null slide counts as one without shapes. Shapes are numbered from 1, so the last number is
    // the count itself.
    const int count = slide ? slide->shapeCount() : 0;
    for (int number = 1; number <= count; ++number) {
        IVShape *shape = slide->shape(number);
        IVTextFrame *text = shape ? shape->textFrame() : nullptr;
        if (text && presentation->usesMissingFont(text))
            return true;
    }
    return false;
}

} // namespace

QStringList VxSldMissFontInfoManager::missFonts(IVDocument *document)
{
    return presentationMissFontNames(document);
}

QStringList VxSldMissFontInfoManager::usingFonts(IVDocument *document)
{
    return VOlFontUtil::presentationUsedFonts(document);
}

QVariantList VxSldMissFontInfoManager::missFontPageIndexes(IVDocument *document)
{
    QVariantList slides;
    IVPresentation *presentation = document ? document->presentation() : nullptr;
    const int count = presentation ? presentation->slideCount() : 0;
    for (int number = 1; number <= count; ++number) {
        // The result holds slide numbers from 1, not offsets: missing fonts on the first and third
        // slide give 1 and 3.
        if (slideUsesMissingFont(presentation, presentation->slide(number)))
            slides << number;
    }
    return slides;
}

void VxSldMissFontInfoManager::missFontMapping(IVDocument *document, QMap<QString, QString> &mapping,
                                               QStringList &mappedFonts)
{
    const IVFontTable *table = document ? document->fontTable() : nullptr;
    // Unlike missFonts(), this path does not call registerFontName itself; it works with the
    // entries the table holds now.
    const QStringList used = usingFonts(document);
    for (int index = 0; table && index < table->count(); ++index) {
        const std::optional<FontTableEntry> entry = readEntry(table, index);
        if (!entry || !entry->substituted)
            continue;
        const QString name = entry->name();
        if (!used.contains(name) || mapping.contains(name))
            continue;
        // When the substitute's entry cannot be read, the font goes into neither the mapping nor
        // mappedFonts, which keeps the two in step.
        if (const std::optional<FontTableEntry> substitute = readEntry(table, entry->substituteIndex)) {
            mapping.insert(name, substitute->name());
            mappedFonts << name;
        }
    }
}
