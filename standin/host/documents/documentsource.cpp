/*
 * Turns HTML into the parts of a document and back again. read() collects the font faces of the
 * style sheets and sets the linked sheets into the HTML; parse() then makes the sheets readable
 * for Qt and picks out meta values, slides and shapes with regular expressions. toHtml() writes
 * the attributes that readShapes() and readSlides() look for, so a change on one side needs its
 * match on the other. Files that a document names are found through localPath() alone.
 */
#include "host/documents/documentsource.h"

#include "host/documents/stylesheet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace {

constexpr QRectF kDefaultShapeRect(60, 60, 300, 90);
// Far more than a page's sheet.
constexpr qint64 kMaxSheetBytes = 4 << 20;

// Captures the attributes and the content.
QRegularExpression elementPattern(const char *tag)
{
    // The content ends at the first closing tag, so an element inside another of the same type is
    // not told apart. The attributes end at the first closing angle bracket, even one within
    // quotes.
    return QRegularExpression(QString("<%1\\b([^>]*)>(.*?)</%1>").arg(tag),
                              QRegularExpression::DotMatchesEverythingOption
                                  | QRegularExpression::CaseInsensitiveOption);
}

QString attribute(const QString &attributes, const char *name)
{
    // The name must follow a blank or the start, so that "name" is not found inside "data-name".
    // The value may stand in double quotes, in single quotes or bare.
    const QRegularExpression pattern(
        QString("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(attributes);
    // At most one of the three captures takes part in a match; the others are empty.
    QString value = match.captured(1) + match.captured(2) + match.captured(3);
    // The ampersand comes last, or an escaped entity would be decoded twice: &amp;lt; has to come
    // back as &lt; and no further.
    return value.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

QRectF parseRect(const QString &text)
{
    const QStringList numbers = text.split(' ', Qt::SkipEmptyParts);
    if (numbers.size() != 4)
        return kDefaultShapeRect;
    // toInt() gives 0 for anything but a whole number. A width or height that cannot be read, is 0
    // or is negative therefore leads to the default, while an unreadable x or y becomes 0.
    const QRectF rect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
    return rect.isValid() ? rect : kDefaultShapeRect;
}

// Shapes outside a slide name their page themselves.
void readShapes(const QString &html, std::optional<int> slide, QVector<DocumentSource::Shape> &shapes)
{
    for (auto matches = elementPattern("aside").globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString attributes = match.captured(1);
        DocumentSource::Shape shape;
        // Numbered through the whole document, not for each slide.
        shape.name = QString("Text Box %1").arg(shapes.size() + 1);
        // Pages are written from 1 and kept from 0: "3" becomes 2, and a missing or unreadable
        // number becomes 0. Inside a slide the attribute is ignored.
        shape.page = slide.value_or(qMax(1, attribute(attributes, "data-page").toInt()) - 1);
        shape.rect = parseRect(attribute(attributes, "data-rect"));
        shape.fill = QColor(attribute(attributes, "data-fill"));
        shape.border = QColor(attribute(attributes, "data-border"));
        shape.description = attribute(attributes, "data-description");
        shape.bullets = attribute(attributes, "data-bullets");
        shape.html = match.captured(2);
        shapes << shape;
    }
}

void readSlides(const QString &html, DocumentSource &source)
{
    for (auto matches = elementPattern("section").globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        // The slide's colour is added only afterwards, so the size is still the index of this
        // slide.
        readShapes(match.captured(2), source.slideColors.size(), source.shapes);
        source.slideColors << QColor(attribute(match.captured(1), "data-fill"));
    }
    // Any other HTML becomes the text of a single slide.
    if (source.slideColors.isEmpty()) {
        source.slideColors << QColor();
        // In points on a slide of 720 by 405, this leaves 40 free at both sides and 30 above and
        // below.
        source.shapes << DocumentSource::Shape{"Text Box 1", 0, QRectF(40, 30, 640, 345), {}, html};
    }
}

QString optionalAttribute(const char *name, const QString &value)
{
    // Escaping the angle brackets also keeps the tag in one piece for elementPattern(), which ends
    // it at the first closing one.
    return value.isEmpty() ? QString() : QString(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
}

QString colorAttribute(const char *name, const QColor &color)
{
    return optionalAttribute(name, color.isValid() ? color.name() : QString());
}

QString shapeHtml(const DocumentSource::Shape &shape)
{
    // Rounded to whole points, since parseRect() would read 60.5 as 0.
    const QRect rect(shape.rect.topLeft().toPoint(), shape.rect.size().toSize());
    const QString place = QString::asprintf("data-page=\"%d\" data-rect=\"%d %d %d %d\"", shape.page + 1,
                                            rect.x(), rect.y(), rect.width(), rect.height());
    return "<aside " + place + colorAttribute("data-fill", shape.fill)
           + colorAttribute("data-border", shape.border)
           + optionalAttribute("data-description", shape.description)
           + optionalAttribute("data-bullets", shape.bullets) + '>' + shape.html + "</aside>";
}

QString blankSheet()
{
    constexpr int kColumns = 8;
    constexpr int kRows = 20;
    // The widths add up to 4 + 8 * 12 = 100 percent. Each row closes the one before it, and the
    // last is closed at the end.
    QString html = "<table width=\"100%\"><tr><th width=\"4%\"></th>";
    for (int column = 0; column < kColumns; ++column)
        html += QString("<th width=\"12%\">%1</th>").arg(QChar('A' + column));
    for (int row = 1; row <= kRows; ++row)
        html += QString("</tr><tr><th>%1</th>").arg(row) + QString("<td></td>").repeated(kColumns);
    return html + "</tr></table>";
}

// The class names and ids of the document's elements, in lower case.
QSet<QString> classesAndIds(const QString &html)
{
    // Any text that looks like such an attribute counts, since a name too many only keeps a rule.
    static const QRegularExpression attributes(
        "\\b(?:class|id)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))",
        QRegularExpression::CaseInsensitiveOption);
    QSet<QString> names;
    for (auto matches = attributes.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QString value = match.captured(1) + match.captured(2) + match.captured(3);
        // A class attribute can hold several names: "Big  Red" gives "big" and "red".
        for (const QString &name : value.simplified().toLower().split(' ', Qt::SkipEmptyParts))
            names << name;
    }
    return names;
}

// The types of the document's elements, in lower case, with those that Qt's HTML reader has without their
// being written: the root's and a table's rows around a cell.
QSet<QString> elementsOf(const QString &html)
{
    static const QRegularExpression tag("<([A-Za-z][^\\s/>]*)");
    QSet<QString> elements = {"html", "head", "body"};
    // Closing tags do not match, since a letter must follow the bracket.
    for (auto matches = tag.globalMatch(html); matches.hasNext();)
        elements << matches.next().captured(1).toLower();
    static const QStringList tableParts = {"td",    "th",      "tr",  "thead",   "tbody",
                                           "tfoot", "caption", "col", "colgroup"};
    if (std::any_of(tableParts.begin(), tableParts.end(),
                    [&](const QString &part) { return elements.contains(part); }))
        elements.unite({"table", "tr"});
    return elements;
}

// Qt reads a sheet only up to the first rule that it cannot parse, so each is made readable first. A sheet
// that holds for print alone is left out.
QString withScreenStyles(const QString &html)
{
    static const QRegularExpression styleElement = elementPattern("style");
    // Taken once from the whole document, since a sheet may hold rules for elements that stand
    // anywhere in it.
    const stylesheet::DocumentNames names = {classesAndIds(html), elementsOf(html)};
    QString result;
    int done = 0;
    for (auto matches = styleElement.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const bool isForScreen = stylesheet::isForScreen(attribute(match.captured(1), "media"));
        // Copies what lies between the last sheet and this one, opening tag included, and then the
        // new sheet. Only the content is exchanged, so a sheet that is not for the screen leaves
        // an empty style element.
        result += html.mid(done, match.capturedStart(2) - done)
                  + (isForScreen ? stylesheet::readable(match.captured(2), &names) : QString());
        done = match.capturedEnd(2);
    }
    return result + html.mid(done);
}

// The file that an address of a document names, counted from `base`, the folder of the document or of the
// sheet that names it: only one beside or below the document in `root`, since a document may name any path,
// and nothing leaves the machine.
QString localPath(const QString &href, const QString &base, const QString &root)
{
    const QUrl url(href);
    // An address that starts with two slashes has no scheme and passes for relative, yet names a
    // host; hence the test for one.
    if (!url.isValid() || !url.isRelative() || !url.host().isEmpty() || href.startsWith('/'))
        return {};
    // Decoded before the check, so that dots written as percent codes count as dots.
    const QString path = url.path(QUrl::FullyDecoded);
    const QString rootPath = QFileInfo(root).canonicalFilePath();
    const QFileInfo file(QDir(base).filePath(path));
    // Resolves ".." and symbolic links, so that the comparison sees where the file really lies.
    // With the root /docs/a and the base /docs/a/css, ../fonts/f.ttf is accepted as
    // /docs/a/fonts/f.ttf, while ../../b/f.ttf leads to /docs/b/f.ttf and is refused.
    const QString canonical = file.canonicalFilePath();
    // The slash after the root keeps a neighbour such as /docs/a2 from matching /docs/a. An empty
    // root has to be refused, as every absolute path begins with the slash that would be left.
    if (path.isEmpty() || rootPath.isEmpty() || !file.isFile() || !canonical.startsWith(rootPath + '/'))
        return {};
    return canonical;
}

QString sheetAt(const QString &path)
{
    QFile file(path);
    // A path that localPath() refused arrives here empty and gives an empty sheet, as does a file
    // that is too large or cannot be opened.
    if (path.isEmpty() || file.size() > kMaxSheetBytes || !file.open(QIODevice::ReadOnly))
        return {};
    // Limited once more, for a file that grows after its size was asked.
    return QString::fromUtf8(file.read(kMaxSheetBytes));
}

// The files of the faces that a document's sheets bring, with those of its regular faces first.
class FaceFiles
{
public:
    // Addresses count from `base`, the folder of the sheet, but must stay below `root`, the folder
    // of the document. Sources that name no such file are passed over.
    void add(const QString &sheet, const QString &base, const QString &root)
    {
        for (const stylesheet::FontFace &face : stylesheet::fontFaces(sheet)) {
            for (const QString &source : face.sources) {
                if (const QString path = localPath(source, base, root); !path.isEmpty())
                    (face.isRegular ? m_regular : m_others)[face.family] << path;
            }
        }
    }

    QMap<QString, QStringList> files() const
    {
        // Starts from the regular faces and appends the others: a family whose bold file was named
        // before its regular one still lists the regular one first. A family with no regular face
        // gets just its others.
        QMap<QString, QStringList> files = m_regular;
        for (auto other = m_others.begin(); other != m_others.end(); ++other)
            files[other.key()] += other.value();
        return files;
    }

private:
    QMap<QString, QStringList> m_regular;
    QMap<QString, QStringList> m_others;
};

// Sets each style sheet that the HTML links to and that lies beside or below it in `folder` in a style
// element of its own, with its media.
QString withLinkedSheets(const QString &html, const QString &folder, FaceFiles &faces)
{
    static const QRegularExpression linkElement("<link\\b([^>]*)>",
                                                QRegularExpression::CaseInsensitiveOption);
    QString result;
    int done = 0;
    for (auto matches = linkElement.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QStringList rel = attribute(match.captured(1), "rel").toLower().split(' ', Qt::SkipEmptyParts);
        // A link that is passed over stays in the HTML as it is, since `done` does not move and
        // the next copy includes it.
        if (!rel.contains("stylesheet") || rel.contains("alternate"))
            continue;
        const QString path = localPath(attribute(match.captured(1), "href"), folder, folder);
        const QString sheet = sheetAt(path);
        if (sheet.isEmpty())
            continue;
        const QString media = attribute(match.captured(1), "media");
        // Only the faces depend on the media here. The sheet is set in either way, with its media,
        // and parse() empties it later if it is not for the screen.
        if (stylesheet::isForScreen(media))
            faces.add(sheet, QFileInfo(path).path(), folder);
        // In a style element, a closing tag inside the sheet's text would end it too early. The
        // backslash prevents that, and CSS reads an escaped slash as a slash.
        result += html.mid(done, match.capturedStart() - done) + "<style media=\"" + media.toHtmlEscaped()
                  + "\">" + QString(sheet).replace("</", "<\\/") + "</style>";
        done = match.capturedEnd();
    }
    return result + html.mid(done);
}

} // namespace

DocumentSource DocumentSource::parse(DocumentKind kind, const QString &input)
{
    // Comes first, so that the body and the shapes are both taken from HTML with readable sheets.
    const QString html = withScreenStyles(input);
    DocumentSource source;
    for (auto matches = QRegularExpression("<meta\\b([^>]*)>").globalMatch(html); matches.hasNext();) {
        const QString attributes = matches.next().captured(1);
        source.meta.insert(attribute(attributes, "name"), attribute(attributes, "content"));
    }
    if (kind == DocumentKind::Presentation) {
        readSlides(html, source);
    } else {
        readShapes(html, std::nullopt, source.shapes);
        // The shapes have been read by now; left in the body, their text would appear twice.
        source.body = QString(html).remove(elementPattern("aside"));
    }
    return source;
}

DocumentSource DocumentSource::read(DocumentKind kind, const QString &html, const QString &folder)
{
    static const QRegularExpression styleElement = elementPattern("style");
    FaceFiles faces;
    // Must run before the linked sheets are set in. After that they would be found here as well,
    // and the addresses in them would count from the document's folder instead of their own.
    for (auto matches = styleElement.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        if (stylesheet::isForScreen(attribute(match.captured(1), "media")))
            faces.add(match.captured(2), folder, folder);
    }
    DocumentSource source = parse(kind, withLinkedSheets(html, folder, faces));
    // parse() leaves the faces empty, so a document that is only parsed brings none.
    source.faces = faces.files();
    return source;
}

QString DocumentSource::toHtml() const
{
    QString head;
    for (auto it = meta.begin(); it != meta.end(); ++it)
        head += QString("<meta name=\"%1\" content=\"%2\">").arg(it.key(), it.value().toHtmlEscaped());
    // A parsed presentation has at least one slide, so an empty list means a document with a body.
    if (slideColors.isEmpty()) {
        // The meta values go right behind the head tag, which the HTML that Qt writes for a text
        // document contains. The shapes follow the whole text, since readShapes() finds them
        // anywhere.
        QString html = QString(body).replace("<head>", "<head>" + head);
        for (const Shape &shape : shapes)
            html += shapeHtml(shape);
        return html;
    }

    QString html = "<!DOCTYPE html>\n" + head;
    for (int slide = 0; slide < slideColors.size(); ++slide) {
        html += "\n<section" + colorAttribute("data-fill", slideColors[slide]) + '>';
        // A shape is written inside the slide that its page names, so its place among the sections
        // decides its page when it is read again.
        for (const Shape &shape : shapes)
            html += shape.page == slide ? shapeHtml(shape) : QString();
        html += "</section>";
    }
    return html;
}

QString DocumentSource::blankHtml(DocumentKind kind)
{
    if (kind == DocumentKind::Spreadsheet)
        return blankSheet();
    if (kind == DocumentKind::Presentation) {
        // Two boxes, each 600 points wide with 60 left on either side of a 720 point slide. The
        // second starts at 140, 20 below the end of the first at 50 + 70 = 120.
        return "<section><aside data-rect=\"60 50 600 70\"></aside>"
               "<aside data-rect=\"60 140 600 210\"></aside></section>";
    }
    return {};
}
