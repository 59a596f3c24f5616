#include "gallery/tips/volfontgallerytipmgr.h"

#include "foundation/hostobjects.h"

#include <QTimer>

namespace {

constexpr int kPauseBetweenTipsMs = 50;

} // namespace

VOlFontGalleryTipMgr::VOlFontGalleryTipMgr(QWidget *tipParent) : m_tipParent(tipParent) {}

void VOlFontGalleryTipMgr::showTip(const VOlFontGalleryTipInfo &info)
{
    m_queue.enqueue(info);
    showNextTip();
}

void VOlFontGalleryTipMgr::showNextTip()
{
    // Without a parent there is no place for a tip, and nobody to own its window.
    if (!m_tipParent)
        m_queue.clear();
    if (m_queue.isEmpty())
        return;
    if (!m_tip) {
        m_tip = new VOlFontGalleryTip(m_tipParent);
        connect(m_tip, &VOlFontGalleryTip::sigFinished, this, &VOlFontGalleryTipMgr::onTipFinished);
    }
    if (m_tip->isVisible())
        return;
    if (isSlideShowPlaying(m_tip)) {
        m_tip->close();
        m_queue.clear();
        return;
    }
    m_tip->showInfo(m_queue.dequeue());
}

void VOlFontGalleryTipMgr::onTipFinished()
{
    QTimer::singleShot(kPauseBetweenTipsMs, this, &VOlFontGalleryTipMgr::showNextTip);
}
