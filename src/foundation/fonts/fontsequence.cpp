/*
 * Keeps an ordered sequence of pointers to fonts, so that sorting and merging move pointers and
 * not whole records. Each batch that is added is stored in m_sources, and m_fonts points into
 * those stored batches. The stored vectors must therefore not be altered while m_fonts refers to
 * them.
 */
#include "foundation/fonts/fontsequence.h"

#include <algorithm>

FontSequence::FontSequence(const QList<PlumeFont> &fonts)
{
    append(fonts.toVector());
}

void FontSequence::append(const QVector<PlumeFont> &fonts)
{
    if (fonts.isEmpty())
        return;
    m_sources.append(fonts);
    // The addresses are those of the kept copy, which nobody changes.
    const QVector<PlumeFont> &kept = m_sources.constLast();
    m_fonts.reserve(m_fonts.size() + kept.size());
    for (const PlumeFont &font : kept)
        m_fonts.append(&font);
}

void FontSequence::sort(const Less &less)
{
    const auto byFont = [&less](const PlumeFont *a, const PlumeFont *b) { return less(*a, *b); };
    // A sequence already in order is left untouched, which costs one pass and no writes.
    if (std::is_sorted(m_fonts.cbegin(), m_fonts.cend(), byFont))
        return;
    std::stable_sort(m_fonts.begin(), m_fonts.end(), byFont);
}

// Needs m_fonts to be in the order of less already, since the binary search relies on it. Merging
// 4 and 3 into 1, 3, 5 gives 1, 3, 3, 4, 5, with the new 3 after the old one.
void FontSequence::insertSorted(const QVector<PlumeFont> &fonts, const Less &less)
{
    if (fonts.isEmpty())
        return;
    const auto byFont = [&less](const PlumeFont *a, const PlumeFont *b) { return less(*a, *b); };
    m_sources.append(fonts);
    QVector<const PlumeFont *> added;
    added.reserve(fonts.size());
    // constLast avoids a detach, which could move the fonts away from the addresses taken here.
    for (const PlumeFont &font : m_sources.constLast())
        added.append(&font);
    std::stable_sort(added.begin(), added.end(), byFont);

    QVector<const PlumeFont *> merged;
    merged.reserve(m_fonts.size() + added.size());
    auto next = m_fonts.cbegin();
    for (const PlumeFont *font : qAsConst(added)) {
        // The added fonts are sorted, so no place lies before the previous one and the search can
        // start at next.
        const auto place = std::upper_bound(next, m_fonts.cend(), font, byFont);
        std::copy(next, place, std::back_inserter(merged));
        merged.append(font);
        next = place;
    }
    std::copy(next, m_fonts.cend(), std::back_inserter(merged));
    m_fonts = std::move(merged);
}
