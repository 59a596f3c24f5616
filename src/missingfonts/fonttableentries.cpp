/*
 * Looks up, adds and judges records of a document's font table; -1 stands for no entry throughout,
 * both as an answered index and as a fresh record's substitute.
 */
#include "missingfonts/fonttableentries.h"

void initFontTableEntry(FontTableEntry &entry)
{
    constexpr quint8 kFreshFlags = 0x10;
    entry = {};
    entry.flags = kFreshFlags;
    entry.substituteIndex = -1;
}

int registerFontName(IVFontTable *table, const QString &name)
{
    FontTableEntry entry;
    initFontTableEntry(entry);
    entry.setName(name);
    int index = -1;
    return SUCCEEDED(table->registerFont(entry, &index)) ? index : -1;
}

int findFontIndexByName(IVFontTable *table, const QString &name)
{
    for (int index = 0; index < table->count(); ++index) {
        const FontTableEntry *entry = table->entry(index);
        if (entry && entry->name() == name)
            return index;
    }
    return -1;
}

bool isFontEntrySubstituted(IVFontTable *table, int index, int *substituteIndex)
{
    const FontTableEntry *entry = table->entry(index);
    if (!entry)
        return false;
    // Below the second range, an entry that is its own substitute is drawn as itself: index 5 with
    // substituteIndex 5 answers false. From the second range on, the names decide instead of the
    // indexes.
    if (index < IVFontTable::kSecondRangeStart) {
        if (index >= table->count() || entry->substituteIndex == index)
            return false;
    } else {
        const FontTableEntry *substitute = table->entry(entry->substituteIndex);
        if (!substitute || substitute->name() == entry->name())
            return false;
    }
    if (substituteIndex)
        *substituteIndex = entry->substituteIndex;
    return true;
}
