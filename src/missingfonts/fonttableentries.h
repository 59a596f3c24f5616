#pragma once

#include "foundation/host/documents/ivfonttable.h"

// Ways to read and fill a document's font table.

void initFontTableEntry(FontTableEntry &entry);
// Registers a fresh record of that name, and answers the entry that stands for it; -1 when the host refuses.
int registerFontName(IVFontTable *table, const QString &name);

// The first entry of exactly that name, or -1.
int findFontIndexByName(IVFontTable *table, const QString &name);
// Whether the writer draws that entry with another one.
bool isFontEntrySubstituted(IVFontTable *table, int index, int *substituteIndex = nullptr);
