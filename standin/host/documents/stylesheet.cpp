#include "host/documents/stylesheet.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace stylesheet {
namespace {

bool isQuote(QChar c)
{
    return c == '"' || c == '\'';
}

// After the string that opens at i.
int stringEnd(const QString &text, int i)
{
    const QChar quote = text[i];
    for (++i; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
    }
    return text.size();
}

QString withoutComments(const QString &sheet)
{
    QString result;
    result.reserve(sheet.size());
    for (int i = 0; i < sheet.size();) {
        if (isQuote(sheet[i])) {
            const int end = stringEnd(sheet, i);
            result += sheet.midRef(i, end - i);
            i = end;
        } else if (sheet.midRef(i, 2) == QLatin1String("/*")) {
            const int end = sheet.indexOf("*/", i + 2);
            i = end < 0 ? sheet.size() : end + 2;
            result += ' ';
        } else {
            result += sheet[i++];
        }
    }
    return result;
}

// The first of the characters from `from` on that stands outside strings, parentheses and brackets; -1 when
// there is none.
int findOutside(const QString &text, int from, QLatin1String wanted)
{
    int depth = 0;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isQuote(c)) {
            i = stringEnd(text, i) - 1;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            depth = qMax(0, depth - 1);
        } else if (depth == 0 && wanted.contains(c)) {
            return i;
        }
    }
    return -1;
}

QStringList splitOutside(const QString &text, QLatin1String separator)
{
    QStringList parts;
    int start = 0;
    for (int at = findOutside(text, 0, separator); at >= 0; at = findOutside(text, start, separator)) {
        parts << text.mid(start, at - start).trimmed();
        start = at + 1;
    }
    parts << text.mid(start).trimmed();
    parts.removeAll(QString());
    return parts;
}

// Where the block that opens at the brace ends, after its closing brace; -1 when it never closes.
int blockEnd(const QString &text, int openingBrace)
{
    int depth = 0;
    for (int i = openingBrace; i < text.size(); ++i) {
        if (isQuote(text[i]))
            i = stringEnd(text, i) - 1;
        else if (text[i] == '{')
            ++depth;
        else if (text[i] == '}' && --depth == 0)
            return i + 1;
    }
    return -1;
}

// Qt reads a functional pseudo-class only with a name for its argument, as in :lang(en) or :not(p), and no
// escaped character, nesting or namespace.
bool isReadableSelector(const QString &selector)
{
    static const QRegularExpression escape("\\\\[0-9A-Fa-f]");
    static const QRegularExpression function(":[-\\w]+\\(([^)]*)\\)?");
    static const QRegularExpression name("^\\s*-?[A-Za-z_][-\\w]*\\s*$");
    if (selector.contains(escape) || selector.contains('&')
        || findOutside(selector, 0, QLatin1String("|")) >= 0)
        return false;
    for (auto matches = function.globalMatch(selector); matches.hasNext();) {
        if (!name.match(matches.next().captured(1)).hasMatch())
            return false;
    }
    return true;
}

enum class Keyword { None, Family, AnyProperty };

// Words that a font list may hold instead of a font's name. Of the prefixes, ui- starts CSS's own system
// faces and -webkit- a browser's.
Keyword keywordOf(const QString &word)
{
    static const QSet<QString> families = {
        "serif", "sans-serif", "monospace", "cursive",       "fantasy",           "system-ui",
        "math",  "emoji",      "fangsong",  "-apple-system", "blinkmacsystemfont"};
    static const QSet<QString> anyProperty = {"inherit", "initial", "unset", "revert", "revert-layer"};
    const QString name = word.simplified().toLower();
    if (families.contains(name) || name.startsWith("ui-") || name.startsWith("-webkit-"))
        return Keyword::Family;
    return anyProperty.contains(name) ? Keyword::AnyProperty : Keyword::None;
}

// A keyword that any property takes, which Qt would take for a font's name.
bool isPropertyKeyword(QString value)
{
    static const QRegularExpression important("\\s*!\\s*important$",
                                              QRegularExpression::CaseInsensitiveOption);
    return keywordOf(value.remove(important)) == Keyword::AnyProperty;
}

bool isHexDigit(QChar c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isLineBreak(QChar c)
{
    return c == '\n' || c == '\r' || c == '\f';
}

// After the line break at i, where a CR LF counts as one.
int lineBreakEnd(const QString &text, int i)
{
    return text.midRef(i, 2) == QLatin1String("\r\n") ? i + 2 : i + 1;
}

struct HexEscape
{
    char32_t code;
    int end;
};

// The hex escape whose backslash is at i. Of the blanks after its digits, the first belongs to it.
HexEscape hexEscapeAt(const QString &text, int i)
{
    constexpr int kMaxDigits = 6;
    constexpr char32_t kReplacement = 0xfffd;
    int end = i + 1;
    while (end < text.size() && end - i <= kMaxDigits && isHexDigit(text[end]))
        ++end;
    const char32_t code = text.midRef(i + 1, end - i - 1).toUInt(nullptr, 16);
    if (end < text.size() && (text[end] == ' ' || text[end] == '\t' || isLineBreak(text[end])))
        end = lineBreakEnd(text, end);
    const bool isCharacter = code != 0 && code <= 0x10ffff && !QChar::isSurrogate(code);
    return {isCharacter ? code : kReplacement, end};
}

// Appends a decoded character in a form that Qt and its HTML reader take as that character, inside a string
// or outside one; false when none can stand for it there.
bool appendDecoded(QString &text, char32_t code, bool isInString)
{
    const QChar character(code);
    if (QChar::requiresSurrogates(code))
        text += QString::fromUcs4(&code, 1);
    else if (character == '<')
        text += "&lt;";
    else if (character == '&')
        text += "&amp;";
    else if (isLineBreak(character) && isInString)
        return false;
    else if (isLineBreak(character))
        text += ' ';
    else if (character == '\\' || isQuote(character)
             || (!isInString && code < 0x80 && !character.isLetterOrNumber() && character != '-'
                 && character != '_'))
        text += QString('\\') + character;
    else
        text += character;
    return true;
}

// Qt decodes every hex escape before it reads the sheet at all, so that one that stands for a quote or a line
// break ends its string there, and it loses the rest of the sheet; it keeps the blank that belongs to an
// escape, and reads none beyond the first plane. So the escapes of a value are decoded here, into what Qt
// reads as the same characters. Empty when a string holds a line break, which nothing that Qt reads stands
// for, or when a line break is escaped outside a string.
QString withDecodedEscapes(const QString &value)
{
    QString result;
    result.reserve(value.size());
    QChar quote;
    for (int i = 0; i < value.size();) {
        const QChar c = value[i];
        if (c != '\\') {
            if (isQuote(c) && (quote.isNull() || quote == c))
                quote = quote.isNull() ? c : QChar();
            result += c == '<' ? QStringLiteral("&lt;") : QString(c);
            ++i;
        } else if (i + 1 == value.size()) {
            ++i;
        } else if (isLineBreak(value[i + 1])) {
            // Inside a string, an escaped line break goes on with the next line.
            if (quote.isNull())
                return {};
            i = lineBreakEnd(value, i + 1);
        } else if (!isHexDigit(value[i + 1])) {
            if (!appendDecoded(result, value[i + 1].unicode(), !quote.isNull()))
                return {};
            i += 2;
        } else {
            const HexEscape escape = hexEscapeAt(value, i);
            if (!appendDecoded(result, escape.code, !quote.isNull()))
                return {};
            i = escape.end;
        }
    }
    return result;
}

// Qt reads an address with a query, as url(?a&b), only in quotes.
QString withQuotedAddresses(QString value)
{
    static const QRegularExpression bareAddress("\\burl\\(\\s*([^\"'\\s)][^\\s)]*)\\s*\\)",
                                                QRegularExpression::CaseInsensitiveOption);
    return value.replace(bareAddress, "url(\"\\1\")");
}

// The word of the shorthand's value that starts at i: up to a blank or a slash.
int wordEnd(const QString &value, int i)
{
    while (i < value.size() && !value[i].isSpace() && value[i] != '/')
        ++i;
    return i;
}

int blanksEnd(const QString &value, int i)
{
    while (i < value.size() && value[i].isSpace())
        ++i;
    return i;
}

bool isFontSize(const QString &word)
{
    static const QRegularExpression size(
        "^(\\d+\\.?\\d*|\\.\\d+)(%|[a-z]{1,4})$|^(xx?x?-(small|large)|small|medium|large|larger|smaller)$",
        QRegularExpression::CaseInsensitiveOption);
    return size.match(word).hasMatch();
}

// The shorthand's value as Qt reads it. Qt takes the family only from right after the size, and only after
// the styles and weights that it knows, so that a line height, a variant or a stretch loses it. A value
// without a size, as a system font's "menu" is, stays as it is.
QString readableFont(const QString &value)
{
    static const QRegularExpression readByQt("^(normal|italic|oblique|bold|\\d+)$",
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression leftOut(
        "^(small-caps|bolder|lighter|((ultra|extra|semi)-)?(condensed|expanded))$",
        QRegularExpression::CaseInsensitiveOption);
    QStringList styles;
    for (int i = blanksEnd(value, 0); i < value.size();) {
        const int end = wordEnd(value, i);
        const QString word = value.mid(i, end - i);
        if (isFontSize(word)) {
            int familyStart = blanksEnd(value, end);
            if (familyStart < value.size() && value[familyStart] == '/')
                familyStart = blanksEnd(value, wordEnd(value, blanksEnd(value, familyStart + 1)));
            const QString family = value.mid(familyStart);
            return family.isEmpty() ? value : (styles << word << family).join(' ');
        }
        if (readByQt.match(word).hasMatch())
            styles << word;
        else if (!leftOut.match(word).hasMatch())
            return value;
        i = blanksEnd(value, end);
    }
    return value;
}

// The declaration as Qt reads it; empty when it cannot. Qt reads a property only by its name, so neither a
// custom property (--x) nor a hack (*zoom); nor a value with a colon of its own, as an old filter's "progid:"
// has.
QString readableDeclaration(const QString &declaration)
{
    static const QRegularExpression property("^-?[A-Za-z_][-\\w]*$");
    const int colon = declaration.indexOf(':');
    if (colon < 0)
        return {};
    const QString name = declaration.left(colon).trimmed();
    const QString written = declaration.mid(colon + 1).trimmed();
    if (!property.match(name).hasMatch() || findOutside(written, 0, QLatin1String(":")) >= 0)
        return {};
    const QString value = withDecodedEscapes(written);
    const bool isFont = name.compare("font-family", Qt::CaseInsensitive) == 0
                        || name.compare("font", Qt::CaseInsensitive) == 0;
    if (value.isEmpty() || (isFont && isPropertyKeyword(value)))
        return {};
    const bool isShorthand = name.compare("font", Qt::CaseInsensitive) == 0;
    return name + ": " + withQuotedAddresses(isShorthand ? readableFont(value) : value);
}

QString readableRule(const QString &prelude, const QString &block)
{
    if (findOutside(block, 0, QLatin1String("{}")) >= 0)
        return {};
    QStringList selectors = splitOutside(prelude, QLatin1String(","));
    selectors.erase(std::remove_if(selectors.begin(), selectors.end(), std::not_fn(isReadableSelector)),
                    selectors.end());
    QStringList declarations;
    for (const QString &declaration : splitOutside(block, QLatin1String(";"))) {
        if (const QString readable = readableDeclaration(declaration); !readable.isEmpty())
            declarations << readable;
    }
    if (selectors.isEmpty() || declarations.isEmpty())
        return {};
    return selectors.join(", ") + " { " + declarations.join("; ") + " }\n";
}

QString readableRules(const QString &text)
{
    static const QRegularExpression filler("\\G(\\s|;|\\}|<!--|-->)+");
    static const QRegularExpression atKeyword("\\G@([-\\w]*)");
    QString result;
    for (int i = 0; i < text.size();) {
        if (const QRegularExpressionMatch skipped = filler.match(text, i); skipped.hasMatch()) {
            i = skipped.capturedEnd();
            continue;
        }
        const int stop = findOutside(text, i, QLatin1String(";{"));
        if (stop < 0)
            break;
        const QRegularExpressionMatch at = atKeyword.match(text, i);
        if (text[stop] == ';') {
            // Either an at-rule without a block, such as @import or @namespace, or a rule that has lost its
            // braces: Qt takes neither.
            i = stop + 1;
            continue;
        }
        const int end = blockEnd(text, stop);
        if (end < 0)
            break;
        const QString prelude = text.mid(i, stop - i);
        const QString inside = text.mid(stop + 1, end - stop - 2);
        // Of the at-rules, Qt applies none to a document, and loses the rules after some.
        if (!at.hasMatch())
            result += readableRule(prelude, inside);
        else if (at.captured(1).compare("media", Qt::CaseInsensitive) == 0
                 && isForScreen(prelude.mid(at.capturedLength())))
            result += readableRules(inside);
        i = end;
    }
    return result;
}

} // namespace

bool isFamilyKeyword(const QString &family)
{
    return keywordOf(family) != Keyword::None;
}

bool isForScreen(const QString &queries)
{
    static const QRegularExpression forScreen("^(only\\s+)?(screen|all)$",
                                              QRegularExpression::CaseInsensitiveOption);
    if (queries.trimmed().isEmpty())
        return true;
    const QStringList list = queries.split(',');
    return std::any_of(list.begin(), list.end(),
                       [](const QString &query) { return forScreen.match(query.simplified()).hasMatch(); });
}

QString readable(const QString &sheet)
{
    return readableRules(withoutComments(sheet));
}

} // namespace stylesheet
