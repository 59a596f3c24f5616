#pragma once

#include "gallery/tips/volfontgallerytip.h"

#include <QQueue>

// Shows tips one after the other. It has no parent; its owner deletes it.
class VOlFontGalleryTipMgr : public QObject
{
    Q_OBJECT
public:
    // The tip parent, usually a font box, owns the tip window and tells which main window the tips belong to.
    explicit VOlFontGalleryTipMgr(QWidget *tipParent);

    // During a slide show tips are dropped.
    void showTip(const VOlFontGalleryTipInfo &info);

private:
    void showNextTip();
    void onTipFinished();

    QPointer<QWidget> m_tipParent;
    QQueue<VOlFontGalleryTipInfo> m_queue;
    QPointer<VOlFontGalleryTip> m_tip;
};
