#include "foundation/host/nuolite/vliteshadowborder.h"

#include "host/look/theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

using look::px;

namespace {

Qt::WindowFlags shadowFlags(const QWidget *host)
{
    // The shadow of a managed window is managed too, or it would float above other programs.
    const bool unmanaged = host && (host->windowType() == Qt::Popup || host->windowType() == Qt::ToolTip);
    return (unmanaged ? Qt::ToolTip : Qt::Tool) | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint
           | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
}

} // namespace

struct VLiteShadowBorder::Private
{
    QPointer<QWidget> host;
    bool outlined;
    int width;
    QPoint offset = {};
    QColor shadow = {};
    QColor border = {};
    QColor cornerBackground = {};
    QColor cornerBorder = {};
    int radius = 0;
    bool roundedHost = false;
    QMargins shrink = {};

    int reach() const { return width + qMax(qAbs(offset.x()), qAbs(offset.y())); }
    QRect hostArea(const QWidget &self) const { return self.rect() - (QMargins() + reach()); }

    void follow(QWidget &self) const
    {
        if (!host || !host->isVisible())
            return;
        self.setGeometry(QRect(host->mapToGlobal({0, 0}), host->size()) - shrink + (QMargins() + reach()));
        // Window managers differ on which of the two is on top, so the host's area is cut out.
        QPainterPath hole;
        hole.addRoundedRect(hostArea(self), roundedHost ? radius : 0, roundedHost ? radius : 0);
        self.setMask(QRegion(self.rect()) - QRegion(hole.toFillPolygon().toPolygon()));
    }
};

VLiteShadowBorder::VLiteShadowBorder(QWidget *parent, QWidget *host, bool outlined, int shadowWidth,
                                     const QString &name)
    : QWidget(parent, shadowFlags(host))
    , d(new Private{host, outlined, shadowWidth})
{
    setObjectName(name);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (host)
        host->installEventFilter(this);
}

VLiteShadowBorder::~VLiteShadowBorder() = default;

QWidget *VLiteShadowBorder::hostWidget() const
{
    return d->host;
}

void VLiteShadowBorder::setFundamentalStyle(FundamentalStyle style)
{
    setFundamentalShadowWidth(px(style == LargeShadow ? 48 : style == MediumShadow ? 16 : 8));
}

void VLiteShadowBorder::setFundamentalShadowWidth(int width)
{
    d->width = width;
    d->follow(*this);
}

void VLiteShadowBorder::setFundamentalShadowOffset(const QPoint &offset)
{
    d->offset = offset;
    d->follow(*this);
}

void VLiteShadowBorder::setFundamentalShadowColor(const QColor &color)
{
    d->shadow = color;
    update();
}

void VLiteShadowBorder::setActiveBorderColor(const QColor &color)
{
    d->border = color;
    update();
}

void VLiteShadowBorder::setRadius(int radius)
{
    d->radius = radius;
    d->follow(*this);
}

int VLiteShadowBorder::radius() const
{
    return d->radius;
}

void VLiteShadowBorder::setCornerShrinkedHost(bool on)
{
    d->roundedHost = on;
    d->follow(*this);
}

void VLiteShadowBorder::setCornerShrinkedHostBackground(const QColor &color)
{
    d->cornerBackground = color;
    update();
}

void VLiteShadowBorder::setCornerShrinkedHostBorder(const QColor &color)
{
    d->cornerBorder = color;
    update();
}

void VLiteShadowBorder::setHostShrinkMargins(const QMargins &margins)
{
    d->shrink = margins;
    d->follow(*this);
}

bool VLiteShadowBorder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->host)
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        raise();
        break;
    case QEvent::Show:
        d->follow(*this);
        // A dialog is not on the screen yet, and a shadow that came first would lie behind the dialog's
        // parent.
        if (d->host->windowType() == Qt::Dialog)
            QTimer::singleShot(0, this, [this] { setVisible(d->host && d->host->isVisible()); });
        else
            show();
        break;
    case QEvent::Hide:
        hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        d->follow(*this);
        break;
    default:
        break;
    }
    return false;
}

void VLiteShadowBorder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF host = d->hostArea(*this);
    const QColor shadow = d->shadow.isValid() ? d->shadow : look::token("vd-box-shadow-large");

    // Rings that fade outwards; they start inside the shifted outline so that the edge is already soft.
    const int inside = d->width / 2;
    for (int ring = -inside; ring < d->width; ++ring) {
        const qreal left = qreal(d->width - ring) / (d->width + inside);
        QColor color = shadow;
        color.setAlphaF(shadow.alphaF() * left * left * left);
        painter.setPen(color);
        const qreal grow = ring + 0.5;
        const qreal radius = qMax(0.0, d->radius + grow);
        painter.drawRoundedRect(host.translated(d->offset).adjusted(-grow, -grow, grow, grow), radius,
                                radius);
    }

    if (d->roundedHost) {
        painter.setPen(d->cornerBorder.isValid() ? QPen(d->cornerBorder) : QPen(Qt::NoPen));
        painter.setBrush(d->cornerBackground.isValid() ? QBrush(d->cornerBackground) : QBrush());
        painter.drawRoundedRect(host.adjusted(0.5, 0.5, -0.5, -0.5), d->radius, d->radius);
    } else if (d->outlined) {
        painter.setPen(d->border.isValid() ? d->border : look::token("vd-color-line-regular"));
        painter.drawRect(host.adjusted(-0.5, -0.5, 0.5, 0.5));
    }
}
