// Recognition of a font from a picture, in the plainest way that works at all: the picture's lettering is
// laid over each font's own name. It finds the right font for a picture of that name, and fonts of a like
// weight otherwise.

#include "fontservice/fontface.h"
#include "fontservice/routes/routes.h"

#include <QImage>
#include <QPainter>

namespace fontservice {
namespace {

constexpr QSize kThumbnailSize(48, 12);
constexpr int kInkContrast = 64;
constexpr int kMatchCount = 4;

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

} // namespace

void addRecognitionRoutes(Service &service)
{
    service.route(
        "POST", "/proxy/cloudfont/pc/v1/ttf_recognize", Access::Anyone, [&service](const Request &request) {
            const QImage picture = QImage::fromData(request.body);
            if (picture.isNull())
                return Reply::error(400, "not a picture");
            // Every font file is read and drawn.
            return Reply::deferred([&service, picture, fonts = service.catalogue().fonts(),
                                    filename = request.query.value("filename")] {
                const QImage wanted = thumbnailOf(picture);
                QMultiMap<int, Font> byDistance;
                for (const Font &font : fonts) {
                    if (const std::shared_ptr<const FontFace> face = service.faces().faceOf(font))
                        byDistance.insert(distance(wanted, thumbnailOf(pictureOfName(font, *face))), font);
                }
                return Reply::ok(QJsonObject{
                    {"filename", filename},
                    {"items", service.toJson(byDistance.values().mid(0, kMatchCount).toVector())}});
            });
        });
}

} // namespace fontservice
