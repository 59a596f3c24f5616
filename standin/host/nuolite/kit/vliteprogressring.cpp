#include "foundation/host/nuolite/vliteprogressring.h"

#include "host/look/theme.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QtMath>

namespace {

constexpr int kFrameMs = 30;
constexpr qreal kTurnMs = 1000;
constexpr qreal kStartupMs = 300;

} // namespace

struct VLiteProgressRing::Private
{
    WaitingAnimation animation = SteadyArc;
    bool tail = false;
    bool startup = false;
    QTimer frames;
    QElapsedTimer clock;
};

VLiteProgressRing::VLiteProgressRing(QWidget *parent) : QWidget(parent), d(new Private)
{
    d->clock.start();
    connect(&d->frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

VLiteProgressRing::~VLiteProgressRing() = default;

void VLiteProgressRing::setWaitingAnimation(WaitingAnimation animation)
{
    d->animation = animation;
}

void VLiteProgressRing::setTailStyle(bool on)
{
    d->tail = on;
}

void VLiteProgressRing::setStartupAnimationEnabled(bool on)
{
    d->startup = on;
}

QSize VLiteProgressRing::sizeHint() const
{
    return {look::px(24), look::px(24)};
}

void VLiteProgressRing::paintEvent(QPaintEvent *)
{
    const qreal turns = d->animation == NoAnimation ? 0 : d->clock.elapsed() / kTurnMs;
    qreal span = d->animation == BreathingArc ? 220 + 60 * qSin(turns * M_PI) : 270;
    if (d->startup)
        span *= qMin(1.0, d->clock.elapsed() / kStartupMs);

    const QColor color = look::token("vd-color-public-normal");
    QConicalGradient tail({0, 0}, -20);
    tail.setColorAt(0, color);
    tail.setColorAt((span + 20) / 360, QColor(color.red(), color.green(), color.blue(), 0));

    const qreal side = qMin(width(), height());
    const qreal radius = side * 0.4;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(QRectF(rect()).center());
    painter.rotate(turns * 360);
    painter.setPen(QPen(d->tail ? QBrush(tail) : QBrush(color), side / 9, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(-radius, -radius, 2 * radius, 2 * radius), 0, int(span * 16));
}

void VLiteProgressRing::showEvent(QShowEvent *)
{
    d->clock.start();
    d->frames.start(kFrameMs);
}

void VLiteProgressRing::hideEvent(QHideEvent *)
{
    d->frames.stop();
}
