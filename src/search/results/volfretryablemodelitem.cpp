/*
 * Draws the row that stands at the end of a search result while a request runs or after it has
 * failed. The base class owns the state and an endless animation of its rotation property; each
 * step notifies the gallery, and drawItem() hands over to the subclass's drawing for the current
 * state. One subclass is a single centred line, the other a tall section whose retry link alone
 * reacts to a click. The tall one learns where its link is only by drawing it, so hit tests depend
 * on an earlier paint.
 */
#include "search/results/volfretryablemodelitem.h"

#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "search/results/searchrows.h"

#include <QPainter>
#include <QPropertyAnimation>

using namespace searchrow;

namespace {

constexpr int kPixelSize = 12;
constexpr int kTurnMs = 1000;
constexpr int kFullCircle = 360;
// QPainter::drawArc() counts in sixteenths of a degree: an arc of 90 degrees is passed as 1440, a
// full circle as 5760.
constexpr int kArcUnitsPerDegree = 16;

namespace pagerow {
constexpr int kHeight = 28;
constexpr qreal kSpinnerDiameter = 13.33;
constexpr qreal kSpinnerPenWidth = 1.5;
constexpr int kSpinnerArc = 90;
constexpr int kSpinnerGap = 3;
constexpr int kLinkGap = 10;
} // namespace pagerow

namespace cloudrow {
constexpr int kHeight = 249;
constexpr qreal kSpinnerDiameter = 18;
constexpr qreal kSpinnerPenWidth = 3;
constexpr QPoint kSpinnerOffset(2, -14);
constexpr int kLoadingTextTop = 130;
constexpr int kLoadingTextHeight = 22;
constexpr int kTitleTop = 6;
constexpr int kTitleHeight = 24;
} // namespace cloudrow

// Shrinks the area it is given and returns the piece cut off, on the side where the layout
// direction begins. Calling it repeatedly lays out a line piece by piece.
QRect cutLeading(QRect &area, int width)
{
    return vuiopt::cutRectLeft(area, width, VRTLHelper::layoutDirection());
}

// What is left of the row from the point at which a centred line of that width begins.
QRect areaOfCentredLine(QRect row, int lineWidth)
{
    cutLeading(row, scaled(kIndent));
    // If 280 pixels remain after the indent and the line needs 100, another 90 are cut and the
    // line begins in the 190 that are left.
    cutLeading(row, (row.width() - lineWidth) / 2);
    return row;
}

} // namespace

VOlfRetryableModelItem::VOlfRetryableModelItem(VGalleryAbstractModel *model)
    : VGalleryModelAbstractItem(model)
    , m_spinnerAnimation(new QPropertyAnimation(this, "rotation", this))
{
    setProperty("qtspyItemFlag", "VOlfRetryableModelItem");
    m_spinnerAnimation->setDuration(kTurnMs);
    m_spinnerAnimation->setStartValue(0.0);
    // 0 and 360 degrees look the same, so the endless loop shows no jump when it starts over.
    m_spinnerAnimation->setEndValue(double(kFullCircle));
    m_spinnerAnimation->setLoopCount(-1);
    // Matches the initial value of m_state, for which setState() is not called.
    startSpinner();
}

void VOlfRetryableModelItem::setState(State state)
{
    m_state = state;
    if (state == Loading)
        startSpinner();
    else
        stopSpinner();
    notifyStatusChanged();
}

void VOlfRetryableModelItem::startSpinner()
{
    m_spinnerAnimation->start();
}

void VOlfRetryableModelItem::stopSpinner()
{
    m_spinnerAnimation->stop();
}

void VOlfRetryableModelItem::setRotation(double degrees)
{
    m_rotation = degrees;
    // Without this the turning would not show, as the animation only writes the property. It also
    // means a notification for each step, which ends once a failure stops the spinner.
    notifyStatusChanged();
}

void VOlfRetryableModelItem::click()
{
    emit sigRetryClicked();
}

void VOlfRetryableModelItem::drawItem(QPainter *painter, const QRect &rect, VGalleryViewType)
{
    painter->save();
    QFont font = painter->font();
    // Set before the subclass draws, because the one-line row measures its texts with the
    // painter's font metrics to centre them.
    font.setPixelSize(scaled(kPixelSize));
    painter->setFont(font);
    if (m_state == Failed)
        drawFailed(painter, rect);
    else
        drawLoading(painter, rect);
    painter->restore();
}

void VOlfRetryableModelItem::drawSpinner(QPainter *painter, const QPointF &center, qreal diameter,
                                         const QPen &arcPen, int arcDegrees) const
{
    const QRectF circle(-diameter / 2, -diameter / 2, diameter, diameter);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // With the origin at the centre, rotate() turns the arc on the spot, and a gradient centred on
    // (0, 0) lies in the middle of the ring and turns with it.
    painter->translate(center);
    painter->setPen(QPen(themePaletteColor("vd-color-line-light"), arcPen.widthF()));
    painter->drawEllipse(circle);
    painter->rotate(m_rotation);
    painter->setPen(arcPen);
    painter->drawArc(circle, 0, arcDegrees * kArcUnitsPerDegree);
    painter->restore();
}

QSize VOlfSearchLoadingModelItem::sizeHint() const
{
    return VLiteStyle::dpiScaledSize(kWidth, pagerow::kHeight);
}

void VOlfSearchLoadingModelItem::drawLoading(QPainter *painter, const QRect &rect)
{
    using namespace pagerow;
    const QString text = tr("Loading") + "...";
    const qreal diameter = VLiteStyle::dpiScaled(kSpinnerDiameter);
    // The width must be the sum of the pieces cut below: spinner, gap and text. The diameter is
    // truncated in both places, so 13.33 takes up 13 pixels.
    QRect area = areaOfCentredLine(rect, int(diameter) + scaled(kSpinnerGap)
                                             + painter->fontMetrics().horizontalAdvance(text));
    const QPen pen(themePaletteColor("vd-color-public-normal"), VLiteStyle::dpiScaled(kSpinnerPenWidth));
    drawSpinner(painter, QRectF(cutLeading(area, int(diameter))).center(), diameter, pen, kSpinnerArc);
    cutLeading(area, scaled(kSpinnerGap));
    drawCaption(painter, area, text, kLeading);
}

void VOlfSearchLoadingModelItem::drawFailed(QPainter *painter, const QRect &rect)
{
    const QString message = tr("Load failed");
    const QString link = tr("Retry");
    const QFontMetrics metrics = painter->fontMetrics();
    // The gap to the link is part of the message's room, so cutting that room leaves the area
    // beginning at the link.
    const int messageRoom = metrics.horizontalAdvance(message) + scaled(pagerow::kLinkGap);
    QRect area = areaOfCentredLine(rect, messageRoom + metrics.horizontalAdvance(link));
    drawCaption(painter, cutLeading(area, messageRoom), message, kLeading);
    drawLink(painter, area, link, kLeading, false);
}

QSize VOlfSearchCloudLoadingModelItem::sizeHint() const
{
    return VLiteStyle::dpiScaledSize(kWidth, cloudrow::kHeight);
}

void VOlfSearchCloudLoadingModelItem::click()
{
    // The failed row is clickable as a whole, so clicks beside the link are dropped here.
    if (m_hoveredOnSubIcon)
        VOlfRetryableModelItem::click();
}

bool VOlfSearchCloudLoadingModelItem::hitTestSubIcon(const QPoint &topLeft, const QPoint &pos)
{
    // Until drawFailed() has run once, the rectangle is empty and contains no point.
    return m_retryRect.translated(topLeft).contains(pos);
}

void VOlfSearchCloudLoadingModelItem::drawLoading(QPainter *painter, const QRect &rect)
{
    using namespace cloudrow;
    // The colour fades into the background over the full circle, so the closed arc looks like a
    // tail. The centre must stay (0, 0) to fit the origin that drawSpinner() sets.
    QConicalGradient tail(0, 0, 0);
    tail.setColorAt(0, themePaletteColor("vd-color-public-normal"));
    tail.setColorAt(1, themePaletteColor("vd-color-background-top"));
    drawSpinner(painter, rect.center() + QPoint(scaled(kSpinnerOffset.x()), scaled(kSpinnerOffset.y())),
                VLiteStyle::dpiScaled(kSpinnerDiameter), QPen(tail, VLiteStyle::dpiScaled(kSpinnerPenWidth)),
                kFullCircle);
    const QRect band(rect.left(), rect.top() + scaled(kLoadingTextTop), rect.width(),
                     scaled(kLoadingTextHeight));
    drawCaption(painter, band, tr("Loading..."), Qt::AlignCenter);
}

void VOlfSearchCloudLoadingModelItem::drawFailed(QPainter *painter, const QRect &rect)
{
    // The parts are laid out from top to bottom, each cut taking its band off what is left of the
    // area, so the order of the calls is the order on screen.
    QRect area = rect.adjusted(0, scaled(cloudrow::kTitleTop), 0, 0);
    drawCaption(painter, indented(vuiopt::cutRectTop(area, scaled(cloudrow::kTitleHeight))),
                tr("Cloud Font") + " (0)", kLeading);
    drawPicture(painter, area, m_failedPicture, "volfmenulist_loading_failed");
    drawCaption(painter, vuiopt::cutRectTop(area, scaled(kCaptionHeight)), tr("Load failed"),
                Qt::AlignCenter);
    const QRect link = drawLink(painter, vuiopt::cutRectTop(area, scaled(kCaptionHeight)), tr("Retry"),
                                Qt::AlignCenter, isHovered() && m_hoveredOnSubIcon);
    // Kept relative to the row so that it still fits after scrolling: a link drawn at y 700 in a
    // row at 500 is stored as 200, and is found at 500 once the row has moved to 300.
    m_retryRect = link.translated(-rect.topLeft());
}
