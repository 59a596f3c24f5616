#pragma once

#include "foundation/host/vshell/vgalleryabstractmodel.h"

#include <QPointer>
#include <QWidget>

// The content of a classic drop-down: the search box and the gallery, on the gallery's background.
class VxMenuWidgetContainer : public QWidget
{
    Q_OBJECT
public:
    VxMenuWidgetContainer(QObject *galleryModel, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<VGalleryAbstractModel> m_model;
};
