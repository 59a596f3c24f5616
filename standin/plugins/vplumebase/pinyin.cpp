#include "plugins/vplumebase/pinyin.h"

#include "plugins/vplumebase/counted.h"

#include <QHash>
#include <QStringList>

#include <unicode/translit.h>

#include <memory>

namespace {

bool isHan(QChar character)
{
    return character.script() == QChar::Script_Han;
}

QString transliterate(QChar han)
{
    // Made on first use, because that takes long.
    static const std::unique_ptr<icu::Transliterator> toLatin = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::Transliterator>(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
    }();
    icu::UnicodeString text(char16_t(han.unicode()));
    if (toLatin)
        toLatin->transliterate(text);
    return QString::fromUtf16(text.getBuffer(), text.length());
}

QString spell(QChar character)
{
    static QHash<QChar, QString> syllables;
    if (!isHan(character))
        return character.toLower();
    QString &syllable = syllables[character];
    if (syllable.isEmpty())
        syllable = transliterate(character);
    return syllable;
}

// Each character of the name takes itself or the beginning of its syllable from the text. Gives the position
// behind the last character used, or -1.
int matchFrom(QStringView text, const QString &name, int position)
{
    if (text.isEmpty())
        return position;
    if (position == name.size())
        return -1;
    if (name[position].isSpace())
        return matchFrom(text, name, position + 1);

    const QString syllable = text.front() == name[position] ? QString(name[position]) : spell(name[position]);
    for (int length = syllable.size(); length > 0; --length) {
        const int end =
            text.startsWith(syllable.leftRef(length)) ? matchFrom(text.mid(length), name, position + 1) : -1;
        if (end >= 0)
            return end;
    }
    return -1;
}

class PinyinSearch final : public Counted<IVPlumePinyinSearch>
{
public:
    bool match(const QString &text, const QString &name, Range *range) override
    {
        const std::optional<Range> found = findInName(text, name);
        if (found && range)
            *range = *found;
        return found.has_value();
    }
};

} // namespace

std::optional<IVPlumePinyinSearch::Range> findInName(const QString &text, const QString &name)
{
    using Range = IVPlumePinyinSearch::Range;
    if (text.isEmpty())
        return std::nullopt;
    if (const int start = name.indexOf(text, 0, Qt::CaseInsensitive); start >= 0)
        return Range{start, text.size()};
    if (std::none_of(name.begin(), name.end(), isHan))
        return std::nullopt;

    const QString letters = text.toLower().remove(' ').remove('\'');
    for (int start = 0; start < name.size(); ++start) {
        const int end = name[start].isSpace() ? -1 : matchFrom(letters, name, start);
        if (end > start)
            return Range{start, end - start};
    }
    return std::nullopt;
}

extern "C" HRESULT CreatePlumePinyinSearch(IVPlumePinyinSearch **search)
{
    return handOut<PinyinSearch>(search);
}
