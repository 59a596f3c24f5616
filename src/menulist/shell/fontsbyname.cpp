#include "menulist/shell/fontsbyname.h"

#include <algorithm>

namespace {

bool nameLess(const PlumeFont &a, const PlumeFont &b)
{
    return a.name < b.name;
}

} // namespace

FontsByName::FontsByName(QList<PlumeFont> fonts)
{
    // The records are moved, not copied: ten thousand copies and as many releases of the list's own.
    m_fonts.reserve(fonts.size());
    for (PlumeFont &font : fonts)
        m_fonts.append(std::move(font));
    fonts.clear();
    // The host lists the system's fonts in order and the installed cloud fonts after them, so only the
    // part after the ordered start is sorted, and then merged with it; the outcome is the same as a stable
    // sort of the whole.
    const auto sortedEnd = std::is_sorted_until(m_fonts.begin(), m_fonts.end(), nameLess);
    if (sortedEnd != m_fonts.end()) {
        std::stable_sort(sortedEnd, m_fonts.end(), nameLess);
        std::inplace_merge(m_fonts.begin(), sortedEnd, m_fonts.end(), nameLess);
    }
    int kept = 0;
    for (int index = 0; index < m_fonts.size(); ++index) {
        const bool laterHasTheName =
            index + 1 < m_fonts.size() && m_fonts.at(index + 1).name == m_fonts.at(index).name;
        if (laterHasTheName)
            continue;
        if (kept != index)
            m_fonts[kept] = std::move(m_fonts[index]);
        ++kept;
    }
    m_fonts.resize(kept);
}

int FontsByName::placeOf(const QString &name) const
{
    const auto place =
        std::lower_bound(m_fonts.cbegin(), m_fonts.cend(), name,
                         [](const PlumeFont &font, const QString &key) { return font.name < key; });
    return int(place - m_fonts.cbegin());
}

const PlumeFont *FontsByName::find(const QString &name) const
{
    const int place = placeOf(name);
    return place < m_fonts.size() && m_fonts.at(place).name == name ? &m_fonts.at(place) : nullptr;
}

PlumeFont FontsByName::value(const QString &name) const
{
    const PlumeFont *font = find(name);
    return font ? *font : PlumeFont();
}

void FontsByName::insert(const PlumeFont &font)
{
    const int place = placeOf(font.name);
    if (place < m_fonts.size() && m_fonts.at(place).name == font.name)
        m_fonts[place] = font;
    else
        m_fonts.insert(place, font);
}

int FontsByName::countBeginningWithin(QChar first, QChar last) const
{
    const int end = last == QChar(0xFFFF) ? m_fonts.size() : placeOf(QString(QChar(last.unicode() + 1)));
    return end - placeOf(QString(first));
}

bool FontsByName::remove(const QString &name)
{
    if (!find(name))
        return false;
    m_fonts.remove(placeOf(name));
    return true;
}
