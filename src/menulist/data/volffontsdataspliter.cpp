#include "menulist/data/volffontsdataspliter.h"

#include "foundation/fonts/fontjson.h"

#include <algorithm>

VOlfFontsDataSpliter::VOlfFontsDataSpliter(const QList<PlumeFont> &fonts)
{
    for (const PlumeFont &font : fonts) {
        if (font.isInstalled)
            continue;
        (font.type == PlumeFont::Free ? m_free : m_others).append(font);
        m_all.append(font);
    }
}

VOlfFontsDataSpliter::Shares VOlfFontsDataSpliter::sharesOfView(int viewSize) const
{
    if (viewSize < 1)
        return {0, 0};
    const int others = std::min(m_others.size(), m_free.isEmpty() ? viewSize : viewSize - 1);
    return {others, std::min(m_free.size(), viewSize - others)};
}

QList<PlumeFont> VOlfFontsDataSpliter::viewFonts(int viewSize) const
{
    const Shares shares = sharesOfView(viewSize);
    return m_others.mid(0, shares.others) + m_free.mid(0, shares.free);
}

void VOlfFontsDataSpliter::rotate(int viewSize)
{
    const Shares shares = sharesOfView(viewSize);
    m_others = m_others.mid(shares.others) + m_others.mid(0, shares.others);
    m_free = m_free.mid(shares.free) + m_free.mid(0, shares.free);
}

void VOlfFontsDataSpliter::removeFont(const PlumeFont &font)
{
    for (QList<PlumeFont> *fonts : {&m_others, &m_free, &m_all}) {
        const auto kept = removeFontsByName(fonts->begin(), fonts->end(), font);
        fonts->erase(kept, fonts->end());
    }
}
