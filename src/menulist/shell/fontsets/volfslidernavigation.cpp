/*
 * Provides the tabs that pick a font set and the arrow buttons beside them. Tabs are found and
 * reported by their text, which lets the view match them to section titles. Each tab made by
 * initButton passes its click on as sigNatiItemClick, and showing the strip emits sigNatiItemShow
 * for the current tab, if there is one.
 */
#include "menulist/shell/fontsets/volfslidernavigation.h"

#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/tooltips/volftooltiphook.h"
#include "menulist/shell/popup/volfmenulistbasepanel.h"
#include "menulist/shell/popup/volfmenulistwidget.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kTabHeight = 24;
constexpr int kTabMaximumWidth = 140;
constexpr QMargins kTabMargins(5, 4, 7, 8);
constexpr QSize kArrowButtonSize(20, 20);
constexpr QSizeF kArrowSize(6, 7);
constexpr qreal kDisabledOpacity = 0.4;

} // namespace

VOlfSliderNavigation::VOlfSliderNavigation(QWidget *parent) : VLiteSliderNavigation(parent)
{
    setProperty("qtspyName", "VOlfSliderNavigation");
    setOrientation(Qt::Horizontal);
    setSpacing(scaled(2));
    setContentsMargins(QMargins());
}

int VOlfSliderNavigation::indexOfText(const QString &text) const
{
    for (int index = 0; index < count(); ++index) {
        if (itemAt(index)->text() == text)
            return index;
    }
    return -1;
}

void VOlfSliderNavigation::selectItemByText(const QString &text)
{
    if (const int index = indexOfText(text); index >= 0)
        setCurrentIndex(index);
}

QRect VOlfSliderNavigation::leadingGeometry(int index) const
{
    // In a right-to-left layout the strip begins at its right edge: in a strip 300 wide, a tab at
    // 240 that is 60 wide gives 300 - 240 - 60 = 0. From left to right the geometry is unchanged.
    return QStyle::visualRect(layoutDirection(), rect(), itemAt(index)->geometry());
}

void VOlfSliderNavigation::keyPressEvent(QKeyEvent *event)
{
    const auto *dropDown = nearestAncestor<VOlfMenuListWidget>(this);
    // The panel is told of Escape before the base class gets the key, as it gets each other key
    // too.
    if (dropDown && event->key() == Qt::Key_Escape)
        dropDown->basePanel()->setCloseByEsc();
    VLiteSliderNavigation::keyPressEvent(event);
}

void VOlfSliderNavigation::showEvent(QShowEvent *event)
{
    VLiteSliderNavigation::showEvent(event);
    if (currentButton())
        emit sigNatiItemShow(currentButton()->text());
}

VLiteButton *VOlfSliderNavigation::initButton()
{
    auto *tab = new VOlfSliderNavigationItem(this);
    connect(tab, &VLiteButton::clicked, this, [this, tab] { emit sigNatiItemClick(tab->text()); });
    return tab;
}

VOlfSliderNavigationItem::VOlfSliderNavigationItem(QWidget *parent) : VLiteSliderNavigationItem(parent)
{
    applyThemeClass("VOlfSliderNavigationItem");
    setFixedHeight(scaled(kTabHeight));
    setContentsMargins(VLiteStyle::dpiScaledMargins(kTabMargins));
}

void VOlfSliderNavigationItem::setText(const QString &text)
{
    VLiteSliderNavigationItem::setText(text);
    QFont bold = font();
    bold.setBold(true);
    const QMargins margins = contentsMargins();
    // Measured in bold, the tab has room for its text when it is drawn bold. At a scale of 1 the
    // margins take 5 + 7 = 12, so a text of 100 gives a tab at least 112 wide, while one of 128
    // reaches the limit of 140 and is elided, with the full text in a tooltip.
    const int width = margins.left() + QFontMetrics(bold).horizontalAdvance(text) + margins.right();
    setMaximumWidth(scaled(kTabMaximumWidth));
    if (width < maximumWidth()) {
        setMinimumWidth(width);
        return;
    }
    setTextAutoElide(true);
    setToolTip(text);
    VOlfToolTipHook::install(this);
}

VOlfArrowButton::VOlfArrowButton(QWidget *parent, bool pointsRight)
    : VLiteButton(parent, VLiteStyle::MediumSize)
    , m_pointsRight(pointsRight)
{
    applyThemeClass("VOlfMenuListFontsSetView_Navi_Btn");
    setFixedSize(VLiteStyle::dpiScaledSize(kArrowButtonSize));
}

void VOlfArrowButton::paintEvent(QPaintEvent *event)
{
    VLiteButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A triangle looks centred only when it is a little off.
    painter.translate(rect().center() + VLiteStyle::dpiScaled(1) * QPointF(m_pointsRight ? 0.9 : 0.4, 0.7));
    // The triangle below has its tip to the right, at (3, 0) for a scale of 1; half a turn about
    // the shifted centre makes it the left arrow.
    painter.rotate(m_pointsRight ? 0 : 180);
    painter.setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(themePaletteColor("vd-color-icon-primary"));
    const qreal x = VLiteStyle::dpiScaled(kArrowSize.width()) / 2;
    const qreal y = VLiteStyle::dpiScaled(kArrowSize.height()) / 2;
    painter.drawPolygon(QPolygonF({{-x, -y}, {-x, y}, {x, 0}}));
}
