#include "foundation/host/nuolite/vlitebutton.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "host/look/theme.h"
#include "host/look/themedpainting.h"

#include <QPainter>

using look::px;
using look::State;

namespace {

constexpr int kIconSize = 16;
constexpr int kGap = 4;
// Tells margins that were never set from margins that were set to nothing.
const QMargins kMarginsNotSet(0, 0, 0, 1);

State stateOf(const QStyleOption &option)
{
    if (option.state & QStyle::State_On)
        return State::Checked;
    if (!(option.state & QStyle::State_Enabled))
        return State::Normal;
    if (option.state & QStyle::State_Sunken)
        return State::Pressed;
    return option.state & QStyle::State_MouseOver ? State::Hover : State::Normal;
}

} // namespace

struct VLiteButton::Private
{
    VLiteButton *q;
    VLiteStyle::SizeType sizeType;
    IconPosition iconPosition = IconBeforeText;
    ArrowPosition arrowPosition = ArrowAfterText;
    ArrowType arrowType = DownArrow;
    int radius = -1;
    bool autoElide = false;
    bool mnemonic = false;
    bool clickingStyle = false;

    look::ThemedLook themed() const { return {q->themeClass(), QStringLiteral("VLiteButton_Flat")}; }
    int textFlags() const { return Qt::TextSingleLine | (mnemonic ? Qt::TextShowMnemonic : 0); }
    int textWidth() const
    {
        return q->text().isEmpty() ? 0 : q->fontMetrics().size(textFlags(), q->text()).width();
    }
    int arrowWidth() const { return q->menu() && arrowType != NoArrow ? px(kIconSize) : 0; }

    // The icon and its gap to the text.
    int iconWidth() const
    {
        return q->icon().isNull() ? 0 : q->iconSize().width() + (q->text().isEmpty() ? 0 : px(kGap));
    }

    QMargins padding() const
    {
        if (q->contentsMargins() != kMarginsNotSet)
            return q->contentsMargins();
        const int side = q->text().isEmpty() ? 0 : themed().length("padding", 4 + 4 * sizeType);
        return {side, 0, side, 0};
    }

    void paintContents(QPainter &painter, const QColor &textColor) const
    {
        const Qt::LayoutDirection direction = q->layoutDirection();
        const auto cut = [direction](QRect &rect, int width, bool leading) {
            return leading ? vuiopt::cutRectLeft(rect, width, direction)
                           : vuiopt::cutRectRight(rect, width, direction);
        };
        const QRect room = q->rect().marginsRemoved(padding());
        const int extras = iconWidth() + arrowWidth();
        const int width = autoElide ? qMin(extras + textWidth(), room.width()) : extras + textWidth();
        QRect row = vuiopt::calcSubRect(room, {width, room.height()});

        if (arrowWidth() > 0)
            VDrawHelper::loadIcon("arrow_down_vd")
                .paint(&painter, cut(row, arrowWidth(), arrowPosition == ArrowBeforeText));
        if (iconWidth() > 0) {
            const bool leading = iconPosition == IconBeforeText;
            q->icon().paint(&painter,
                            vuiopt::calcSubRect(cut(row, q->iconSize().width(), leading), q->iconSize()));
            cut(row, iconWidth() - q->iconSize().width(), leading);
        }
        const QString text =
            row.width() < textWidth()
                ? q->fontMetrics().elidedText(q->text(), Qt::ElideRight, row.width(), textFlags())
                : q->text();
        VDrawHelper::drawColorText(&painter, text, textColor, row,
                                   Qt::AlignCenter | Qt::TextDontClip | textFlags());
    }
};

VLiteButton::VLiteButton(QWidget *parent, VLiteStyle::SizeType sizeType)
    : VLiteButton(QString(), parent, sizeType)
{}

VLiteButton::VLiteButton(const QString &text, QWidget *parent, VLiteStyle::SizeType sizeType)
    : QPushButton(text, parent)
    , d(new Private{this, sizeType})
{
    setAttribute(Qt::WA_Hover);
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
    setContentsMargins(kMarginsNotSet);
    setIconSize({px(kIconSize), px(kIconSize)});
}

VLiteButton::~VLiteButton() = default;

void VLiteButton::applyThemeClass(const QString &name)
{
    look::setThemeClass(this, name);
}

QString VLiteButton::themeClass() const
{
    return look::themeClassOf(this);
}

void VLiteButton::setText(const QString &text)
{
    QPushButton::setText(text);
    if (!d->mnemonic)
        setShortcut({});
}

void VLiteButton::setSizeType(VLiteStyle::SizeType sizeType)
{
    d->sizeType = sizeType;
    updateGeometry();
}

void VLiteButton::setIconPosition(IconPosition position)
{
    d->iconPosition = position;
    update();
}

void VLiteButton::setBorderRadius(int radius)
{
    d->radius = radius;
    update();
}

void VLiteButton::setTextAutoElide(bool on)
{
    d->autoElide = on;
    updateGeometry();
}

void VLiteButton::setMnemonicMode(bool on)
{
    d->mnemonic = on;
    updateGeometry();
}

void VLiteButton::setArrowPosition(ArrowPosition position)
{
    d->arrowPosition = position;
    update();
}

void VLiteButton::setArrowType(ArrowType type)
{
    d->arrowType = type;
    updateGeometry();
}

void VLiteButton::setClickingStyle(bool on)
{
    d->clickingStyle = on;
    update();
}

bool VLiteButton::isClickingStyle() const
{
    return d->clickingStyle;
}

QSize VLiteButton::sizeHint() const
{
    ensurePolished();
    const int height = px(16 + 8 * d->sizeType);
    const int width =
        d->iconWidth() + d->arrowWidth() + d->textWidth() + d->padding().left() + d->padding().right();
    return {text().isEmpty() ? qMax(width, height) : width, height};
}

QSize VLiteButton::minimumSizeHint() const
{
    const QSize hint = sizeHint();
    return d->autoElide ? QSize(qMin(hint.width(), hint.height()), hint.height()) : hint;
}

void VLiteButton::initStyleOption(VLiteStyleOptionButton *option) const
{
    QPushButton::initStyleOption(option);
    if (d->clickingStyle)
        option->state |= QStyle::State_On;
    option->keyboardFocus = hasFocus() && (option->state & QStyle::State_KeyboardFocusChange);
}

void VLiteButton::paintEvent(QPaintEvent *)
{
    VLiteStyleOptionButton option;
    initStyleOption(&option);
    const State state = stateOf(option);
    const look::ThemedLook themed = d->themed();
    const int radius = d->radius < 0 ? themed.length("radius") : d->radius;

    QPainter painter(this);
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    themed.paintPanel(painter, rect(), state, radius);
    d->paintContents(painter, themed.color("text", state));
    if (option.keyboardFocus) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(look::token("vd-color-public-hover"), 2));
        painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), radius, radius);
    }
}

VLiteCloseButton::VLiteCloseButton(QWidget *parent) : VLiteButton(parent, VLiteStyle::SmallSize)
{
    setIcon(VDrawHelper::loadIcon("close_vd"));
    setAccessibleName(tr("Close"));
}
