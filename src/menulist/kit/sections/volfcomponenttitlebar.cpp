/*
 * Paints the arrow, the texts and the focus frame itself in paintEvent(), so the setters store a
 * value and ask for a repaint. Only the owner's right widget is a real child, placed by the
 * layout, and drawTexts() leaves its width free. Clicks and Return go through setExpanded(), which
 * changes the state and emits the signals on which the owner shows or hides the content. Painting
 * also decides whether the title is offered as a tooltip, since only there is it known to be cut
 * short.
 */
#include "menulist/kit/sections/volfcomponenttitlebar.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/platform/plainfacetext.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/kit/widgets/widgetlayout.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kHeight = 24;
constexpr int kTrailingMargin = 4;
constexpr int kIndentWithArrow = 16;
constexpr int kIndentWithoutArrow = 8;
// At a scale of 1 the arrow reaches from 4 to about 10, clear of the title that begins at 16.
constexpr int kArrowCentre = 7;
constexpr int kArrowHalfSide = 3;
constexpr int kTextPixelSize = 12;
constexpr int kGapAfterElidedTitle = 6;
constexpr int kGapBeforeSubTitle = 4;
constexpr qreal kTitleAlpha = 0.66;
constexpr qreal kSubTitleAlpha = 0.46;
constexpr int kFocusFrameOverhang = 2;
constexpr int kFocusFrameWidth = 2;
constexpr int kFocusFrameRadius = 4;

} // namespace

VOlfComponentTitleBar::VOlfComponentTitleBar(QWidget *parent) : VLiteWidget(parent)
{
    setFixedHeight(scaled(kHeight));
    setContentsMargins(visualMargins(0, 0, kTrailingMargin, 0));
    setFocusPolicy(Qt::StrongFocus);
    setProperty("qtspyName", "VOlfComponentTitleBar");
    setProperty(kKeyControlItemProperty, true);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    // An aligned layout takes its size hint rather than the whole bar, so the right widget is not
    // stretched over the painted title.
    layout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void VOlfComponentTitleBar::setTitle(const QString &title)
{
    m_title = title;
    // The title is painted and not held by a label, so assistive tools need it given to them here.
    setAccessibleName(title);
    update();
}

void VOlfComponentTitleBar::setSubTitle(const QString &subTitle)
{
    m_subTitle = subTitle;
    update();
}

void VOlfComponentTitleBar::setExpandable(bool expandable)
{
    // The expansion stays as it is: a bar that is collapsed when it stops being expandable remains
    // so, since setExpanded() then returns early.
    m_expandable = expandable;
    update();
}

void VOlfComponentTitleBar::setExpanded(bool expanded, bool noReport)
{
    if (!m_expandable || m_expanded == expanded)
        return;
    // Set before the signals, so that their slots already read the new state from isExpanded().
    m_expanded = expanded;
    if (expanded)
        emit sigExpand();
    else
        emit sigCollapse(noReport);
    if (m_rightWidget && m_rightWidgetOnlyWhileExpanded)
        m_rightWidget->setVisible(m_expanded);
    update();
}

int VOlfComponentTitleBar::indent() const
{
    // Unscaled, so a caller that needs real pixels applies scaled(), as drawTexts() does.
    return m_expandable ? kIndentWithArrow : kIndentWithoutArrow;
}

void VOlfComponentTitleBar::setKeyFocused(bool focused)
{
    m_keyFocused = focused;
    update();
}

void VOlfComponentTitleBar::setRightWidget(QWidget *widget, bool onlyWhileExpanded)
{
    if (widget == m_rightWidget)
        return;
    discardWidget(m_rightWidget);
    m_rightWidget = widget;
    // Acted on in setExpanded(), when the state next changes.
    m_rightWidgetOnlyWhileExpanded = onlyWhileExpanded;
    if (widget) {
        layout()->addWidget(widget);
        offerButtonsToKeyControl(widget);
    }
    update();
}

void VOlfComponentTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the bar, or released over the right widget, does not toggle.
    if (QApplication::widgetAt(event->globalPos()) != this)
        return;
    setExpanded(!m_expanded, false);
    VLiteWidget::mouseReleaseEvent(event);
}

void VOlfComponentTitleBar::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        setExpanded(!m_expanded, false);
    VLiteWidget::keyPressEvent(event);
}

void VOlfComponentTitleBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_expandable)
        drawArrow(painter);
    // The texts come before the frame, which ends where the last drawn text ends.
    const QRect textRect = drawTexts(painter);
    if (m_keyFocused)
        drawFocusFrame(painter, textRect);
}

void VOlfComponentTitleBar::drawArrow(QPainter &painter) const
{
    const qreal half = scaled(kArrowHalfSide);
    // An equilateral triangle pointing right, turned about the origin. With a half side of 3 the
    // upright edge is 6 long at x = -3 and the tip lies at about 2.2, which makes the other two
    // edges 6 long as well.
    const QPointF corners[] = {{-half, -half}, {-half, half}, {(std::sqrt(3.0) - 1) * half, 0}};
    const QColor color = themePaletteColor("vd-color-icon-secondary");

    painter.save();
    painter.translate(isRightToLeft() ? width() - scaled(kArrowCentre) : scaled(kArrowCentre), height() / 2);
    // Expanded points down in both directions of layout; collapsed points towards the title.
    if (m_expanded)
        painter.rotate(90);
    else if (isRightToLeft())
        painter.rotate(180);
    painter.setPen(color);
    painter.setBrush(color);
    painter.drawPolygon(corners, std::size(corners));
    // Undoes the shift and the turn, without which the texts would be drawn in the arrow's
    // coordinates.
    painter.restore();
}

QFont VOlfComponentTitleBar::textFont() const
{
    QFont textFont = font();
    textFont.setPixelSize(scaled(kTextPixelSize));
    return textFont;
}

// Returns the rectangle of the last text drawn.
QRect VOlfComponentTitleBar::drawTexts(QPainter &painter)
{
    const QFont textFont = this->textFont();
    painter.setFont(textFont);
    const QFontMetrics metrics = painter.fontMetrics();
    // Measured from the face where it can be, so that the texts' size costs no font engine of Qt's.
    const auto advanceOf = [&textFont](const QString &text) {
        return PlainFaceText::horizontalAdvance(textFont, text);
    };

    const Qt::LayoutDirection direction = layoutDirection();
    QRect area = rect();
    // Asks for the widget's own hidden flag, which setExpanded() sets, and not whether its window
    // is on screen.
    if (m_rightWidget && !m_rightWidget->isHidden())
        vuiopt::cutRectRight(area, m_rightWidget->sizeHint().width(), direction);
    vuiopt::cutRectLeft(area, scaled(indent()), direction);

    // On a bar 274 wide at a scale of 1, with an arrow and no right widget, 258 remain. A title of
    // 258 is still drawn whole, while one of 259 is elided to 252 and leaves no place for the
    // subtitle.
    if (advanceOf(m_title) > area.width()) {
        const int room = area.width() - scaled(kGapAfterElidedTitle);
        const QRect titleRect = vuiopt::cutRectLeft(area, room, direction);
        drawText(painter, metrics.elidedText(m_title, isRightToLeft() ? Qt::ElideLeft : Qt::ElideRight, room),
                 kTitleAlpha, titleRect, &m_titlePicture);
        offerTitleAsToolTip(titleRect);
        return titleRect;
    }
    // The title fits now, so an offer made by an earlier, narrower painting has to go.
    offerTitleAsToolTip({});
    const QRect titleRect = vuiopt::cutRectLeft(area, advanceOf(m_title), direction);
    drawText(painter, m_title, kTitleAlpha, titleRect, &m_titlePicture);

    const int subTitleWidth = m_subTitle.isEmpty() ? 0 : advanceOf(m_subTitle);
    // The subtitle is drawn whole or not at all. With 158 left after the title, the gap of 4
    // allows a subtitle of up to 153.
    if (m_subTitle.isEmpty() || scaled(kGapBeforeSubTitle) + subTitleWidth >= area.width())
        return titleRect;
    vuiopt::cutRectLeft(area, scaled(kGapBeforeSubTitle), direction);
    const QRect subTitleRect = vuiopt::cutRectLeft(area, subTitleWidth, direction);
    drawText(painter, m_subTitle, kSubTitleAlpha, subTitleRect, &m_subTitlePicture);
    return subTitleRect;
}

void VOlfComponentTitleBar::drawText(QPainter &painter, const QString &text, qreal alpha, const QRect &rect,
                                     PlainFaceText::Picture *picture)
{
    QColor color = themePaletteColor("vd-color-text-secondary");
    // Replaces the alpha of the theme's colour rather than multiplying it.
    color.setAlphaF(alpha);
    // Qt draws the text when the face cannot. Title and subtitle each hand in a picture of their
    // own, and drawsTitleFromFace() looks at the title's.
    if (!PlainFaceText::drawLine(painter, painter.font(), text, color, rect, Qt::AlignCenter, picture))
        VDrawHelpFunc::drawColorText(&painter, text, color, rect, Qt::AlignCenter);
}

// An empty rectangle withdraws the offer.
void VOlfComponentTitleBar::offerTitleAsToolTip(const QRect &elidedTitleRect)
{
    if (elidedTitleRect.isEmpty())
        return setToolTip({});
    setToolTip(m_title);
    // Set again on each painting that elides, because the rectangle moves with the bar's width and
    // the right widget.
    setProperty(kToolTipRectProperty, elidedTitleRect);
    VOlfToolTipHook::install(this);
}

void VOlfComponentTitleBar::drawFocusFrame(QPainter &painter, const QRect &textRect) const
{
    // Half the pen's width, so that the stroke, which is centred on the frame's edge, is not
    // clipped by the bar.
    const int inset = scaled(1);
    QRect frame = rect().adjusted(inset, inset, -inset, -inset);
    if (!textRect.isEmpty() && isRightToLeft())
        frame.setLeft(textRect.left() - scaled(kFocusFrameOverhang));
    else if (!textRect.isEmpty())
        frame.setRight(textRect.right() + scaled(kFocusFrameOverhang));

    painter.setPen(QPen(themePaletteColor("vd-color-public-hover"), scaled(kFocusFrameWidth)));
    painter.drawRoundedRect(frame, scaled(kFocusFrameRadius), scaled(kFocusFrameRadius));
}
