#include "foundation/host/nuolite/vlitetoastwidget.h"

#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/host/nuolite/vliteprogressring.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "host/look/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

using look::px;

namespace {

constexpr int kAutoHideMs = 3000;
constexpr int kAutoHideWithButtonsMs = 10000;
constexpr int kDistanceFromEdge = 16;

} // namespace

struct VLiteToastWidget::Private
{
    VLiteIconWidget *icon = nullptr;
    VLiteProgressRing *ring = nullptr;
    VLiteLabel *label = nullptr;
    QWidget *buttons = nullptr;
    VLiteCloseButton *closeButton = nullptr;
    MessageType type = InfoMessage;
    bool iconVisible = true;
    bool autoHide = false;
    bool autoVisible = false;
    bool hoverStay = false;
    bool hiddenWithAnchor = false;
    int showUpMs = 150;
    QTimer hideTimer;
    QPointer<QWidget> anchor;
    Qt::Alignment alignment;

    void updateIcon() const
    {
        icon->setIcon(VDrawHelper::loadIcon(type == ErrorMessage     ? "reminder_surface_error_l_24"
                                            : type == SuccessMessage ? "reminder_surface_success_l_24"
                                                                     : "reminder_surface_information_l_24"));
        icon->setVisible(iconVisible && type != LoadingMessage);
        ring->setVisible(iconVisible && type == LoadingMessage);
    }
};

VLiteToastWidget::VLiteToastWidget(QWidget *parent, Qt::WindowFlags flags)
    : VLiteWidget(parent, flags | Qt::FramelessWindowHint)
    , d(new Private)
{
    applyThemeClass("VLiteToastWidget");
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumHeight(px(40));

    d->icon = new VLiteIconWidget(this);
    d->icon->setFixedSize(px(16), px(16));
    d->ring = new VLiteProgressRing(this);
    d->ring->setFixedSize(px(16), px(16));
    d->label = new VLiteLabel(this);
    d->label->setTextFormat(Qt::PlainText);
    d->buttons = new QWidget(this);
    auto *buttonRow = new QHBoxLayout(d->buttons);
    buttonRow->setContentsMargins(px(8), 0, 0, 0);
    buttonRow->setSpacing(px(12));
    d->closeButton = new VLiteCloseButton(this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(14), px(4), px(14), px(4));
    row->setSpacing(px(8));
    for (QWidget *part :
         std::initializer_list<QWidget *>{d->icon, d->ring, d->label, d->buttons, d->closeButton})
        row->addWidget(part);
    d->updateIcon();

    connect(&d->hideTimer, &QTimer::timeout, this, [this] {
        if (d->hoverStay && isVisible() && underMouse())
            return;
        d->hideTimer.stop();
        d->hiddenWithAnchor = false;
        close();
    });
    connect(d->closeButton, &VLiteButton::clicked, this, &QWidget::close);
}

VLiteToastWidget::~VLiteToastWidget() = default;

void VLiteToastWidget::setText(const QString &text)
{
    d->label->setText(text);
    prepareContentAnchor();
}

QString VLiteToastWidget::text() const
{
    return d->label->text();
}

void VLiteToastWidget::setMessageType(MessageType type)
{
    d->type = type;
    d->updateIcon();
}

void VLiteToastWidget::setIconVisible(bool visible)
{
    d->iconVisible = visible;
    d->updateIcon();
}

void VLiteToastWidget::setAutoHide(bool on)
{
    d->autoHide = on;
    if (on)
        d->hideTimer.start(d->buttons->layout()->isEmpty() ? kAutoHideMs : kAutoHideWithButtonsMs);
    else
        d->hideTimer.stop();
}

void VLiteToastWidget::setAutoVisible(bool on)
{
    d->autoVisible = on;
}

void VLiteToastWidget::setHoverStayMode(bool on)
{
    d->hoverStay = on;
}

void VLiteToastWidget::setShowUpDuration(int ms)
{
    d->showUpMs = ms;
}

void VLiteToastWidget::startShowUpAnimation()
{
    setAutoHide(d->autoHide);
    if (d->showUpMs <= 0)
        return;
    auto *effect = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(d->showUpMs);
    fade->start();
}

QWidget *VLiteToastWidget::buttonGroup() const
{
    return d->buttons;
}

void VLiteToastWidget::updateButtonGroup()
{
    prepareContentAnchor();
}

VLiteCloseButton *VLiteToastWidget::closeButton() const
{
    return d->closeButton;
}

void VLiteToastWidget::show(QWidget *anchor, Qt::Alignment alignment)
{
    if (d->anchor)
        d->anchor->removeEventFilter(this);
    d->anchor = anchor;
    d->alignment = alignment;
    if (anchor)
        anchor->installEventFilter(this);
    prepareContentAnchor();
    show();
    raise();
}

QWidget *VLiteToastWidget::anchorWidget() const
{
    return d->anchor;
}

QPoint VLiteToastWidget::anchorOffset() const
{
    return {0, px(d->alignment & Qt::AlignBottom ? -kDistanceFromEdge : kDistanceFromEdge)};
}

void VLiteToastWidget::prepareContentAnchor()
{
    d->buttons->layout()->activate();
    d->buttons->setVisible(!d->buttons->layout()->isEmpty());
    layout()->activate();
    adjustSize();
    if (d->anchor)
        moveWithAnchor();
}

void VLiteToastWidget::moveWithAnchor()
{
    if (!d->anchor)
        return;
    const int top = d->alignment & Qt::AlignBottom ? d->anchor->height() - height() : 0;
    const QPoint global =
        d->anchor->mapToGlobal(QPoint((d->anchor->width() - width()) / 2, top) + anchorOffset());
    move(isWindow() ? global : parentWidget()->mapFromGlobal(global));
}

bool VLiteToastWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->anchor)
        return false;
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        moveWithAnchor();
    } else if (event->type() == QEvent::Hide && d->autoVisible && isWindow() && isVisible()) {
        // A child goes with its parent by itself.
        d->hiddenWithAnchor = true;
        hide();
    } else if (event->type() == QEvent::Show && std::exchange(d->hiddenWithAnchor, false)) {
        show();
    }
    return false;
}
