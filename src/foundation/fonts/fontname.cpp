/*
 * Checks names and ids before they go into file names, and compares family names; each function
 * stands alone and keeps no state.
 */
#include "foundation/fonts/fontname.h"

#include "foundation/host/vplumejsapi/volfontapplyhelper.h"

#include <algorithm>

bool isSafeFontName(const QString &name)
{
    const auto isForbidden = [](QChar c) {
        return c == '/' || c == '\\' || c.category() == QChar::Other_Control;
    };
    // Only the whole name ".." is refused; dots within a name, as in "a..b", are harmless without
    // a separator.
    return !name.isEmpty() && name != ".." && std::none_of(name.begin(), name.end(), isForbidden);
}

bool isDecimalFontId(const QString &id)
{
    // Compares with '0' to '9' because QChar::isDigit would also accept the digits of other
    // scripts.
    return !id.isEmpty() && std::all_of(id.begin(), id.end(), [](QChar c) { return c >= '0' && c <= '9'; });
}

bool isFixedFontId(const QString &id)
{
    return id == QLatin1String("19272267674");
}

bool isSameFamily(const QString &a, const QString &b)
{
    // " Noto  Sans" matches "noto sans", but "NotoSans" does not, since a blank is reduced and not
    // removed. The plain comparison first spares the common case two temporary strings.
    return a == b || a.simplified().compare(b.simplified(), Qt::CaseInsensitive) == 0;
}

QString fontNameOfFile(const QString &path)
{
    return VOlFontApplyHelper::getFontNameByPath(path);
}

QString ttfSuffix()
{
    return QStringLiteral(".ttf");
}
