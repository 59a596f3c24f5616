#include "menulist/shell/installedfontorder.h"

#include "menulist/shell/list/fontorder.h"

void InstalledFontOrder::start(const QVector<PlumeFont> &records)
{
    m_order = {};
    m_records = records;
    // The language is the host's, read here on its thread.
    m_chineseFirst = chineseNamesFirst();
    m_order = std::async(std::launch::async, [records, less = fontNameOrder(m_chineseFirst)] {
        FontSequence fonts;
        fonts.append(records);
        fonts.sort(less);
        return fonts;
    });
}

FontSequence InstalledFontOrder::ordered(const QVector<PlumeFont> &records) const
{
    const bool chineseFirst = chineseNamesFirst();
    // Records that changed since were copied first, and are at another address.
    const bool sameRecords = m_order.valid() && records.constData() == m_records.constData()
                             && records.size() == m_records.size() && chineseFirst == m_chineseFirst;
    if (sameRecords)
        return m_order.get();
    FontSequence fonts;
    fonts.append(records);
    fonts.sort(fontNameOrder(chineseFirst));
    return fonts;
}
