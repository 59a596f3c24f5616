/*
 * Walks the host's family table by index and turns its entries into plain records for a callback,
 * which decides after each one whether the walk goes on.
 */
#include "foundation/fonts/volfontvftwrapper.h"

#include "foundation/host/nuo/vft.h"

namespace {

// A symbol font that names no code page gets the symbol code page, in the host's own record.
void completeCodePages(VFontFamilyInfo &family)
{
    // Both words must be zero: a symbol family that names any code page keeps what it has.
    if (family.codePages[0] == 0 && family.codePages[1] == 0
        && family.charSet == VFontFamilyInfo::kSymbolCharSet)
        family.codePages[0] = VFontFamilyInfo::kSymbol;
}

bool isOpenType(quint32 metricFlags)
{
    constexpr quint32 outlines = VFontFamilyInfo::kPostScriptOutlines | VFontFamilyInfo::kTrueTypeOutlines;
    // Either outline flag is enough, but kType1 rules the family out even when one of them is set.
    return (metricFlags & outlines) && !(metricFlags & VFontFamilyInfo::kType1);
}

} // namespace

void VOlFontVFTWrapper::enumFonts(const std::function<bool(const VOlFontEnumData &)> &callback,
                                  int startIndex)
{
    const int count = VFT_GetFamilyCount();
    IVFontLibrary *library = VFT_CreateLibrary();
    for (int index = startIndex; library && index < count; ++index) {
        VFontFamilyInfo *family = library->family(index);
        // An index without a family is skipped and does not end the walk, so the indexes that the
        // callback sees may have gaps.
        if (!family)
            continue;
        completeCodePages(*family);

        VOlFontEnumData data;
        data.isPrivate = family->isPrivate;
        data.isSecondSource = family->hasSecondSource;
        data.isSystem = !data.isPrivate && !data.isSecondSource;
        data.isOpenType = isOpenType(family->metricFlags);
        data.index = index;
        data.name = VFT_GetFamily(index);
        if (data.isPrivate)
            data.path = VFT_GetPrivateFontFilePath(data.name);
        if (!callback(data))
            return;
    }
}
