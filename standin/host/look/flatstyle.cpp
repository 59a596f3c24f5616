/*
 * Draws the application's widgets flat, in colours looked up by token name, on top of Qt's Fusion
 * style. The draw methods pick out the elements they paint themselves and hand the others to
 * QProxyStyle, so a new element looks like Fusion until it gets a case here. Small helpers turn an
 * option's state into a fill, a border or an icon mode. Metrics and minimum sizes belong to the
 * same look: the painting code insets and centres its shapes within the room that pixelMetric()
 * and sizeFromContents() reserve.
 */
#include "host/look/flatstyle.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vorbstyle.h"
#include "host/look/skinicons.h"
#include "host/look/theme.h"
#include "host/look/themedpainting.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace look {

namespace {

// This and the height below go through px() wherever they are used.
constexpr int kRadius = 4;
constexpr int kControlHeight = 28;

// True only if all the given flags are set, not just one of them.
bool has(const QStyleOption *option, QStyle::State flags)
{
    return (option->state & flags) == flags;
}

bool isHovered(const QStyleOption *option)
{
    // A disabled control under the mouse doesn't count as hovered.
    return has(option, QStyle::State_MouseOver | QStyle::State_Enabled);
}

// The wash over a control that is pressed, checked or hovered.
QColor stateFill(const QStyleOption *option)
{
    // The order decides: a checked button that is held down looks pressed, and a checked one under
    // the mouse keeps its checked colour. With no state set the result is an invalid colour.
    if (has(option, QStyle::State_Sunken))
        return token("vd-color-state-pressed");
    if (has(option, QStyle::State_On))
        return token("vd-color-state-pressed-public");
    return isHovered(option) ? token("vd-color-state-hover") : QColor();
}

// Focus outranks hovering for the border. Callers also pass true for a default button and an open
// combo box, which share the accent border.
void drawField(const QStyleOption *option, QPainter *painter, bool focused)
{
    const char *border = focused             ? "vd-color-public-normal"
                         : isHovered(option) ? "vd-color-line-heavy"
                                             : "vd-color-line-regular";
    paintPanel(*painter, option->rect, px(kRadius), option->palette.base().color(), token(border));
}

void drawIcon(const QString &name, const QRect &area, const QStyleOption *option, QPainter *painter)
{
    const QIcon::Mode mode = has(option, QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    VDrawHelper::loadIcon(name).paint(painter, vuiopt::calcSubRect(area, {px(16), px(16)}), Qt::AlignCenter,
                                      mode);
}

void drawCheckBox(const QStyleOption *option, QPainter *painter)
{
    // Unchecked is an outlined box in the base colour; checked is a filled box without an outline,
    // with the tinted tick painted over it.
    if (!has(option, QStyle::State_On))
        return paintPanel(*painter, option->rect, px(3), option->palette.base().color(),
                          token("vd-color-line-heavy"));
    const bool enabled = has(option, QStyle::State_Enabled);
    paintPanel(*painter, option->rect, px(3),
               token(enabled ? "vd-color-public-normal" : "vd-color-text-disabled"));
    tintedIcon(VDrawHelper::loadIcon("check_vd"), "vd-color-text-on-public").paint(painter, option->rect);
}

void drawBottomLine(const QRect &rect, QPainter *painter)
{
    // QRect::bottom() is the last row inside the rectangle, 29 for a top of 0 and a height of 30,
    // so the line isn't clipped away.
    painter->fillRect(rect.left(), rect.bottom(), rect.width(), 1, token("vd-color-line-regular"));
}

void drawTab(const QStyleOption *option, QPainter *painter)
{
    const bool selected = has(option, QStyle::State_Selected);
    // The inset leaves a gap between neighbouring tabs. Of the height of 34 that
    // sizeFromContents() asks for, 28 remain, the same as a control.
    const QRect tab = option->rect.adjusted(px(2), px(3), -px(2), -px(3));
    // The selected tab ignores pressing and hovering; the others show nothing but the wash for
    // their state.
    if (selected)
        paintPanel(*painter, tab, px(6), option->palette.base().color(), token("vd-color-line-regular"));
    else
        paintPanel(*painter, tab, px(6), stateFill(option));
}

} // namespace

FlatStyle::FlatStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

// Looks the colours up anew at each call; just the table of names is static.
QPalette FlatStyle::skinPalette()
{
    static const std::pair<QPalette::ColorRole, const char *> roles[] = {
        {QPalette::Window, "vd-color-background-base"},
        {QPalette::WindowText, "vd-color-text-primary"},
        {QPalette::Base, "vd-color-background-middle"},
        {QPalette::AlternateBase, "vd-color-background-base"},
        {QPalette::Text, "vd-color-text-primary"},
        {QPalette::PlaceholderText, "vd-color-text-tertiary"},
        {QPalette::ButtonText, "vd-color-text-primary"},
        {QPalette::Dark, "vd-color-background-bottom"},
        {QPalette::Highlight, "vd-color-public-normal"},
        {QPalette::HighlightedText, "vd-color-text-on-public"},
        {QPalette::Link, "vd-color-text-public"},
        {QPalette::LinkVisited, "vd-color-text-public"},
        {QPalette::ToolTipBase, "vd-color-background-top"},
        {QPalette::ToolTipText, "vd-color-text-primary"},
    };
    // Qt derives a full set of shades from these two colours, which covers the roles that the
    // table doesn't name.
    QPalette palette(token("vd-color-background-top"), token("vd-color-background-base"));
    for (const auto &[role, name] : roles)
        palette.setColor(role, token(name));
    // drawPrimitive() outlines frames and menus with this role.
    palette.setColor(QPalette::Mid, VDrawHelper::getColorFromTheme("VPopupWidget", "border"));
    // Has to follow the table: setColor() without a group writes all groups and would overwrite
    // the disabled colours.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, token("vd-color-text-disabled"));
    return palette;
}

void FlatStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                              const QWidget *widget) const
{
    const QRect &rect = option->rect;
    switch (element) {
    case PE_PanelButtonCommand: {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        // Paints two layers: the field with its border, then the wash for the state over it. An
        // option of another type gives a null button, which counts as not default.
        drawField(option, painter, button && (button->features & QStyleOptionButton::DefaultButton));
        return paintPanel(*painter, rect, px(kRadius), stateFill(option));
    }
    case PE_PanelButtonTool:
        return paintPanel(*painter, rect, px(kRadius), stateFill(option));
    case PE_PanelLineEdit: {
        // A frameless editor lies in a control that has painted the background already.
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        // Focus alone decides on the accent border here; an option without a frame width paints
        // nothing at all.
        if (frame && frame->lineWidth > 0)
            drawField(option, painter, has(option, State_HasFocus));
        return;
    }
    case PE_IndicatorCheckBox:
        return drawCheckBox(option, painter);
    // The menu's background has no outline, since PE_FrameMenu draws that as a separate element.
    case PE_PanelMenu:
        return paintPanel(*painter, rect, 0, option->palette.base().color());
    case PE_Frame:
    case PE_FrameMenu:
        return paintPanel(*painter, rect, 0, {}, option->palette.mid().color());
    case PE_IndicatorToolBarSeparator:
        // State_Horizontal describes the tool bar, so its separator is an upright line, one pixel
        // wide.
        return painter->fillRect(
            vuiopt::calcSubRect(rect, has(option, State_Horizontal) ? QSize(1, px(18)) : QSize(px(18), 1)),
            token("vd-color-line-regular"));
    case PE_IndicatorTabClose:
        paintPanel(*painter, rect, px(kRadius), stateFill(option));
        return drawIcon("close_vd", rect, option, painter);
    case PE_FrameTabBarBase:
        return drawBottomLine(rect, painter);
    // Returning without painting keeps Fusion from drawing its grips and frames for these.
    case PE_IndicatorDockWidgetResizeHandle:
    case PE_IndicatorToolBarHandle:
    case PE_FrameStatusBarItem:
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void FlatStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    switch (element) {
    case CE_ToolBar:
        painter->fillRect(option->rect, option->palette.window());
        return drawBottomLine(option->rect, painter);
    case CE_MenuBarEmptyArea:
        return painter->fillRect(option->rect, option->palette.window());
    case CE_MenuBarItem:
        return drawMenuBarItem(option, painter, widget);
    case CE_MenuItem:
        return drawMenuItem(option, painter, widget);
    // Covers the shape of the tab only; its label is another element and goes to Fusion.
    case CE_TabBarTabShape:
        return drawTab(option, painter);
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void FlatStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (control == CC_ComboBox)
        drawComboBox(option, painter, widget);
    else if (control == CC_ScrollBar)
        drawScrollBar(option, painter, widget);
    else
        QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void FlatStyle::drawComboBox(const QStyleOptionComplex *option, QPainter *painter,
                             const QWidget *widget) const
{
    // Either flag is enough here, unlike with has(). State_On is set while the list is open, so
    // the box keeps its accent border then.
    drawField(option, painter, option->state & (State_HasFocus | State_On));
    drawIcon("arrow_down_vd", subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget), option, painter);
}

void FlatStyle::drawScrollBar(const QStyleOptionComplex *option, QPainter *painter,
                              const QWidget *widget) const
{
    // A widget with this attribute promises to fill all its pixels, so Qt doesn't clear behind it
    // and the background has to be painted here. Without a widget nothing is known, so it is
    // painted too.
    if (!widget || widget->testAttribute(Qt::WA_OpaquePaintEvent))
        painter->fillRect(option->rect, option->palette.window());
    const QRect thumb = subControlRect(CC_ScrollBar, option, SC_ScrollBarSlider, widget);
    // Even a very thin bar keeps a thumb that can be seen.
    const int spare = qMin(option->rect.width(), option->rect.height()) - px(4);
    // With px() leaving numbers as they are, a bar 12 wide has 8 to spare: the inset is 3 and the
    // thumb 6 wide, or 2 and 8 when hovered. A bar 8 wide has 4 to spare, so the inset stops at 2
    // and the thumb keeps 4. For a bar below 4 the spare room is negative and the inset 0.
    const int inset = qBound(0, spare / 2, px(isHovered(option) ? 2 : 3));
    // A disabled bar shows no thumb.
    if (has(option, State_Enabled))
        paintPanel(*painter, thumb.adjusted(inset, inset, -inset, -inset), px(3),
                   token("vd-color-line-heavy"));
}

void FlatStyle::drawMenuItem(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item)
        return;
    // A separator with text is a section title and goes on to Fusion like an ordinary item.
    if (item->menuItemType == QStyleOptionMenuItem::Separator && item->text.isEmpty()) {
        painter->fillRect(vuiopt::calcSubRect(item->rect, {item->rect.width() - px(12), 1}),
                          token("vd-color-line-regular"));
        return;
    }
    if (has(item, State_Selected | State_Enabled))
        paintPanel(*painter, item->rect, px(kRadius), token("vd-color-state-pressed"));
    // The highlight is already painted, so Fusion gets a copy without the flag; otherwise it would
    // cover the panel with its own highlight.
    QStyleOptionMenuItem plain = *item;
    plain.state &= ~State_Selected;
    QProxyStyle::drawControl(CE_MenuItem, &plain, painter, widget);
}

void FlatStyle::drawMenuBarItem(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    painter->fillRect(option->rect, option->palette.window());
    if (has(option, State_Selected))
        paintPanel(*painter, option->rect, px(kRadius), token("vd-color-state-pressed"));
    // Calls QCommonStyle directly to pass over Fusion, which would paint its own background and
    // highlight. The common style adds just the label.
    QCommonStyle::drawControl(CE_MenuBarItem, option, painter, widget);
}

int FlatStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin:
    case PM_MenuBarHMargin:
    case PM_ToolBarItemMargin:
        return px(4);
    case PM_ToolBarItemSpacing:
    case PM_MenuBarVMargin:
        return px(3);
    // A single pixel, not scaled, for the outline around the menu.
    case PM_MenuPanelWidth:
        return 1;
    case PM_ToolBarIconSize:
        return px(16);
    case PM_ScrollBarExtent:
        return px(12);
    // Keeps selected and unselected tabs on one level.
    case PM_TabBarTabShiftVertical:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int FlatStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *result) const
{
    // Gives gallery items the same corners as the controls drawn here.
    if (hint == VORBStyle::SH_GalleryItemRadius)
        return px(kRadius);
    switch (hint) {
    // Zero for these makes a combo box open a list below it instead of a menu over it, leaves
    // icons off dialog buttons and draws disabled text without an etched shadow.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
        return false;
    default:
        return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

QSize FlatStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                                  const QWidget *widget) const
{
    // Fusion's size comes first and is only ever enlarged, so long labels keep their room.
    const QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
    const int height = px(kControlHeight);
    switch (type) {
    case CT_MenuItem: {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        const bool separator = item && item->menuItemType == QStyleOptionMenuItem::Separator;
        // The width of 0 leaves Fusion's width alone. Separators get a small minimum instead of
        // the full control height.
        return size.expandedTo({0, separator ? px(9) : height});
    }
    case CT_PushButton:
    case CT_ToolButton:
    case CT_ComboBox:
    case CT_LineEdit:
    case CT_SpinBox:
        // The minimum applies to both directions: with px() leaving numbers as they are, a tool
        // button of 22 by 22 becomes 28 by 28, and one of 60 by 20 becomes 60 by 28.
        return size.expandedTo({height, height});
    case CT_TabBarTab:
        return size.expandedTo({0, px(34)});
    default:
        return size;
    }
}

QIcon FlatStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    // Title bars, dock widgets and the clear button of a line edit share the cross that
    // drawPrimitive() uses on tabs.
    if (icon == SP_TitleBarCloseButton || icon == SP_DockWidgetCloseButton || icon == SP_LineEditClearButton)
        return VDrawHelper::loadIcon("close_vd");
    return QProxyStyle::standardIcon(icon, option, widget);
}

} // namespace look
