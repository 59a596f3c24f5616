/*
 * Paints the current movie frame, or else the pixmap, as a texture inside a rounded outline.
 */
#include "menulist/data/bubbles/vanimationlabel.h"

#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QMovie>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kCornerRadius = 4;

} // namespace

void VAnimationLabel::paintEvent(QPaintEvent *)
{
    const QPixmap source = movie() ? movie()->currentPixmap() : pixmap(Qt::ReturnByValue);
    if (source.isNull())
        return;
    // Scaling is done in device pixels to stay sharp: a 240x160 label at ratio 2 gets a picture of
    // up to 480x320, which setDevicePixelRatio() brings back to 240x160 widget pixels.
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = source.scaled(size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);

    QPainterPath frame;
    frame.addRoundedRect(rect(), scaled(kCornerRadius), scaled(kCornerRadius));
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(frame, picture);
    painter.strokePath(frame, QPen(themePaletteColor("vd-color-line-light"), scaled(1)));
}
