// Recognition of a font from a picture, in the plainest way that works at all: the picture's lettering is
// laid over each font's own name. It finds the right font for a picture of that name, and fonts of a like
// weight otherwise.

#include "fontservice/fontface.h"
#include "fontservice/routes/routes.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <mutex>

namespace fontservice {
namespace {

constexpr QSize kThumbnailSize(48, 12);
constexpr int kInkContrast = 64;
constexpr int kMatchCount = 4;
// A photograph of a text from a phone has 12 million pixels; each decoded one takes 4 bytes, twice over.
constexpr qint64 kMostPixels = qint64(4096) * 4096;

QImage whiteImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Dark on light, cut to the ink, and of one size for all.
QImage thumbnailOf(const QImage &picture)
{
    QImage image = whiteImage(picture.size());
    QPainter(&image).drawImage(image.rect(), picture);
    if (qGray(image.pixel(0, 0)) < 128)
        image.invertPixels();
    const int paper = qGray(image.pixel(0, 0));
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (paper - qGray(image.pixel(x, y)) > kInkContrast)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return image.copy(ink).scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage pictureOfName(const Font &font, const FontFace &face)
{
    const QPainterPath name = face.outline(font.name, 32);
    const QRect bounds = name.boundingRect().toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage image = whiteImage(bounds.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(name.translated(-bounds.topLeft()), Qt::black);
    return image;
}

int distance(const QImage &a, const QImage &b)
{
    int sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    }
    return sum;
}

// The picture's lettering, read with its size checked before it is decoded. Pictures are decoded one at a
// time, so that however many come at once, the memory that they take stays that of the largest.
std::optional<QImage> lettering(const QByteArray &bytes, Reply &refusal)
{
    static std::mutex decoding;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid()) {
        refusal = Reply::error(400, "not a picture");
        return std::nullopt;
    }
    if (qint64(size.width()) * size.height() > kMostPixels) {
        refusal = Reply::error(413, "picture too large");
        return std::nullopt;
    }
    const std::lock_guard<std::mutex> lock(decoding);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        refusal = Reply::error(400, "not a picture");
        return std::nullopt;
    }
    return thumbnailOf(picture);
}

} // namespace

void addRecognitionRoutes(Service &service)
{
    service.route(
        "POST", "/proxy/cloudfont/pc/v1/ttf_recognize", Access::Anyone, [&service](const Request &request) {
            // The picture is decoded, and every font file read and drawn, while other requests are answered.
            return Reply::deferred([&service, body = request.body, fonts = service.catalogue().fonts(),
                                    filename = request.query.value("filename")] {
                Reply refusal;
                const std::optional<QImage> wanted = lettering(body, refusal);
                if (!wanted)
                    return refusal;
                QMultiMap<int, Font> byDistance;
                for (const Font &font : fonts) {
                    if (const std::shared_ptr<const FontFace> face = service.faces().faceOf(font))
                        byDistance.insert(distance(*wanted, thumbnailOf(pictureOfName(font, *face))), font);
                }
                return Reply::ok(QJsonObject{
                    {"filename", filename},
                    {"items", service.toJson(byDistance.values().mid(0, kMatchCount).toVector())}});
            });
        });
}

} // namespace fontservice
