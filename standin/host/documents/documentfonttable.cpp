#include "host/documents/documentfonttable.h"

#include "host/documents/stylesheet.h"
#include "host/nuo/fonttable.h"

#include <QFontInfo>
#include <QSet>

namespace {

// Family names match as in CSS and fontconfig: in any letter case, and without the blanks that CSS drops.
bool isHostFont(const QString &family)
{
    return stylesheet::isFamilyKeyword(family)
           || standin::FontTable::instance()->contains(family.simplified());
}

QString firstInstalled(std::initializer_list<const char *> families)
{
    for (const char *family : families) {
        if (isHostFont(family))
            return family;
    }
    return QFontInfo(QFont()).family();
}

bool looksEastAsian(const QString &family)
{
    return std::any_of(family.begin(), family.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

} // namespace

QString DocumentFontTable::storedName(const QString &family)
{
    return family.left(FontTableEntry::kNameCapacity - 1);
}

QString DocumentFontTable::defaultFamily()
{
    return firstInstalled({"Liberation Sans", "DejaVu Sans"});
}

QString DocumentFontTable::defaultEastAsianFamily()
{
    return firstInstalled({"WenQuanYi Micro Hei", "Noto Sans CJK SC", "Liberation Sans", "DejaVu Sans"});
}

void DocumentFontTable::bringFaces(const QMap<QString, QStringList> &files)
{
    m_pageFaces = std::make_unique<PageFaces>(files);
}

QFont DocumentFontTable::face(const QString &family) const
{
    return m_pageFaces->contains(family) ? m_pageFaces->face(family)
                                         : standin::FontTable::instance()->face(family);
}

bool DocumentFontTable::isInstalled(const QString &family) const
{
    return m_pageFaces->contains(family) || isHostFont(family);
}

int DocumentFontTable::indexOf(const QString &family)
{
    const int index = m_indexes.value(storedName(family), -1);
    return index >= 0 ? index : resolve(family);
}

bool DocumentFontTable::isSubstituted(const QString &family)
{
    const int index = indexOf(family);
    return m_entries[index].substituteIndex != index;
}

QString DocumentFontTable::drawnFamily(const QString &family)
{
    const int index = indexOf(family);
    const int substitute = m_entries[index].substituteIndex;
    return substitute != index && isValid(substitute) ? m_entries[substitute].name() : family;
}

int DocumentFontTable::resolve(const QString &family)
{
    const int index = append(family);
    if (isInstalled(family))
        setSubstitute(index, index);
    else
        setSubstitute(index, append(looksEastAsian(family) ? defaultEastAsianFamily() : defaultFamily()));
    return index;
}

void DocumentFontTable::substituteVanishedFonts()
{
    for (int index = 0; index < count(); ++index) {
        const QString family = m_entries[index].name();
        if (!m_entries[index].substituted && !isInstalled(family))
            resolve(family);
    }
}

void DocumentFontTable::follow(const QStringList &usedFamilies)
{
    QSet<int> needed;
    for (const QString &family : usedFamilies) {
        const int index = indexOf(family);
        needed << index << int(m_entries[index].substituteIndex);
    }
    for (int index = count() - 1; index >= 0; --index) {
        if (m_entries[index].substituted && !needed.contains(index))
            remove(index);
    }
}

HRESULT DocumentFontTable::registerFont(const FontTableEntry &font, int *index)
{
    if (font.name().isEmpty())
        return E_INVALIDARG;
    *index = resolve(font.name());
    return S_OK;
}

HRESULT DocumentFontTable::copyEntry(int index, FontTableEntry *entry) const
{
    if (!isValid(index))
        return E_INVALIDARG;
    *entry = m_entries[index];
    return S_OK;
}

FontTableEntry *DocumentFontTable::entry(int index)
{
    return isValid(index) ? &m_entries[index] : nullptr;
}

HRESULT DocumentFontTable::setSubstitute(int index, int substituteIndex)
{
    if (!isValid(index) || !isValid(substituteIndex))
        return E_INVALIDARG;
    m_entries[index].substituteIndex = substituteIndex;
    m_entries[index].substituted = substituteIndex != index;
    return S_OK;
}

bool DocumentFontTable::canUseFont(const QString &name) const
{
    return isInstalled(name);
}

int DocumentFontTable::append(const QString &family)
{
    const QString name = storedName(family);
    if (const auto known = m_indexes.constFind(name); known != m_indexes.constEnd())
        return *known;

    FontTableEntry entry = {};
    entry.setName(name);
    entry.substituteIndex = count();
    m_indexes.insert(name, count());
    m_entries.push_back(entry);
    return count() - 1;
}

void DocumentFontTable::remove(int index)
{
    m_entries.erase(m_entries.begin() + index);
    m_indexes.clear();
    for (int i = 0; i < count(); ++i) {
        m_indexes.insert(m_entries[i].name(), i);
        if (m_entries[i].substituteIndex > index)
            --m_entries[i].substituteIndex;
    }
}
