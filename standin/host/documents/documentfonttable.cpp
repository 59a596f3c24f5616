/*
 * Decides what draws each font family that the text names. An entry whose substituteIndex is its
 * own index is available; a missing font points at the entry that stands in for it. Lookups pass
 * through indexOf(), which resolves a name when it first appears, while resolve() repeats the
 * check for a known one. showWith() then puts the face really drawn in place of the first choice.
 * m_indexes mirrors the positions in m_entries, so both must change together.
 */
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
    // None of the list is installed: the family that Qt really uses for its default font.
    return QFontInfo(QFont()).family();
}

bool looksEastAsian(const QString &family)
{
    // One Han character is enough; a name in kana or Latin letters alone does not count.
    return std::any_of(family.begin(), family.end(), [](QChar c) { return c.script() == QChar::Script_Han; });
}

} // namespace

QString DocumentFontTable::storedName(const QString &family)
{
    // Longer names that differ only after the cut share one entry.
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
    // A face that the document brings wins over a host font of the same name.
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
    // resolve() gets the uncut name, so the installed fonts are searched for the full name
    // although the entry holds the cut one.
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
    // The add-on can write any number through the pointer from entry(), hence the range check. A
    // substitute out of range leaves the family's own name.
    return substitute != index && isValid(substitute) ? m_entries[substitute].name() : family;
}

int DocumentFontTable::resolve(const QString &family)
{
    const int index = append(family);
    const QString name = storedName(family);
    // Forgets what was drawn before, so that the next text in this font counts as its first again.
    m_shown.remove(name);
    m_shownAs.remove(name);
    if (isInstalled(family)) {
        setSubstitute(index, index);
        return index;
    }
    const QString fallback = looksEastAsian(family) ? defaultEastAsianFamily() : defaultFamily();
    m_fallbacks.insert(name, fallback);
    setSubstitute(index, append(fallback));
    return index;
}

QString DocumentFontTable::fallbackFamily(const QString &family)
{
    const QString name = storedName(family);
    const QString substitute = drawnFamily(family);
    const auto shownAs = m_shownAs.constFind(name);
    // A substitute that showWith() recorded may be a face that only the first text names, so other
    // text gets the fallback from resolve(). A substitute set since then differs from the recorded
    // one and is returned as it is.
    return shownAs != m_shownAs.constEnd() && *shownAs == substitute ? m_fallbacks.value(name, substitute)
                                                                     : substitute;
}

void DocumentFontTable::showWith(const QString &family, const QString &drawn)
{
    const int index = indexOf(family);
    const QString name = storedName(family);
    if (!m_entries[index].substituted || m_shown.contains(name))
        return;
    m_shown.insert(name);
    // A substitute that the add-on has set, to picture the pages with another font, stays.
    const QString substitute = drawnFamily(family);
    if (substitute != m_fallbacks.value(name) && substitute != m_shownAs.value(name))
        return;
    // A generic name such as "monospace" is drawn with the face that the system chooses for it. A private
    // font keeps the name under which it was installed.
    standin::FontTable *installed = standin::FontTable::instance();
    const QString face = drawn.simplified();
    const QString shown = installed->isPrivate(face) ? drawn : QFontInfo(installed->face(face)).family();
    const int shownIndex = append(shown);
    // An entry that points at itself would pass for available in isSubstituted().
    if (shownIndex == index)
        return;
    m_shownAs.insert(name, shown);
    m_entries[index].substituteIndex = shownIndex;
}

void DocumentFontTable::substituteVanishedFonts()
{
    for (int index = 0; index < count(); ++index) {
        const QString family = m_entries[index].name();
        // resolve() may append a fallback. The loop reads count() on each pass and so checks that
        // entry too.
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
    // Runs backwards, since remove() moves the later entries down: those have been checked
    // already, and the indexes in `needed` still fit the ones to come. Available fonts stay, used
    // or not.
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
    // The pointer survives appended entries, but not remove().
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
    // Until it is pushed, the entry's index to come equals count(); the entry starts out pointing
    // at itself, as available.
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
        // With entry 2 removed, a substitute 4 becomes 3 and a substitute 1 stays. An entry that
        // pointed at 2 itself would now name its successor, so no font in use may still point at
        // the one removed.
        if (m_entries[i].substituteIndex > index)
            --m_entries[i].substituteIndex;
    }
}
