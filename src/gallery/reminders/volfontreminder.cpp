/*
 * Draws and positions a notice bar over a gallery and turns clicks on it into signals. The first
 * setReminderText() runs build(), which calls the virtual initUi() and applySkinColors() and then
 * ties the bar to the view's width and scrolling. Two visibilities are kept apart: setVisible()
 * records what the owner wants in m_visibleRequested, while onViewPortChanged() shows or hides the
 * widget itself as the anchor row scrolls. showEvent() and hideEvent() announce both kinds of
 * change.
 */
#include "gallery/reminders/volfontreminder.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vtoolbutton.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

VOlFontReminder::VOlFontReminder(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_galleryView(qobject_cast<VGalleryView *>(parent))
{
    setMinimumHeight(scaled(32));
}

void VOlFontReminder::setReminderText(const QString &text)
{
    // The flag is set before build() runs, since an applySkinColors() override may call
    // setReminderText() again, as VOlFontDownloadReminder does, and would otherwise build without
    // end.
    if (!std::exchange(m_built, true))
        build();
    if (m_textLabel)
        m_textLabel->setText(text);
}

void VOlFontReminder::build()
{
    initUi();
    // Runs after initUi(), so it reaches the labels that a subclass adds, but not those nested
    // deeper, such as inside a banner.
    for (QLabel *label : findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        setPixelFont(label, 12);
    applySkinColors();
    if (const VApplication *application = VApplication::instance(); application && application->skin())
        connect(application->skin(), &VAppSkin::skinChanged, this, &VOlFontReminder::applySkinColors);
    if (!m_galleryView)
        return;
    setFixedWidth(m_galleryView->width());
    m_galleryView->installEventFilter(this);
    connect(m_galleryView, &VGalleryView::viewPortChanged, this, &VOlFontReminder::onViewPortChanged);
}

void VOlFontReminder::initUi()
{
    QBoxLayout *row = createRow({8, 5, 8, 5});
    row->addStretch();
    addTextLabel(row);
    row->addStretch();
    createCloseButton(row);
}

QBoxLayout *VOlFontReminder::createRow(const QMargins &designMargins)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins({});
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(VLiteStyle::dpiScaledMargins(designMargins));
    outer->addLayout(row);
    return row;
}

void VOlFontReminder::addTextLabel(QBoxLayout *row)
{
    m_textLabel = new QLabel(this);
    m_textLabel->installEventFilter(this);
    row->addWidget(m_textLabel);
}

void VOlFontReminder::createCloseButton(QBoxLayout *row)
{
    m_closeButton = new VToolButton(this);
    m_closeButton->setSendComplete(false);
    m_closeButton->setFixedSize(VLiteStyle::dpiScaledSize(16, 16));
    m_closeButton->setCursor(Qt::PointingHandCursor);
    m_closeButton->setButtonStyle(VToolButton::BareIcon);
    connect(m_closeButton, &VToolButton::clicked, this, &VOlFontReminder::closed);
    row->addWidget(m_closeButton);
}

QIcon VOlFontReminder::closeIcon()
{
    QIcon icon;
    icon.addPixmap(iconPixmap16(isDarkSkin() ? ":/icons/16x16/onlinefont_remind_close_normal_dark.svg"
                                             : ":/icons/16x16/onlinefont_remind_close_normal.svg"));
    icon.addPixmap(iconPixmap16(":/icons/16x16/onlinefont_remind_close_hover.svg"), QIcon::Active);
    icon.addPixmap(iconPixmap16(":/icons/16x16/onlinefont_remind_close_click.svg"), QIcon::Selected);
    return icon;
}

void VOlFontReminder::applySkinColors()
{
    if (m_closeButton)
        m_closeButton->setIcon(closeIcon());
    setTextColor(m_textLabel, plainTextColor());
}

QColor VOlFontReminder::plainTextColor()
{
    return isDarkSkin() ? "#D3D5D8" : "#36425A";
}

QColor VOlFontReminder::linkColor()
{
    return isDarkSkin() ? "#3D73DA" : "#417FF9";
}

void VOlFontReminder::setTextColor(QLabel *label, const QColor &color)
{
    if (!label)
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void VOlFontReminder::setVisible(bool visible)
{
    // Set first, because QWidget::setVisible() leads to showEvent() and hideEvent(), where
    // onViewPortChanged() and the receivers of sigHided() read the request.
    m_visibleRequested = visible;
    const bool wasVisible = isVisible();
    QWidget::setVisible(visible);
    // Qt sends no event for a bar that is out of sight already, but the room for it must still be given back.
    if (!visible && !wasVisible)
        emit sigHided();
}

void VOlFontReminder::onViewPortChanged()
{
    // Without the check of the request, scrolling would bring back a bar that its owner has
    // hidden.
    if (!m_galleryView || !m_anchorItem || !m_visibleRequested || !m_galleryView->model())
        return;
    const int index = m_galleryView->model()->indexOf(m_anchorItem);
    // A row at 300 in a view scrolled by 120 puts the bar at 180; scrolled by 350 it gives -50,
    // and the bar hides.
    const int top = m_galleryView->itemGemetry(index).top() - m_galleryView->viewPort();
    if (top >= 0)
        move(0, top);
    // The base version is called so that m_visibleRequested stays true and scrolling back shows
    // the bar again.
    QWidget::setVisible(top >= 0);
}

bool VOlFontReminder::takeClick(const QEvent *event)
{
    if (event->type() != QEvent::MouseButtonRelease
        || static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton)
        return false;
    emit textAreaClicked();
    return true;
}

bool VOlFontReminder::event(QEvent *event)
{
    return takeClick(event) || QWidget::event(event);
}

bool VOlFontReminder::eventFilter(QObject *watched, QEvent *event)
{
    // This is meant for the view's resize; the text label is watched as well, and its resize just
    // sets the same width again.
    if (event->type() == QEvent::Resize && parentWidget())
        setFixedWidth(parentWidget()->width());
    // Returning true stops the release here; if it went on to the bar, event() would emit
    // textAreaClicked() a second time.
    return watched == m_textLabel && takeClick(event);
}

void VOlFontReminder::paintEvent(QPaintEvent *)
{
    QRect bar = rect();
    vuiopt::cutRectLeft(bar, scaled(6), layoutDirection());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(isDarkSkin() ? "#353F4F" : "#ECF2FE"));
    painter.drawRoundedRect(bar, scaled(2), scaled(2));
}

void VOlFontReminder::showEvent(QShowEvent *event)
{
    // Scrolling is not followed while the bar is not requested, so its place is worked out anew
    // before the signals go out.
    onViewPortChanged();
    emit showed();
    emit sigResize(size());
    QWidget::showEvent(event);
}

void VOlFontReminder::hideEvent(QHideEvent *event)
{
    emit sigHided();
    QWidget::hideEvent(event);
}
