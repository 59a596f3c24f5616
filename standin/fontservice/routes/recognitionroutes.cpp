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
// A photograph of a text from a phone has 12 million pixels.
constexpr qint64 kMostPixels = qint64(4096) * 4096;
// What one decoded picture may take: that many pixels of 4 bytes. A picture of 16 bits a channel has fewer.
constexpr qint64 kMostDecodedBytes = kMostPixels * 4;
// Formats whose head states the size of the picture that is decoded. Others, such as an icon holding a
// picture of another size, or a drawing that grows as it is drawn, are refused.
const QByteArrayList kTakenFormats{"png", "jpeg", "gif", "bmp", "webp"};

QImage whiteImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// How dark a pixel is over white paper.
int grayOverWhite(QRgb pixel)
{
    const int alpha = qAlpha(pixel);
    return (qGray(pixel) * alpha + 255 * (255 - alpha)) / 255;
}

// Dark on light, cut to the ink, and of one size for all. A large picture is not copied: its ink is found in
// place and scaled from there, so that a picture takes little more than its own pixels.
QImage thumbnailOf(QImage picture)
{
    // Scaling a picture with alpha converts it to premultiplied pixels, which in place costs nothing.
    if (picture.format() == QImage::Format_ARGB32)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    else if (picture.depth() != 32)
        picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const bool dark = grayOverWhite(picture.pixel(0, 0)) < 128;
    const auto inkOf = [dark](QRgb pixel) {
        const int gray = grayOverWhite(pixel);
        return dark ? 255 - gray : gray;
    };
    const int paper = inkOf(picture.pixel(0, 0));
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (paper - inkOf(picture.pixel(x, y)) > kInkContrast) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A picture without ink is taken whole.
    const QRect ink = right < 0 ? picture.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
    const QImage inkOnly(picture.constBits() + ink.y() * picture.bytesPerLine() + ink.x() * 4, ink.width(),
                         ink.height(), picture.bytesPerLine(), picture.format());
    QImage image = whiteImage(kThumbnailSize);
    QPainter(&image).drawImage(
        image.rect(), inkOnly.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (dark)
        image.invertPixels();
    return image;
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

qint64 decodedBytes(const QSize &size, QImage::Format format)
{
    const int bits = format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    return qint64(size.width()) * size.height() * (std::max(32, bits) / 8);
}

// The picture's lettering, read with its size checked before it is decoded. Pictures are decoded one at a
// time, so that however many come at once, the memory that they take stays that of the largest.
std::optional<QImage> lettering(const QByteArray &bytes, Reply &refusal)
{
    static std::mutex decoding;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid()) {
        refusal = Reply::error(400, "not a picture");
        return std::nullopt;
    }
    if (!kTakenFormats.contains(reader.format())) {
        refusal = Reply::error(415, "only PNG, JPEG, GIF, BMP and WebP pictures are read");
        return std::nullopt;
    }
    if (qint64(size.width()) * size.height() > kMostPixels
        || decodedBytes(size, reader.imageFormat()) > kMostDecodedBytes) {
        refusal = Reply::error(413, "picture too large");
        return std::nullopt;
    }
    const std::lock_guard<std::mutex> lock(decoding);
    QImage picture = reader.read();
    if (picture.isNull() || picture.width() > size.width() || picture.height() > size.height()) {
        refusal = Reply::error(400, "not a picture");
        return std::nullopt;
    }
    return thumbnailOf(std::move(picture));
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
