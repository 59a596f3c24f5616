#pragma once

#include "foundation/platform/oletypes.h"

#include <QString>

// Finds typed text in a name, as it stands or as the pinyin of the name's Chinese characters, in whole
// syllables or initials. GUI thread only.
class IVPlumePinyinSearch : public IUnknown
{
public:
    struct Range
    {
        int start = -1;
        int length = 0;
    };

    // Sets the range, which lies within the name, only on a match.
    virtual bool match(const QString &text, const QString &name, Range *range) = 0;
};

// The export "CreatePlumePinyinSearch" of vplumebase. The caller releases the object.
using CreatePlumePinyinSearchFn = HRESULT (*)(IVPlumePinyinSearch **search);
