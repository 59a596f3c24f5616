#include "gallery/section/vxmenuwidgetcontainer.h"

#include <QPainter>

VxMenuWidgetContainer::VxMenuWidgetContainer(QObject *galleryModel, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint)
    , m_model(qobject_cast<VGalleryAbstractModel *>(galleryModel))
{
    // By this the host recognises the add-on's content.
    setProperty("onlineFont", true);
}

void VxMenuWidgetContainer::paintEvent(QPaintEvent *)
{
    if (m_model)
        QPainter(this).fillRect(rect(), m_model->getBackColor(true, true));
}
