/*
 * Shows a text in a bubble beside a widget or at a given point. Both forms of showText() end in
 * ensureLabel(), which builds the label when needed, and then in popup(). The label lives inside
 * the content widget, which others may replace through setContentWidget(); the next text then gets
 * a new label.
 */
#include "menulist/kit/tooltips/volftooltip.h"

#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/widgethelpers.h"

#include <QHBoxLayout>

namespace {

constexpr int kFadeInMs = 200;
constexpr int kHorizontalPadding = 12;
constexpr int kVerticalPadding = 8;
constexpr int kTextPixelSize = 12;

} // namespace

VOlfToolTip::VOlfToolTip(QWidget *parent)
    : VLitePopupWidget(parent, Qt::ToolTip | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                                   | Qt::WindowDoesNotAcceptFocus)
{
    // Together with the window flag above, this lets the mouse through. Content that is to be
    // clicked needs both removed.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setArrowVisible(true);
    setPopupAnimationEnabled(true);
    setPopupAnimationDuration(kFadeInMs);
    setPopupDirection(PopupBelow);
    setContentsMargins(VLiteStyle::dpiScaledMargins(kHorizontalPadding, kVerticalPadding, kHorizontalPadding,
                                                    kVerticalPadding));
}

void VOlfToolTip::showText(const QString &text, QWidget *anchor)
{
    ensureLabel();
    m_label->setText(text);
    popup(anchor);
}

void VOlfToolTip::showText(const QString &text, QWidget *anchor, const QPoint &anchorPos)
{
    setCustomAnchorPos(anchorPos);
    showText(text, anchor);
}

QString VOlfToolTip::text() const
{
    return m_label ? m_label->text() : QString();
}

// For a rectangle at 0,0 of 100 by 40 the centre is 49,19, so PopupBelow gives 49,39.
QPoint VOlfToolTip::anchorPoint(const QRect &rect, PopupDir direction)
{
    if (direction == PopupAbove || direction == PopupBelow)
        return rect.center() + QPoint(0, direction == PopupAbove ? -rect.height() / 2 : rect.height() / 2);
    // Left and right swap in a right-to-left layout: with the same rectangle, PopupLeft gives x =
    // -1 normally and 99 when mirrored.
    const bool onLeft = (direction == PopupLeft) != VRTLHelper::isRightToLeft();
    return rect.center() + QPoint(onLeft ? -rect.width() / 2 : rect.width() / 2, 0);
}

void VOlfToolTip::ensureLabel()
{
    // A label whose parent is not the current content would not be seen, so it does not count.
    if (m_label && m_label->parentWidget() == contentWidget())
        return;
    auto *content = new QWidget(this);
    m_label = new VLiteLabel(content);
    // The titles of font sets come from the server.
    m_label->setTextFormat(Qt::PlainText);
    m_label->applyThemeClass("VOlfToolTip_Text");
    setPixelFont(m_label, kTextPixelSize);
    auto *layout = new QHBoxLayout(content);
    layout->setContentsMargins({});
    layout->addWidget(m_label);
    setContentWidget(content);
}
