/*
 * Lays out and paints a notice with a text, an optional icon, a link and a close button. The
 * constructor creates the labels and the button and passes their clicks on as signals; setupUi()
 * then gives them sizes, fonts and the layout. The two text setters come after it, as the link's
 * width is measured with the font set there.
 */
#include "menulist/kit/widgets/volfbannerwidget.h"

#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/nuolite/vliteclickablelabel.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/widgets/widgetlayout.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {

constexpr int kWidth = 274;
constexpr int kRadius = 6;
constexpr int kLeadingMargin = 12;
constexpr int kTrailingMargin = 8;
constexpr int kVerticalMargin = 5;
// The icon and its gap are taken out of this width. Of the 274, margins use 12 + 8, the text 166
// and the close button 18, which leaves 70 for the link.
constexpr int kTextWidth = 166;
constexpr int kTextPixelSize = 12;
constexpr int kIconSize = 16;
constexpr int kGapAfterIcon = 6;
constexpr int kLinkPadding = 5;
constexpr int kCloseButtonSize = 18;

} // namespace

VOlfBannerWidget::VOlfBannerWidget(QWidget *parent)
    : VLiteWidget(parent)
    , m_staticLabel(new VLiteLabel(this))
    , m_clickableLabel(new VLiteClickableLabel(this))
    , m_closeButton(new VLiteCloseButton(this))
{
    connect(m_clickableLabel, &VLiteClickableLabel::labelClicked, this, &VOlfBannerWidget::sigTextClicked);
    connect(m_closeButton, &VLiteCloseButton::clicked, this, &VOlfBannerWidget::sigCloseClicked);
}

void VOlfBannerWidget::setupUi(bool withIcon)
{
    setFixedWidth(scaled(kWidth));
    applyThemeClass("VOlfBannerWidget");

    // With an icon the text gets 166 - 16 - 6 = 144, so the room for the link stays the same.
    m_staticLabel->setFixedWidth(scaled(withIcon ? kTextWidth - kIconSize - kGapAfterIcon : kTextWidth));
    m_staticLabel->setTextFormat(Qt::PlainText);
    m_staticLabel->setMultiLineTextAutoElide(true);
    m_staticLabel->setWrapAnywhere(true);
    m_staticLabel->applyThemeClass("VOlfBannerWidget_StaticText");
    setPixelFont(m_staticLabel, kTextPixelSize);

    m_clickableLabel->setUnderlineMode(VLiteClickableLabel::UnderlineOnHover);
    m_clickableLabel->setContentsMargins(VLiteStyle::dpiScaledMargins(kLinkPadding, 0, kLinkPadding, 0));
    m_clickableLabel->applyThemeClass("VOlfBannerWidget_ClickableText");
    // Stays hidden until setClickableText() brings a text that is not empty.
    m_clickableLabel->hide();
    setPixelFont(m_clickableLabel, kTextPixelSize);

    m_closeButton->setFixedSize(VLiteStyle::dpiScaledSize(kCloseButtonSize, kCloseButtonSize));
    m_closeButton->applyThemeClass("VOlfBannerWidget_CloseButton");

    layOut(withIcon);
}

void VOlfBannerWidget::setStaticText(const QString &text)
{
    m_staticLabel->setText(text);
    // The text may now wrap to another number of lines, so the parent layout has to ask for the
    // size again.
    updateGeometry();
}

void VOlfBannerWidget::setClickableText(const QString &text)
{
    m_clickableLabel->setText(text);
    // The padding is counted on both sides: a text 48 wide gets 48 + 10 = 58 at a scale of 1.
    m_clickableLabel->setFixedWidth(m_clickableLabel->fontMetrics().horizontalAdvance(text)
                                    + scaled(2 * kLinkPadding));
    m_clickableLabel->setVisible(!text.isEmpty());
    updateGeometry();
}

void VOlfBannerWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Without this the default pen would draw an outline around the filled shape.
    painter.setPen(Qt::NoPen);
    painter.setBrush(themePaletteColor("vd-color-state-pressed-public"));
    painter.drawRoundedRect(rect(), scaled(kRadius), scaled(kRadius));
}

void VOlfBannerWidget::layOut(bool withIcon)
{
    setContentsMargins(visualMargins(kLeadingMargin, kVerticalMargin, kTrailingMargin, kVerticalMargin));
    // Qt refuses a second layout on the same widget, which is why this can run only once.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    if (withIcon) {
        auto *icon = new VLiteIconWidget(this);
        icon->setFixedSize(VLiteStyle::dpiScaledSize(kIconSize, kIconSize));
        icon->setIcon(VDrawHelper::loadIcon("reminder_surface_information_l_24"));
        layout->addWidget(icon, 0, Qt::AlignTop);
        layout->addSpacing(scaled(kGapAfterIcon));
    }
    // The first line of each text is level with the close button.
    m_staticLabel->setMinimumHeight(scaled(kCloseButtonSize));
    m_clickableLabel->setMinimumHeight(scaled(kCloseButtonSize));
    layout->addWidget(m_staticLabel, 0, Qt::AlignTop);
    // Takes up the spare width, so the close button stays at the trailing edge even while the link
    // is hidden.
    layout->addStretch();
    layout->addWidget(m_clickableLabel, 0, Qt::AlignTop);
    layout->addWidget(m_closeButton, 0, Qt::AlignTop);
}
