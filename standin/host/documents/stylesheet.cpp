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

// Qt reads a property only by its name, so neither a custom property (--x) nor a hack (*zoom); nor a value
// with a colon of its own, as an old filter's "progid:" has, nor an escaped character that is nothing or
// beyond the first plane, nor a string that goes on over a line.
bool isReadableDeclaration(const QString &declaration)
{
    static const QRegularExpression property("^-?[A-Za-z_][-\\w]*$");
    static const QRegularExpression escape("\\\\([0-9A-Fa-f]{5}|0+(?![0-9A-Fa-f])|\\r|\\n)");
    const int colon = declaration.indexOf(':');
    if (colon < 0)
        return false;
    const QString name = declaration.left(colon).trimmed().toLower();
    const QString value = declaration.mid(colon + 1).trimmed();
    if (!property.match(name).hasMatch() || value.isEmpty() || findOutside(value, 0, QLatin1String(":")) >= 0
        || value.contains(escape))
        return false;
    return !((name == "font-family" || name == "font") && isPropertyKeyword(value));
}

// Qt reads an address with a query, as url(?a&b), only in quotes.
QString withQuotedAddresses(QString declaration)
{
    static const QRegularExpression bareAddress("\\burl\\(\\s*([^\"'\\s)][^\\s)]*)\\s*\\)",
                                                QRegularExpression::CaseInsensitiveOption);
    return declaration.replace(bareAddress, "url(\"\\1\")");
}

QString readableRule(const QString &prelude, const QString &block)
{
    if (findOutside(block, 0, QLatin1String("{}")) >= 0)
        return {};
    QStringList selectors = splitOutside(prelude, QLatin1String(","));
    QStringList declarations = splitOutside(block, QLatin1String(";"));
    selectors.erase(std::remove_if(selectors.begin(), selectors.end(), std::not_fn(isReadableSelector)),
                    selectors.end());
    declarations.erase(
        std::remove_if(declarations.begin(), declarations.end(), std::not_fn(isReadableDeclaration)),
        declarations.end());
    if (selectors.isEmpty() || declarations.isEmpty())
        return {};
    std::transform(declarations.begin(), declarations.end(), declarations.begin(), withQuotedAddresses);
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
