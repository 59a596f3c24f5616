/*
 * Points font table entries at display fonts before an export and puts their old substitutes back
 * after it. The opening call registers display fonts that the table lacks, then redirects entries
 * and records what each had before; the closing call replays that record and empties it. If the
 * record holds anything, a writer document is laid out again at both ends.
 */
#include "missingfonts/pageimages/volfrepaintfonthandle.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/vrt/perfproxy.h"
#include "missingfonts/fonttableentries.h"

namespace {

// The writer draws a page as it was laid out; a slide follows the font table whenever it is drawn.
void refreshOrbView(IVDocument *document)
{
    if (!isWriterDocument(document))
        return;
    const PerfProxy trace("refreshOrbView");
    if (IVView *view = document->activeView())
        view->relayout();
}

} // namespace

VOlfRepaintFontHandle::VOlfRepaintFontHandle(const QMap<QString, QString> &mapping) : m_mapping(mapping) {}

bool VOlfRepaintFontHandle::onBeginExport(IVDocument *document)
{
    IVFontTable *table = document->fontTable();
    // Calls the export off before anything has been changed, so there is nothing to put back.
    if (!table)
        return false;
    // Registration is a pass of its own, because the second pass can only point at display fonts
    // that already have an index in the table.
    registerDisplayFonts(table);
    applyDisplayFonts(table);
    if (!m_saved.isEmpty())
        refreshOrbView(document);
    return true;
}

bool VOlfRepaintFontHandle::onEndExport(IVDocument *document)
{
    IVFontTable *table = document->fontTable();
    if (!table)
        return false;
    for (auto saved = m_saved.cbegin(); saved != m_saved.cend(); ++saved)
        table->setSubstitute(saved.key(), saved.value());
    if (!m_saved.isEmpty())
        refreshOrbView(document);
    // Emptied so that a later export with the same handle records its substitutes afresh.
    m_saved.clear();
    return true;
}

// Empty when the entry has no display font, or the host cannot use it.
QString VOlfRepaintFontHandle::usableDisplayFont(IVFontTable *table, int index) const
{
    const FontTableEntry *entry = table->entry(index);
    const QString display = entry ? m_mapping.value(entry->name()) : QString();
    return !display.isEmpty() && table->canUseFont(display) ? display : QString();
}

void VOlfRepaintFontHandle::registerDisplayFonts(IVFontTable *table) const
{
    // Fixed before the loop, since registering can lengthen the table.
    const int count = table->count();
    for (int index = 0; index < count; ++index) {
        const QString display = usableDisplayFont(table, index);
        if (!display.isEmpty() && findFontIndexByName(table, display) < 0)
            registerFontName(table, display);
    }
}

void VOlfRepaintFontHandle::applyDisplayFonts(IVFontTable *table)
{
    for (int index = 0; index < table->count(); ++index) {
        const QString display = usableDisplayFont(table, index);
        const int displayIndex = display.isEmpty() ? -1 : findFontIndexByName(table, display);
        if (displayIndex < 0)
            continue;
        // The display font may have been installed after the document took it for missing.
        if (table->entry(displayIndex)->substituted && !changeSubstitute(table, displayIndex, displayIndex))
            continue;
        // When the entry is the display font itself, the step above has already settled it.
        if (index != displayIndex)
            changeSubstitute(table, index, displayIndex);
    }
}

bool VOlfRepaintFontHandle::changeSubstitute(IVFontTable *table, int index, int substituteIndex)
{
    // Read before the call that replaces it.
    const int previous = table->entry(index)->substituteIndex;
    if (FAILED(table->setSubstitute(index, substituteIndex)))
        return false;
    // Only the first value is kept, as one entry can change twice, first as a display font and
    // then by its own mapping. Going from 7 to itself and then to 9, it must still return to 7.
    if (!m_saved.contains(index))
        m_saved.insert(index, previous);
    return true;
}
