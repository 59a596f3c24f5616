#include "host/documents/documentsource.h"

#include <QRegularExpression>

#include <optional>

namespace {

constexpr QRectF kDefaultShapeRect(60, 60, 300, 90);

// Captures the attributes and the content.
QRegularExpression elementPattern(const char *tag)
{
    return QRegularExpression(QString("<%1\\b([^>]*)>(.*?)</%1>").arg(tag),
                              QRegularExpression::DotMatchesEverythingOption
                                  | QRegularExpression::CaseInsensitiveOption);
}

QString attribute(const QString &attributes, const char *name)
{
    const QRegularExpression pattern(QString("(?:^|\\s)%1=\"([^\"]*)\"").arg(name));
    QString value = pattern.match(attributes).captured(1);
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

// Whether a media query list of an @media rule holds for the page on a screen. A query that asks about the
// window, as "(max-width: 600px)" does, is not meant for a page.
bool isForScreen(const QString &queries)
{
    static const QRegularExpression forScreen("^(only\\s+)?(screen|all)$",
                                              QRegularExpression::CaseInsensitiveOption);
    const QStringList list = queries.split(',');
    return std::any_of(list.begin(), list.end(),
                       [](const QString &query) { return forScreen.match(query.simplified()).hasMatch(); });
}

// Where the block that opens at the brace ends, after its closing brace; -1 when it never closes.
int blockEnd(const QString &sheet, int openingBrace)
{
    int depth = 0;
    for (int i = openingBrace; i < sheet.size(); ++i) {
        if (sheet[i] == '{')
            ++depth;
        else if (sheet[i] == '}' && --depth == 0)
            return i + 1;
    }
    return -1;
}

// Qt reads no @media rule, and loses the rules after one: the rules for the screen are taken out of theirs,
// and the others left out.
QString withoutMediaRules(const QString &sheet)
{
    static const QRegularExpression mediaRule("@media\\b([^{;]*)\\{",
                                              QRegularExpression::CaseInsensitiveOption);
    QString result;
    int done = 0;
    for (QRegularExpressionMatch rule = mediaRule.match(sheet); rule.hasMatch();
         rule = mediaRule.match(sheet, done)) {
        const int inside = rule.capturedEnd();
        const int end = blockEnd(sheet, inside - 1);
        if (end < 0)
            break;
        result += sheet.mid(done, rule.capturedStart() - done);
        if (isForScreen(rule.captured(1)))
            result += withoutMediaRules(sheet.mid(inside, end - 1 - inside));
        done = end;
    }
    return result + sheet.mid(done);
}

QString withScreenStyles(const QString &html)
{
    static const QRegularExpression styleElement = elementPattern("style");
    QString result;
    int done = 0;
    for (auto matches = styleElement.globalMatch(html); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        result += html.mid(done, match.capturedStart(2) - done) + withoutMediaRules(match.captured(2));
        done = match.capturedEnd(2);
    }
    return result + html.mid(done);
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
