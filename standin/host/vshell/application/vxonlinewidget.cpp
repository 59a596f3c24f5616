/*
 * Gives out a stored preferred size, but only for a widget nested inside this one; otherwise the
 * result is an invalid QSize.
 */
#include "foundation/host/vshell/vxonlinewidget.h"

VxOnlineWidget::VxOnlineWidget(QWidget *parent, const QSize &preferredSize)
    : QWidget(parent)
    , m_preferredSize(preferredSize)
{}

QSize VxOnlineWidget::getPerferSize(QWidget *contentParent) const
{
    return isAncestorOf(contentParent) ? m_preferredSize : QSize();
}
