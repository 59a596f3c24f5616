/*
 * Holds the banner from createBanner() inside a reminder bar: the banner's signals drive closing
 * and height, and its "canShow" property decides whether refreshReminderVisibility() shows the
 * bar.
 */
#include "gallery/reminders/volfontbanneradreminder.h"

#include "foundation/host/nuolite/vlitestyle.h"

#include <QBoxLayout>

bool VOlFontBannerAdReminder::isAnchorVisible() const
{
    return m_banner && m_banner->property("canShow").toBool();
}

QWidget *VOlFontBannerAdReminder::createBanner()
{
    return nullptr;
}

void VOlFontBannerAdReminder::initUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(VLiteStyle::dpiScaledMargins(6, 8, 0, 8));
    m_banner = createBanner();
    if (m_banner) {
        outer->addWidget(m_banner);
        // The banner is known only as a QWidget, so its signals are connected by name and matched
        // at run time.
        connect(m_banner, SIGNAL(sigClickClose()), SIGNAL(closed()));
        connect(m_banner, SIGNAL(sigResize(const QSize &)), SLOT(onResize(const QSize &)));
    }
    outer->addStretch(1);
}

// The banner brings its own background.
void VOlFontBannerAdReminder::paintEvent(QPaintEvent *) {}

void VOlFontBannerAdReminder::onResize(const QSize &size)
{
    if (!layout() || !parentWidget())
        return;
    // At a scale of 1 the margins add 8 above and 8 below, so a banner 100 high makes the bar 116
    // high.
    setFixedSize(parentWidget()->width(), size.grownBy(layout()->contentsMargins()).height());
    emit sigResize(this->size());
}

void refreshReminderVisibility(VOlFontBannerAdReminder *reminder)
{
    if (reminder)
        reminder->setVisible(reminder->isAnchorVisible());
}
