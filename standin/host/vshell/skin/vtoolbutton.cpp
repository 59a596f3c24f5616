#include "foundation/host/vshell/vtoolbutton.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "host/look/theme.h"

#include <QPainter>

VToolButton::VToolButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setAttribute(Qt::WA_Hover);
    setIconSize({look::px(16), look::px(16)});
    connect(this, &QToolButton::clicked, this, [this] {
        if (m_sendComplete && window()->windowType() == Qt::Popup)
            window()->close();
    });
}

void VToolButton::setButtonStyle(int style)
{
    m_style = style;
    update();
}

void VToolButton::setSendComplete(bool on)
{
    m_sendComplete = on;
}

void VToolButton::paintEvent(QPaintEvent *event)
{
    if (!(m_style & NoBackground))
        return QToolButton::paintEvent(event);
    const QIcon::Mode mode = !isEnabled()   ? QIcon::Disabled
                             : isDown()     ? QIcon::Selected
                             : underMouse() ? QIcon::Active
                                            : QIcon::Normal;
    QPainter painter(this);
    icon().paint(&painter, vuiopt::calcSubRect(rect(), iconSize()), Qt::AlignCenter, mode);
}

VPlumeDialogCloseButton::VPlumeDialogCloseButton(QWidget *parent) : VToolButton(parent)
{
    setButtonStyle(BareIcon);
    setIcon(VDrawHelper::loadIcon("close_vd"));
    setAccessibleName(tr("Close"));
}
