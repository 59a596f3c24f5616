/*
 * Centres a busy ring with a label below it. The constructor makes the label before setupUi places
 * it, so setText can be called as soon as the object exists.
 */
#include "menulist/kit/widgets/volfprogressringwidget.h"

#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/host/nuolite/vliteprogressring.h"
#include "foundation/host/nuolite/vlitestyle.h"

#include <QVBoxLayout>

namespace {

constexpr int kRingSize = 24;

} // namespace

VOlfProgressRingWidget::VOlfProgressRingWidget(QWidget *parent)
    : VLiteWidget(parent)
    , m_label(new VLiteLabel(this))
{
    setupUi();
}

void VOlfProgressRingWidget::setText(const QString &text)
{
    m_label->setText(text);
}

void VOlfProgressRingWidget::setupUi()
{
    auto *ring = new VLiteProgressRing(this);
    ring->setFixedSize(VLiteStyle::dpiScaledSize(kRingSize, kRingSize));
    ring->setWaitingAnimation(VLiteProgressRing::BreathingArc);
    ring->setTailStyle(true);
    ring->setStartupAnimationEnabled(true);

    auto *layout = new QVBoxLayout(this);
    // This stretch and the one at the end share the spare height equally, which keeps the pair in
    // the middle.
    layout->addStretch();
    layout->addWidget(ring, 0, Qt::AlignHCenter);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    layout->addStretch();
}
