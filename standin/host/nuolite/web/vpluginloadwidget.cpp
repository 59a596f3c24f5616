#include "foundation/host/nuolite/vpluginloadwidget.h"

#include "host/nuolite/web/webhelpers.h"

namespace {

// Arcs are measured in sixteenths of a degree.
constexpr int kFullTurn = 360 * 16;
constexpr int kTurnMs = 900;

} // namespace

VPluginLoadWidget *VPluginLoadWidget::createPluginLoadWidget(QWidget *parent, const QString &name,
                                                             double progress, bool withCloseButton)
{
    auto *widget = new VPluginLoadWidget(parent, progress);
    widget->setObjectName(name);
    if (withCloseButton)
        standin::createCloseButton(widget, [widget] { widget->window()->close(); });
    return widget;
}

VPluginLoadWidget::VPluginLoadWidget(QWidget *parent, double progress)
    : QWidget(parent)
    , m_progress(qBound(0.0, progress, 1.0))
    , m_turn(new QVariantAnimation(this))
{
    m_turn->setStartValue(kFullTurn);
    m_turn->setEndValue(0);
    m_turn->setDuration(kTurnMs);
    m_turn->setLoopCount(-1);
    connect(m_turn, &QVariantAnimation::valueChanged, this,
            [this] { update(ringRect().adjusted(-3, -3, 3, 3)); });
    if (parent) {
        setGeometry(parent->contentsRect());
        parent->installEventFilter(this);
    }
}

QRect VPluginLoadWidget::ringRect() const
{
    return QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, {28, 28}, rect());
}

void VPluginLoadWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().highlight(), 3, Qt::SolidLine, Qt::RoundCap));
    if (m_progress > 0)
        painter.drawArc(ringRect(), kFullTurn / 4, qRound(-kFullTurn * m_progress));
    else
        painter.drawArc(ringRect(), m_turn->currentValue().toInt(), kFullTurn * 3 / 4);
}

void VPluginLoadWidget::showEvent(QShowEvent *)
{
    m_turn->start();
}

void VPluginLoadWidget::hideEvent(QHideEvent *)
{
    m_turn->stop();
}

bool VPluginLoadWidget::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        setGeometry(parentWidget()->contentsRect());
    return false;
}
