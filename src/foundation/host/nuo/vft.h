#pragma once

#include <QStringList>

// The host's font table: every family that the host can use now, system fonts and the user's private
// (downloaded) ones. Names are matched without regard to case. Indexes and records hold until the next
// install or removal. GUI thread only.

struct VFontFamilyInfo
{
    static constexpr quint8 kSymbolCharSet = 2;

    // Bits of the first code-page word.
    static constexpr quint32 kLatin1 = 1u << 0;
    static constexpr quint32 kJapanese = 1u << 17;
    static constexpr quint32 kSimplifiedChinese = 1u << 18;
    static constexpr quint32 kKorean = 1u << 19;
    static constexpr quint32 kTraditionalChinese = 1u << 20;
    static constexpr quint32 kKoreanJohab = 1u << 21;
    static constexpr quint32 kSymbol = 1u << 31;

    // Bits of the text-metric flags.
    static constexpr quint32 kPostScriptOutlines = 0x20000;
    static constexpr quint32 kTrueTypeOutlines = 0x40000;
    static constexpr quint32 kType1 = 0x100000;

    QString faceName;
    quint8 charSet = 0;
    quint32 exclusion = 0; // Not 0 for a family that is not to be listed.
    quint32 codePages[2] = {0, 0};
    quint32 metricFlags = 0;
    bool isPrivate = false;
    bool hasSecondSource = false;
};

// The table's records. The host owns the object.
class IVFontLibrary
{
public:
    // Null beyond the table. The caller may amend the code-page words.
    virtual VFontFamilyInfo *family(int index) = 0;

protected:
    ~IVFontLibrary() = default;
};

IVFontLibrary *VFT_CreateLibrary();
int VFT_GetFamilyCount();

// Empty beyond the table.
QString VFT_GetFamily(int index);

// The record of a system font; null for a private or unknown one.
const VFontFamilyInfo *VFT_GetSysFamily(const QString &name);

// The fonts that are registered with the operating system, that is all but the private ones.
QStringList VFT_GetSystemFontNames();

// Empty unless the font is a private one.
QString VFT_GetPrivateFontFilePath(const QString &name);

// Fonts that lie in the private folder but are not in the table (yet).
QStringList VFT_GetUnLoadedPrivateFonts();

bool _nuo_VFT_Is_PrivateFont(const QString &name);
int _nuo_VFT_GetFamilyCount();

// Copies a record; negative beyond the table.
int _nuo_VFT_EnumFontFamInfo(int index, VFontFamilyInfo *info);
