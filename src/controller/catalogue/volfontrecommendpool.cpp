#include "controller/catalogue/volfontrecommendpool.h"

void VOlFontRecommendPool::rebuild()
{
    for (KindList &kind : m_kinds)
        kind.fonts.clear();
    for (VOlFontRecommendFont *font : qAsConst(m_allFonts)) {
        if (font)
            m_kinds[font->isVipFont() ? Vip : font->isBusinessFont() ? Business : Plain].fonts.append(font);
    }
}

VOlFontRecommendFont *VOlFontRecommendPool::next(int kind, bool wrap)
{
    if (kind < Plain || kind > VipAndBusiness)
        return nullptr;
    KindList &list = m_kinds[kind == VipAndBusiness ? Vip : kind];
    if (list.fonts.isEmpty())
        return nullptr;
    ++list.lastRead;
    if (wrap)
        list.lastRead %= list.fonts.size();
    return list.fonts.value(list.lastRead);
}

void VOlFontRecommendPool::resetIndexes()
{
    for (KindList &kind : m_kinds)
        kind.lastRead = -1;
}

void VOlFontRecommendPool::clear(bool deleteRecords)
{
    if (deleteRecords) {
        removeMarkedItems(m_allFonts);
        qDeleteAll(m_allFonts);
    }
    m_allFonts.clear();
    m_kinds = {};
}
