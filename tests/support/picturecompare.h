#pragma once

#include <QImage>
#include <QString>

#include <cstdlib>

// Pictures of text drawn from a face beside Qt's drawing of the same text.
namespace picturecompare {

// A picture of the text laid over the ground rounds twice where Qt's glyphs, blended straight onto it, round
// once: a channel may differ by one.
constexpr int kChannelSlack = 1;

inline bool near(QRgb first, QRgb second)
{
    return std::abs(qRed(first) - qRed(second)) <= kChannelSlack
           && std::abs(qGreen(first) - qGreen(second)) <= kChannelSlack
           && std::abs(qBlue(first) - qBlue(second)) <= kChannelSlack
           && std::abs(qAlpha(first) - qAlpha(second)) <= kChannelSlack;
}

inline bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

// Empty when the pictures are the same within the slack.
inline QString differenceAt(const QImage &ours, const QImage &qts)
{
    if (ours.size() != qts.size())
        return QString("size %1x%2, Qt's %3x%4")
            .arg(ours.width())
            .arg(ours.height())
            .arg(qts.width())
            .arg(qts.height());
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            if (!near(ours.pixel(x, y), qts.pixel(x, y)))
                return QString("pixel %1,%2: %3, Qt's %4")
                    .arg(x)
                    .arg(y)
                    .arg(ours.pixel(x, y), 8, 16)
                    .arg(qts.pixel(x, y), 8, 16);
        }
    }
    return {};
}

} // namespace picturecompare
