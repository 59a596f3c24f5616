/*
 * Indexes the fonts on a worker thread and hands the result over when an accessor first needs it,
 * through settle().
 */
#include "menulist/shell/localfontindex.h"

#include "menulist/shell/list/fontorder.h"

void LocalFontIndex::start(QList<PlumeFont> listed)
{
    // Dropping a future from std::async waits for its task, so an earlier worker has ended before
    // the next starts; otherwise the two would run side by side.
    m_made = {};
    // The language is the host's, read here on its thread.
    m_chineseFirst = chineseNamesFirst();
    m_made = std::async(std::launch::async, &LocalFontIndex::make, std::move(listed), m_chineseFirst);
}

// Works on its arguments alone and touches no member, so it needs no lock.
LocalFontIndex::Made LocalFontIndex::make(QList<PlumeFont> listed, bool chineseFirst)
{
    Made made;
    made.byName = FontsByName(std::move(listed));
    for (const PlumeFont &font : made.byName.records()) {
        if (font.type != PlumeFont::Local)
            made.catalogueById.insert(font.id, font);
    }
    made.order.append(made.byName.records());
    made.order.sort(fontNameOrder(chineseFirst));
    return made;
}

void LocalFontIndex::settle()
{
    // get() leaves the future invalid, so later calls return here.
    if (!m_made.valid())
        return;
    Made made = m_made.get();
    m_byName = std::move(made.byName);
    m_catalogueById = std::move(made.catalogueById);
    m_order = std::move(made.order);
    // Shares the buffer with m_byName. Holding it forces a later change to detach to a new
    // address, which ordered() detects.
    m_orderedRecords = m_byName.records();
}

FontsByName &LocalFontIndex::byName()
{
    settle();
    return m_byName;
}

QMap<QString, PlumeFont> &LocalFontIndex::catalogueById()
{
    settle();
    return m_catalogueById;
}

FontSequence LocalFontIndex::ordered()
{
    settle();
    const QVector<PlumeFont> &records = m_byName.records();
    const bool chineseFirst = chineseNamesFirst();
    // Records that changed since were copied first, and are at another address.
    if (records.constData() == m_orderedRecords.constData() && records.size() == m_orderedRecords.size()
        && chineseFirst == m_chineseFirst)
        return m_order;
    FontSequence fonts;
    fonts.append(records);
    fonts.sort(fontNameOrder(chineseFirst));
    return fonts;
}
