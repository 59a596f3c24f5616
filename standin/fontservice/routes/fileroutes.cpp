#include "fontservice/fontface.h"
#include "fontservice/interfaceface.h"
#include "fontservice/routes/routes.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <quazipfile.h>

namespace fontservice {
namespace {

// Pictures have twice the pixels at which they are shown.
constexpr QSize kPreviewSize(708, 440);
constexpr QSize kMenuListSize(400, 56);
constexpr int kPreviewMargin = 44;
const QColor kInk(0x22, 0x26, 0x2e);
const QColor kLightInk(0x5c, 0x63, 0x70);
const QColor kPaper(0xf7, 0xf5, 0xf0);

// Draws the text at the size, or smaller where it would pass the width.
void drawLine(QImage &image, const QPainterPath &line, QPointF baseline, qreal width, const QColor &color)
{
    const qreal scale = std::min<qreal>(1, width / std::max<qreal>(1, line.boundingRect().right()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(baseline);
    painter.scale(scale, scale);
    painter.fillPath(line, color);
}

Reply png(const QImage &image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return {buffer.data(), "image/png"};
}

// Three lines of what the font can write: its own script where it has no Latin letters.
QStringList sampleLines(const Font &font, const FontFace &face)
{
    constexpr int kLettersPerLine = 12;
    constexpr int kLettersPerWord = 6;
    const QString alphabet = "ABCDEFG abcdefg 0123456789";
    if (font.isChinese)
        return {"天朗气清，惠风和畅", "The quick brown fox", alphabet};
    const QStringList pangram{"The quick brown fox jumps", "over the lazy dog", alphabet};
    if (face.covers(pangram.join(' ')))
        return pangram;

    const QString letters = face.letters(3 * kLettersPerLine);
    QStringList lines;
    for (int start = 0; start < letters.size(); start += kLettersPerLine) {
        QString line = letters.mid(start, kLettersPerLine);
        for (int gap = kLettersPerWord; face.covers(" ") && gap < line.size(); gap += kLettersPerWord + 1)
            line.insert(gap, ' ');
        lines << line;
    }
    return lines;
}

// The name in the font's face, or in the interface font where the font lacks its letters; then, in the
// second case, a few letters of the font's own.
QPainterPath nameLine(const Font &font, const FontFace &face, qreal pixelSize, bool withLetters)
{
    if (face.covers(font.name))
        return face.outline(font.name, pixelSize);
    const std::shared_ptr<const FontFace> readable = interfaceFaceFor(font.name);
    QPainterPath line = readable ? readable->outline(font.name, pixelSize) : QPainterPath();
    const QString letters = withLetters ? face.letters(6) : QString();
    if (!letters.isEmpty()) {
        const qreal gap = line.isEmpty() ? 0 : line.boundingRect().right() + pixelSize / 2;
        line.addPath(face.outline(letters, pixelSize).translated(gap, 0));
    }
    return line;
}

Reply previewPicture(const Font &font, const Request &)
{
    const struct
    {
        int pixelSize;
        int baseline;
        QColor color;
    } lines[] = {{48, 240, kInk}, {48, 304, kInk}, {34, 386, kLightInk}};
    const FontFace face(font.bytes());
    QImage image(kPreviewSize, QImage::Format_RGB32);
    image.fill(kPaper);
    const qreal width = image.width() - 2 * kPreviewMargin;
    const QString heading = font.isChinese ? "永和九年 岁在癸丑" : QString();
    drawLine(image,
             face.covers(heading) && !heading.isEmpty() ? face.outline(heading, 84)
                                                        : nameLine(font, face, 84, false),
             QPointF(kPreviewMargin, 140), width, kInk);
    const QStringList texts = sampleLines(font, face);
    for (int i = 0; i < texts.size() && i < int(std::size(lines)); ++i) {
        // A character that the font lacks would be drawn as a box.
        if (face.covers(texts[i]))
            drawLine(image, face.outline(texts[i], lines[i].pixelSize),
                     QPointF(kPreviewMargin, lines[i].baseline), width, lines[i].color);
    }
    return png(image);
}

Reply menuListPicture(const Font &font, const Request &)
{
    QImage image(kMenuListSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    drawLine(image, nameLine(font, FontFace(font.bytes()), 36, true), QPointF(2, 40), image.width() - 4,
             kInk);
    return png(image);
}

Reply fontFile(const Font &font, const Request &)
{
    return {font.bytes(), "font/ttf"};
}

Reply packedFontFile(const Font &font, const Request &)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    QuaZipFile entry(&zip);
    entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::number(font.id) + ".ttf"));
    entry.write(font.bytes());
    entry.close();
    zip.close();
    return {buffer.data(), "application/zip"};
}

Reply subsetFile(const Font &font, const Request &request)
{
    const QByteArray subset = FontFace(font.bytes()).subset(request.query.value("text", font.name));
    return subset.isEmpty() ? Reply::error(500, "the font cannot be cut") : Reply{subset, "font/ttf"};
}

} // namespace

void addFileRoutes(Service &service)
{
    const std::pair<const char *, Reply (*)(const Font &, const Request &)> files[] = {
        {R"(/files/fonts/(\d+)\.ttf)", fontFile},           {R"(/files/fonts/(\d+)\.zip)", packedFontFile},
        {R"(/files/subsets/(\d+)\.subset)", subsetFile},    {R"(/files/previews/(\d+)\.png)", previewPicture},
        {R"(/files/menulist/(\d+)\.png)", menuListPicture},
    };
    for (const auto &file : files) {
        service.route(
            "GET", file.first, Access::Anyone, [&service, make = file.second](const Request &request) {
                const Font *font = service.catalogue().byId(request.captures[0].toLongLong());
                // A file may have left the folder since it was scanned.
                if (!font || !QFileInfo(font->path).isReadable())
                    return Reply::error(404, "no such font");
                return Reply::deferred([font = *font, request, make] { return make(font, request); });
            });
    }
}

} // namespace fontservice
