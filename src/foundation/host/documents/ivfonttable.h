#pragma once

#include "foundation/platform/oletypes.h"

#include <QString>

#include <algorithm>

// One font of a document, in the host's own layout.
#pragma pack(push, 1)
struct FontTableEntry
{
    static constexpr int kNameCapacity = 256;

    quint8 kind;
    quint8 flags;
    quint8 header[4];
    quint16 renderCacheId;
    quint8 moreHeader[34];
    char16_t faceName[kNameCapacity];
    // The entry that this font is drawn with: its own index when the font is available.
    qint32 substituteIndex;
    qint32 substituted;
    qint32 reserved[2];

    QString name() const
    {
        QString text;
        for (int i = 0; i < kNameCapacity && faceName[i]; ++i)
            text += QChar(faceName[i]);
        return text;
    }

    // A name that does not fit is cut.
    void setName(const QString &text)
    {
        const int length = std::min(text.size(), kNameCapacity - 1);
        for (int i = 0; i < length; ++i)
            faceName[i] = text.at(i).unicode();
        faceName[length] = 0;
    }
};
#pragma pack(pop)
static_assert(sizeof(FontTableEntry) == 570);

// The fonts of one document. Text is drawn with the substitute of its entry, and installing a font changes
// no entry until it is registered again. A view shows a change after IVView::relayout().
class IVFontTable
{
public:
    // From this index on, an entry is substituted when its substitute has another name.
    static constexpr int kSecondRangeStart = 0x10000;

    virtual int count() const = 0;
    // Answers the entry of that name, checked anew against the installed fonts; appends one if need be.
    virtual HRESULT registerFont(const FontTableEntry &font, int *index) = 0;
    virtual HRESULT copyEntry(int index, FontTableEntry *entry) const = 0;
    // The live entry, or null.
    virtual FontTableEntry *entry(int index) = 0;
    virtual HRESULT setSubstitute(int index, int substituteIndex) = 0;
    virtual bool canUseFont(const QString &name) const = 0;

protected:
    ~IVFontTable() = default;
};
