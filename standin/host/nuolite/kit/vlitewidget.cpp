#include "foundation/host/nuolite/vlitewidget.h"

#include "host/look/themedpainting.h"

#include <QPainter>

VLiteWidgetBase::VLiteWidgetBase(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // This has to be decided before the native window exists.
    if (flags & Qt::FramelessWindowHint)
        setAttribute(Qt::WA_TranslucentBackground);
}

void VLiteWidgetBase::applyThemeClass(const QString &name)
{
    look::setThemeClass(this, name);
    if (const int padding = look::ThemedLook{name, {}}.length("padding"))
        setContentsMargins(padding, 0, padding, 0);
}

QString VLiteWidgetBase::themeClass() const
{
    return look::themeClassOf(this);
}

VLiteWidget::VLiteWidget(QWidget *parent, Qt::WindowFlags flags) : VLiteWidgetBase(parent, flags) {}

void VLiteWidget::paintEvent(QPaintEvent *)
{
    if (themeClass().isEmpty())
        return;
    QPainter painter(this);
    look::ThemedLook{themeClass(), {}}.paintPanel(painter, rect());
}

VLiteIconWidget::VLiteIconWidget(QWidget *parent) : QWidget(parent) {}

void VLiteIconWidget::setIcon(const QIcon &icon)
{
    m_icon = icon;
    update();
}

QIcon VLiteIconWidget::icon() const
{
    return m_icon;
}

void VLiteIconWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    m_icon.paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}
