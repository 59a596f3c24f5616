#pragma once

#include "controller/catalogue/volfontrecommendfont.h"

#include <array>

// The fonts of one reply, sorted into kinds that are each handed out one by one. The records belong to the
// catalogue.
class VOlFontRecommendPool
{
public:
    // The values of VOlFontFontData::getFontType. A font that is both counts as a VIP font.
    enum Kind { Plain = 0, Vip = 1, Business = 2, VipAndBusiness = 3 };

    // After changing this list, call rebuild().
    RecommendFontList &allFonts() { return m_allFonts; }
    const RecommendFontList &allFonts() const { return m_allFonts; }

    // Sorts the fonts into their kinds again. Reading goes on from the same positions.
    void rebuild();
    // The next font of a kind. Null at the end, unless `wrap` starts over.
    VOlFontRecommendFont *next(int kind, bool wrap);
    void resetIndexes();
    // Records that a document's list holds are never deleted.
    void clear(bool deleteRecords);

    int kind0Count() const { return m_kinds[Plain].fonts.size(); }
    int kind1Count() const { return m_kinds[Vip].fonts.size(); }
    int kind2Count() const { return m_kinds[Business].fonts.size(); }

private:
    struct KindList
    {
        RecommendFontList fonts;
        int lastRead = -1;
    };

    RecommendFontList m_allFonts;
    std::array<KindList, 3> m_kinds;
};
