#include "gallery/tips/volfontgallerytip.h"

#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "foundation/hostobjects.h"
#include "foundation/widgethelpers.h"

#include <QHBoxLayout>
#include <QPropertyAnimation>

namespace {

constexpr int kFadeMs = 3000;
constexpr qreal kOpaqueShare = 0.7;
constexpr int kDistanceFromViewTop = 77;

// Not Qt::Popup: a tip comes when a download happens to end, and a popup would swallow what the user is
// typing.
constexpr Qt::WindowFlags kWindowFlags = Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint;

} // namespace

VOlFontGalleryTip::VOlFontGalleryTip(QWidget *parent)
    : VLiteWidget(parent, kWindowFlags)
    , m_iconLabel(new QLabel(this))
    , m_textLabel(new VLiteLabel(this))
    , m_fade(new QPropertyAnimation(this, "windowOpacity", this))
{
    setFixedHeight(scaled(34));
    m_iconLabel->setFixedSize(VLiteStyle::dpiScaledSize(16, 16));
    m_textLabel->applyThemeClass("VOlFontGalleryTip_Main");
    m_textLabel->setTextFormat(Qt::PlainText);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(scaled(8));
    row->addWidget(m_iconLabel, 1);
    row->addWidget(m_textLabel);

    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(1.0);
    m_fade->setKeyValueAt(kOpaqueShare, 1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QPropertyAnimation::finished, this, &VOlFontGalleryTip::onAnimationFinished);
    attachToComboBox();
}

void VOlFontGalleryTip::attachToComboBox()
{
    auto *comboBox = nearestAncestor<VxGalleryFontComboBox>(this);
    if (!comboBox)
        return;
    m_comboBox = comboBox;
    m_comboBox->installEventFilter(this);
    if (QWidget *popup = comboBox->popupWidget())
        setParent(popup, windowFlags());
}

QWidget *VOlFontGalleryTip::activeView() const
{
    const auto *comboBox = qobject_cast<VxGalleryFontComboBox *>(m_comboBox);
    const QWidget *anchor = comboBox ? comboBox->popupWidget() : parentWidget();
    const VxMainWindow *window = anchor ? relatedMainWindow(anchor) : nullptr;
    return window ? window->getActiveView() : nullptr;
}

void VOlFontGalleryTip::showInfo(const VOlFontGalleryTipInfo &info)
{
    m_info = info;
    applyThemeClass(info.kind == VOlFontGalleryTipInfo::Failure ? "VOlFontGalleryTip_Error"
                                                                : "VOlFontGalleryTip_Success");
    m_iconLabel->setPixmap(info.icon.pixmap(m_iconLabel->size()));
    m_textLabel->setText(info.text);

    const QWidget *view = activeView();
    if (!view)
        return;
    layout()->activate();
    resize(sizeHint());
    move(view->mapToGlobal({(view->width() - width()) / 2, scaled(kDistanceFromViewTop)}));
    restartFade();
    show();
}

void VOlFontGalleryTip::restartFade()
{
    m_fade->stop();
    setWindowOpacity(1.0);
    m_fade->start();
}

void VOlFontGalleryTip::onAnimationFinished()
{
    emit sigFinished();
    close();
}

bool VOlFontGalleryTip::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_comboBox && event->type() == QEvent::Show)
        setVisible(m_fade->state() == QAbstractAnimation::Running);
    else if (watched == m_comboBox && event->type() == QEvent::Hide)
        hide();
    return false;
}

void VOlFontGalleryTip::mouseReleaseEvent(QMouseEvent *)
{
    hide();
    // The pointer has stopped the fade, and the tips that wait need it to end.
    m_fade->start();
}

void VOlFontGalleryTip::enterEvent(QEvent *)
{
    m_fade->stop();
    setWindowOpacity(1.0);
}

void VOlFontGalleryTip::leaveEvent(QEvent *)
{
    restartFade();
}

void VOlFontGalleryTip::hideEvent(QHideEvent *)
{
    if (mouseGrabber() == this)
        releaseMouse();
}
