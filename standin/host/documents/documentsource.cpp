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
    return QRegularExpression(QString("<%1\\b([^>]*)>(.*?)</%1>").arg(tag),
                              QRegularExpression::DotMatchesEverythingOption
                                  | QRegularExpression::CaseInsensitiveOption);
}

QString attribute(const QString &attributes, const char *name)
{
    const QRegularExpression pattern(
        QString("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))").arg(name),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(attributes);
    QString value = match.captured(1) + match.captured(2) + match.captured(3);
    return value.replace("&quot;", "\"").replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&");
}

QRectF parseRect(const QString &text)
{
    const QStringList numbers = text.split(' ', Qt::SkipEmptyParts);
    if (numbers.size() != 4)
        return kDefaultShapeRect;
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
        shape.name = QString("Text Box %1").arg(shapes.size() + 1);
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
        readShapes(match.captured(2), source.slideColors.size(), source.shapes);
        source.slideColors << QColor(attribute(match.captured(1), "data-fill"));
    }
    // Any other HTML becomes the text of a single slide.
    if (source.slideColors.isEmpty()) {
        source.slideColors << QColor();
        source.shapes << DocumentSource::Shape{"Text Box 1", 0, QRectF(40, 30, 640, 345), {}, html};
    }
}

QString optionalAttribute(const char *name, const QString &value)
{
    return value.isEmpty() ? QString() : QString(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
}

QString colorAttribute(const char *name, const QColor &color)
{
    return optionalAttribute(name, color.isValid() ? color.name() : QString());
}

QString shapeHtml(const DocumentSource::Shape &shape)
{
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
    QString html = "<table width=\"100%\"><tr><th width=\"4%\"></th>";
    for (int column = 0; column < kColumns; ++column)
        html += QString("<th width=\"12%\">%1</th>").arg(QChar('A' + column));
    for (int row = 1; row <= kRows; ++row)
        html += QString("</tr><tr><th>%1</th>").arg(row) + QString("<td></td>").repeated(kColumns);
    return html + "</tr></table>";
}

// Qt reads a sheet only up to the first rule that it cannot parse, so each is made readable first. A sheet
// that holds for print alone is left out.
QString withScreenStyles(const QString &html)
{
    static const QRegularExpression styleElement = elementPattern("style");
    QString result;
    int done = 0;
    for (auto matches = styleElement.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const bool isForScreen = stylesheet::isForScreen(attribute(match.captured(1), "media"));
        result += html.mid(done, match.capturedStart(2) - done)
                  + (isForScreen ? stylesheet::readable(match.captured(2)) : QString());
        done = match.capturedEnd(2);
    }
    return result + html.mid(done);
}

// The file of a linked sheet: only one beside or below the document, since a document may name any path,
// and nothing leaves the machine.
QString localSheetPath(const QString &href, const QString &folder)
{
    const QUrl url(href);
    if (!url.isValid() || !url.isRelative() || !url.host().isEmpty() || href.startsWith('/'))
        return {};
    const QString path = url.path(QUrl::FullyDecoded);
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QFileInfo file(QDir(folder).filePath(path));
    const QString canonical = file.canonicalFilePath();
    if (path.isEmpty() || root.isEmpty() || !file.isFile() || !canonical.startsWith(root + '/'))
        return {};
    return canonical;
}

QString sheetAt(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || file.size() > kMaxSheetBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(kMaxSheetBytes));
}

} // namespace

DocumentSource DocumentSource::parse(DocumentKind kind, const QString &input)
{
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
        source.body = QString(html).remove(elementPattern("aside"));
    }
    return source;
}

QString DocumentSource::withLinkedSheets(const QString &html, const QString &folder)
{
    static const QRegularExpression linkElement("<link\\b([^>]*)>",
                                                QRegularExpression::CaseInsensitiveOption);
    QString result;
    int done = 0;
    for (auto matches = linkElement.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        const QStringList rel = attribute(match.captured(1), "rel").toLower().split(' ', Qt::SkipEmptyParts);
        if (!rel.contains("stylesheet") || rel.contains("alternate"))
            continue;
        const QString sheet = sheetAt(localSheetPath(attribute(match.captured(1), "href"), folder));
        if (sheet.isEmpty())
            continue;
        const QString media = attribute(match.captured(1), "media");
        result += html.mid(done, match.capturedStart() - done) + "<style media=\"" + media.toHtmlEscaped()
                  + "\">" + QString(sheet).replace("</", "<\\/") + "</style>";
        done = match.capturedEnd();
    }
    return result + html.mid(done);
}

QString DocumentSource::toHtml() const
{
    QString head;
    for (auto it = meta.begin(); it != meta.end(); ++it)
        head += QString("<meta name=\"%1\" content=\"%2\">").arg(it.key(), it.value().toHtmlEscaped());
    if (slideColors.isEmpty()) {
        QString html = QString(body).replace("<head>", "<head>" + head);
        for (const Shape &shape : shapes)
            html += shapeHtml(shape);
        return html;
    }

    QString html = "<!DOCTYPE html>\n" + head;
    for (int slide = 0; slide < slideColors.size(); ++slide) {
        html += "\n<section" + colorAttribute("data-fill", slideColors[slide]) + '>';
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
        return "<section><aside data-rect=\"60 50 600 70\"></aside>"
               "<aside data-rect=\"60 140 600 210\"></aside></section>";
    }
    return {};
}
