#include "fontservice/fontface.h"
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

Reply previewPicture(const Font &font, const Request &)
{
    const struct
    {
        QString text;
        int pixelSize;
        int baseline;
        QColor color;
    } lines[] = {
        {font.isChinese ? "永和九年 岁在癸丑" : font.name, 84, 140, kInk},
        {font.isChinese ? "天朗气清，惠风和畅" : "The quick brown fox jumps", 48, 240, kInk},
        {font.isChinese ? "The quick brown fox" : "over the lazy dog", 48, 304, kInk},
        {"ABCDEFG abcdefg 0123456789", 34, 386, kLightInk},
    };
    const FontFace face(font.bytes());
    QImage image(kPreviewSize, QImage::Format_RGB32);
    image.fill(kPaper);
    for (const auto &line : lines) {
        drawLine(image, face.outline(line.text, line.pixelSize), QPointF(kPreviewMargin, line.baseline),
                 image.width() - 2 * kPreviewMargin, line.color);
    }
    return png(image);
}

Reply menuListPicture(const Font &font, const Request &)
{
    QImage image(kMenuListSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    drawLine(image, FontFace(font.bytes()).outline(font.name, 36), QPointF(2, 40), image.width() - 4, kInk);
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
        service.route("GET", file.first, Access::Anyone,
                      [&service, make = file.second](const Request &request) {
                          const Font *font = service.catalogue().byId(request.captures[0].toLongLong());
                          // A file may have left the folder since it was scanned.
                          const bool isThere = font && QFileInfo(font->path).isReadable();
                          return isThere ? make(*font, request) : Reply::error(404, "no such font");
                      });
    }
}

} // namespace fontservice
