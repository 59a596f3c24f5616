#include "host/documents/stylesheet.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>

namespace stylesheet {
namespace {

bool isQuote(QChar c)
{
    return c == '"' || c == '\'';
}

// The loops that look at every character of a sheet, which may be megabytes long, read its code units
// directly.

// After the string that opens at i.
int stringEnd(QStringView text, int i)
{
    const char16_t *codes = text.utf16();
    const int size = int(text.size());
    const char16_t quote = codes[i];
    for (++i; i < size; ++i) {
        if (codes[i] == '\\')
            ++i;
        else if (codes[i] == quote)
            return i + 1;
    }
    return size;
}

QString withoutComments(const QString &sheet)
{
    QString result;
    result.reserve(sheet.size());
    const char16_t *codes = QStringView(sheet).utf16();
    int copied = 0;
    for (int i = 0; i < sheet.size();) {
        if (isQuote(codes[i])) {
            i = stringEnd(sheet, i);
        } else if (codes[i] == '/' && i + 1 < sheet.size() && codes[i + 1] == '*') {
            const int end = sheet.indexOf("*/", i + 2);
            result += sheet.midRef(copied, i - copied);
            result += ' ';
            i = copied = end < 0 ? sheet.size() : end + 2;
        } else {
            ++i;
        }
    }
    return result + sheet.midRef(copied);
}

// The first of the one or two characters from `from` on that stands outside strings, parentheses and
// brackets; -1 when there is none.
int findOutside(QStringView text, int from, const char *wanted)
{
    const char16_t *codes = text.utf16();
    const int size = int(text.size());
    const char16_t first = char16_t(wanted[0]);
    const char16_t second = first ? char16_t(wanted[1]) : 0;
    int depth = 0;
    for (int i = from; i < size; ++i) {
        const char16_t c = codes[i];
        if (isQuote(c)) {
            i = stringEnd(text, i) - 1;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            depth = depth > 0 ? depth - 1 : 0;
        } else if (depth == 0 && (c == first || (c == second && second != 0))) {
            return i;
        }
    }
    return -1;
}

// The parts between the separators that stand outside strings and parentheses, trimmed, without the empty
// ones.
QVarLengthArray<QStringView, 8> partsOutside(QStringView text, const char *separator)
{
    QVarLengthArray<QStringView, 8> parts;
    for (int start = 0; start <= text.size();) {
        int end = findOutside(text, start, separator);
        if (end < 0)
            end = int(text.size());
        if (const QStringView part = text.mid(start, end - start).trimmed(); !part.isEmpty())
            parts.append(part);
        start = end + 1;
    }
    return parts;
}

struct Block
{
    // After the closing brace; -1 when the block never closes.
    int end;
    // Whether it holds a block of its own.
    bool isNested;
};

Block blockAt(QStringView text, int openingBrace)
{
    const char16_t *codes = text.utf16();
    const int size = int(text.size());
    int depth = 0;
    bool isNested = false;
    for (int i = openingBrace; i < size; ++i) {
        const char16_t c = codes[i];
        if (isQuote(c)) {
            i = stringEnd(text, i) - 1;
        } else if (c == '{') {
            isNested = isNested || depth > 0;
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return {i + 1, isNested};
        }
    }
    return {-1, isNested};
}

// Qt reads a functional pseudo-class only with a name for its argument, as in :lang(en) or :not(p), and no
// escaped character, nesting or namespace.
bool isReadableSelector(QStringView selector)
{
    static const QRegularExpression escape("\\\\[0-9A-Fa-f]");
    static const QRegularExpression function(":[-\\w]+\\(([^)]*)\\)?");
    static const QRegularExpression name("^\\s*-?[A-Za-z_][-\\w]*\\s*$");
    if (selector.contains('&') || (selector.contains('|') && findOutside(selector, 0, "|") >= 0))
        return false;
    if (!selector.contains('\\') && !selector.contains('('))
        return true;
    const QString text = selector.toString();
    if (text.contains(escape))
        return false;
    for (auto matches = function.globalMatch(text); matches.hasNext();) {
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
    if (!value.contains('\\') && !value.contains('<'))
        return value;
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
    if (!value.contains("url(", Qt::CaseInsensitive))
        return value;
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

// Where the family starts, after the size that ends at i and the line height that may follow it.
int familyStart(const QString &value, int i)
{
    i = blanksEnd(value, i);
    if (i < value.size() && value[i] == '/')
        i = blanksEnd(value, wordEnd(value, blanksEnd(value, i + 1)));
    return i;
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
            const QString family = value.mid(familyStart(value, end));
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

bool isPropertyName(QStringView name)
{
    const char16_t *codes = name.utf16();
    const int size = int(name.size());
    const int start = size > 0 && codes[0] == '-' ? 1 : 0;
    for (int i = start; i < size; ++i) {
        const char16_t c = codes[i];
        const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        if (!isLetter && (i == start || !((c >= '0' && c <= '9') || c == '-')))
            return false;
    }
    return size > start;
}

// Appends the declaration as Qt reads it, after `separator`, unless Qt cannot read it. Qt reads a
// property only by its name, so neither a custom property (--x) nor a hack (*zoom); nor a value with a colon
// of its own, as an old filter's "progid:" has.
void appendReadableDeclaration(QStringView declaration, QLatin1String separator, QString &text)
{
    const int colon = int(declaration.indexOf(':'));
    if (colon < 0)
        return;
    const QStringView name = declaration.left(colon).trimmed();
    const QStringView written = declaration.mid(colon + 1).trimmed();
    if (!isPropertyName(name) || written.isEmpty() || findOutside(written, 0, ":") >= 0)
        return;
    const bool isShorthand = name.compare(QLatin1String("font"), Qt::CaseInsensitive) == 0;
    const bool isFont = isShorthand || name.compare(QLatin1String("font-family"), Qt::CaseInsensitive) == 0;
    const bool isAsWritten = !isFont && !written.contains('\\') && !written.contains('<')
                             && !written.contains(QLatin1String("url("), Qt::CaseInsensitive);
    if (isAsWritten) {
        text.append(separator).append(name).append(QLatin1String(": ")).append(written);
        return;
    }
    const QString value = withDecodedEscapes(written.toString());
    if (value.isEmpty() || (isFont && isPropertyKeyword(value)))
        return;
    text.append(separator).append(name).append(QLatin1String(": "));
    text += withQuotedAddresses(isShorthand ? readableFont(value) : value);
}

bool isNameCharacter(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
           || c >= 0x80;
}

bool isCombinator(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '>' || c == '+' || c == '~';
}

// After the name that starts at i.
int nameEnd(QStringView text, int i)
{
    const char16_t *codes = text.utf16();
    const int size = int(text.size());
    while (i < size && isNameCharacter(codes[i]))
        ++i;
    return i;
}

bool hasName(const QSet<QString> &names, QStringView name)
{
    return names.contains(name.toString().toLower());
}

// Whether each class, id and type that the selector asks for, outside a pseudo-class's argument, is one of
// the document's. A name with an escape in it counts as present.
bool canMatch(QStringView selector, const DocumentNames &names)
{
    const char16_t *codes = selector.utf16();
    const int size = int(selector.size());
    int depth = 0;
    for (int i = 0; i < size; ++i) {
        const char16_t c = codes[i];
        if (isQuote(c)) {
            i = stringEnd(selector, i) - 1;
        } else if (c == '(' || c == '[') {
            ++depth;
        } else if (c == ')' || c == ']') {
            depth = qMax(0, depth - 1);
        } else if (depth > 0) {
            continue;
        } else if (c == '.' || c == '#') {
            const int end = nameEnd(selector, i + 1);
            if (end > i + 1 && !hasName(names.classesAndIds, selector.mid(i + 1, end - i - 1)))
                return false;
            i = end - 1;
        } else if (isNameCharacter(c) && c != '-' && (c < '0' || c > '9')
                   && (i == 0 || isCombinator(codes[i - 1]))) {
            // A type selector, since it starts a compound one.
            const int end = nameEnd(selector, i + 1);
            const bool isEscaped = end < size && codes[end] == '\\';
            if (!isEscaped && !hasName(names.elements, selector.mid(i, end - i)))
                return false;
            i = end - 1;
        }
    }
    return true;
}

// Qt ranks rules of equal specificity by their place, and lets one that comes a few hundred rules later
// win over one of a higher specificity, so a rule that is left out for the document keeps its place with one
// that holds nothing.
const QLatin1String kRuleLeftOut("_ {}\n");

// Appends the selectors of the group that Qt reads and that can match an element of the document, given its
// names. Whether it left out any that Qt reads goes to `isAnyLeftOut`.
void appendReadableSelectors(QStringView prelude, const DocumentNames *names, QString &text,
                             bool *isAnyLeftOut)
{
    const int start = text.size();
    for (const QStringView selector : partsOutside(prelude, ",")) {
        if (!isReadableSelector(selector))
            continue;
        if (names && !canMatch(selector, *names))
            *isAnyLeftOut = true;
        else
            text.append(text.size() == start ? QLatin1String() : QLatin1String(", ")).append(selector);
    }
}

// Appends the rule with what Qt reads of it, unless that leaves it without a selector or a declaration. With
// the names of the document's elements, it leaves out what can match no element.
void appendReadableRule(QStringView prelude, QStringView block, const DocumentNames *names, QString &text)
{
    const int start = text.size();
    bool isAnyLeftOut = false;
    appendReadableSelectors(prelude, names, text, &isAnyLeftOut);
    if (text.size() == start && !isAnyLeftOut)
        return;
    const int declarationsStart = text.size();
    const bool isLeftOut = start == declarationsStart;
    for (const QStringView declaration : partsOutside(block, ";")) {
        appendReadableDeclaration(declaration, QLatin1String(text.size() == declarationsStart ? " { " : "; "),
                                  text);
        // Of a rule left out, only whether Qt would read it counts.
        if (isLeftOut && text.size() > declarationsStart)
            break;
    }
    const bool hasDeclarations = text.size() > declarationsStart;
    if (!hasDeclarations || isLeftOut)
        text.truncate(start);
    if (hasDeclarations)
        text += isLeftOut ? kRuleLeftOut : QLatin1String(" }\n");
}

// After the blanks, semicolons, stray closing braces and HTML comment marks from i on.
int fillerEnd(QStringView text, int i)
{
    const char16_t *codes = text.utf16();
    const int size = int(text.size());
    while (i < size) {
        const char16_t c = codes[i];
        if (c == ' ' || c == '\n' || c == ';' || c == '}' || QChar(c).isSpace())
            ++i;
        else if (c == '<' && text.mid(i, 4) == QLatin1String("<!--"))
            i += 4;
        else if (c == '-' && text.mid(i, 3) == QLatin1String("-->"))
            i += 3;
        else
            break;
    }
    return i;
}

// The name of the at-rule whose @ is at i.
QStringView atKeyword(QStringView text, int i)
{
    int end = i + 1;
    while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == '-' || text[end] == '_'))
        ++end;
    return text.mid(i + 1, end - i - 1);
}

// Sheets nest @media rules a level or two deep. Each level is scanned again to find where it ends, so a limit
// keeps a sheet that nests them thousands deep from taking a time that grows with its square, and from
// exhausting the stack; the rules nested deeper are left out.
constexpr int kMaxMediaDepth = 32;

// Calls visit(name, prelude, block) for each rule of the sheet that holds on a screen, where the name is that
// of an at-rule, empty for any other rule, and a rule with a block inside is left out. The rules of the
// screen's @media rules count as the sheet's own.
//
// Every step starts where the one before ended, and none looks further than its own rule, so that a sheet is
// read in a time that grows with its size alone.
template <typename Visit>
void forEachScreenRule(QStringView text, const Visit &visit, int mediaDepth = 0)
{
    for (int i = fillerEnd(text, 0); i < text.size(); i = fillerEnd(text, i)) {
        const int stop = findOutside(text, i, ";{");
        if (stop < 0)
            break;
        if (text[stop] == ';') {
            // Either an at-rule without a block, such as @import or @namespace, or a rule that has lost its
            // braces: Qt takes neither.
            i = stop + 1;
            continue;
        }
        const Block block = blockAt(text, stop);
        if (block.end < 0)
            break;
        const QStringView prelude = text.mid(i, stop - i);
        const QStringView inside = text.mid(stop + 1, block.end - stop - 2);
        const QStringView name = text[i] == '@' ? atKeyword(text, i) : QStringView();
        if (name.compare(QLatin1String("media"), Qt::CaseInsensitive) == 0) {
            if (mediaDepth < kMaxMediaDepth && isForScreen(prelude.mid(name.size() + 1).toString()))
                forEachScreenRule(inside, visit, mediaDepth + 1);
        } else if (!block.isNested) {
            visit(name, prelude, inside);
        }
        i = block.end;
    }
}

// A family's name or an address as the sheet writes it, without its quotes and escapes.
QString plainText(QStringView written)
{
    QString text;
    const bool isQuoted = written.size() >= 2 && isQuote(written[0]) && written.back() == written[0];
    const QString inner = (isQuoted ? written.mid(1, written.size() - 2) : written).toString();
    for (int i = 0; i < inner.size();) {
        if (inner[i] != '\\' || i + 1 == inner.size()) {
            text += inner[i++];
        } else if (!isHexDigit(inner[i + 1])) {
            text += inner[i + 1];
            i += 2;
        } else {
            const HexEscape escape = hexEscapeAt(inner, i);
            text += QString::fromUcs4(&escape.code, 1);
            i = escape.end;
        }
    }
    return isQuoted ? text : text.simplified();
}

// The addresses of the files of a face's src, of the formats that Qt draws.
QStringList faceSources(QStringView src)
{
    static const QRegularExpression source(
        "^url\\(\\s*(\"[^\"]*\"|'[^']*'|[^)]*?)\\s*\\)\\s*(format\\(\\s*(.*)\\))?",
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression drawnFormat("^[\"']?(truetype|opentype|woff2?|collection)",
                                                QRegularExpression::CaseInsensitiveOption);
    QStringList sources;
    for (const QStringView item : partsOutside(src, ",")) {
        const QRegularExpressionMatch match = source.match(item.toString());
        if (match.hasMatch()
            && (match.capturedStart(2) < 0 || drawnFormat.match(match.captured(3)).hasMatch()))
            sources << plainText(match.capturedRef(1));
    }
    return sources;
}

void addFontFace(QStringView block, QVector<FontFace> &faces)
{
    FontFace face = {{}, {}, true};
    for (const QStringView declaration : partsOutside(block, ";")) {
        const int colon = int(declaration.indexOf(':'));
        const QStringView name = declaration.left(qMax(colon, 0)).trimmed();
        const QStringView value = declaration.mid(colon + 1).trimmed();
        if (name.compare(QLatin1String("font-family"), Qt::CaseInsensitive) == 0)
            face.family = plainText(value);
        else if (name.compare(QLatin1String("src"), Qt::CaseInsensitive) == 0)
            face.sources = faceSources(value);
        else if (name.compare(QLatin1String("font-weight"), Qt::CaseInsensitive) == 0
                 || name.compare(QLatin1String("font-style"), Qt::CaseInsensitive) == 0)
            face.isRegular = face.isRegular
                             && (value.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0
                                 || value == QLatin1String("400"));
    }
    if (!face.family.isEmpty() && !face.sources.isEmpty())
        faces << face;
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

QString readable(const QString &sheet, const DocumentNames *names)
{
    QString result;
    result.reserve(sheet.size());
    // Of the at-rules, Qt applies none to a document, and loses the rules after some.
    forEachScreenRule(withoutComments(sheet),
                      [&](QStringView atRule, QStringView prelude, QStringView block) {
                          if (atRule.isNull())
                              appendReadableRule(prelude, block, names, result);
                      });
    return result;
}

QVector<FontFace> fontFaces(const QString &sheet)
{
    QVector<FontFace> faces;
    if (!sheet.contains(QLatin1String("@font-face"), Qt::CaseInsensitive))
        return faces;
    forEachScreenRule(withoutComments(sheet), [&](QStringView atRule, QStringView, QStringView block) {
        if (atRule.compare(QLatin1String("font-face"), Qt::CaseInsensitive) == 0)
            addFontFace(block, faces);
    });
    return faces;
}

} // namespace stylesheet
