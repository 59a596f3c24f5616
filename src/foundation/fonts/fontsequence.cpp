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
    if (std::is_sorted(m_fonts.cbegin(), m_fonts.cend(), byFont))
        return;
    std::stable_sort(m_fonts.begin(), m_fonts.end(), byFont);
}
