#include "foundation/host/nuolite/vlitebutton.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/platform/plainfacetext.h"
#include "host/look/theme.h"
#include "host/look/themedpainting.h"

#include <QPainter>

#include <algorithm>
#include <numeric>
#include <optional>

using look::px;
using look::State;

namespace {

constexpr int kIconSize = 16;
constexpr int kGap = 4;
constexpr int kOnePixel = 64;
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

// The button's text measured from the face of its font, for as long as the text, the font and the direction
// stay as they were.
struct FaceText
{
    QString text;
    QFont font;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool mnemonic = false;
    FontFace face;
    std::optional<FaceTextDrawer::Measured> measured;
    // In 64ths of a pixel. As Qt's line, the text's width adds the ink of its last character past its
    // advance.
    qint64 advance = 0;
    qint64 width = 0;

    PlainFaceText::Picture picture;
};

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
    mutable FaceText faceText = {};

    // Null where Qt measures and draws the text.
    const FaceText *fromFace() const
    {
        FaceText &known = faceText;
        if (known.text != q->text() || known.font != q->font() || known.direction != q->layoutDirection()
            || known.mnemonic != mnemonic) {
            known = {q->text(), q->font(), q->layoutDirection(), mnemonic, {}, {}, 0, 0, {}};
            const bool plain = PlainFaceText::keepsItsOrder(known.text, known.direction)
                               && !(mnemonic && known.text.contains('&'))
                               && PlainFaceText::isPlainFont(known.font);
            if (plain) {
                known.face = PlainFaceText::faceOf(known.font);
                known.measured =
                    PlainFaceText::drawer().measure(known.face, known.text, known.font.pixelSize());
            }
            if (known.measured) {
                const FaceTextDrawer::Measured &measured = *known.measured;
                known.advance =
                    std::accumulate(measured.advances.cbegin(), measured.advances.cend(), qint64(0));
                int last = known.text.size() - 1;
                while (last > 0 && known.text.at(last).isLowSurrogate())
                    --last;
                known.width = known.advance + measured.overhangs[last];
            }
        }
        return known.measured ? &known : nullptr;
    }

    int textWidth() const
    {
        if (q->text().isEmpty())
            return 0;
        if (const FaceText *face = fromFace())
            return int((face->width + kOnePixel - 1) / kOnePixel);
        return q->fontMetrics().size(textFlags(), q->text()).width();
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
        const bool elides = row.width() < textWidth();
        if (!elides && drawFromFace(painter, row, textColor))
            return;
        const QString text =
            elides ? q->fontMetrics().elidedText(q->text(), Qt::ElideRight, row.width(), textFlags())
                   : q->text();
        VDrawHelper::drawColorText(&painter, text, textColor, row,
                                   Qt::AlignCenter | Qt::TextDontClip | textFlags());
    }

    // One line centred in the row, as QPainter::drawText() puts it.
    bool drawFromFace(QPainter &painter, const QRect &row, const QColor &color) const
    {
        return fromFace()
               && PlainFaceText::drawLine(painter, q->font(), q->text(), color, row,
                                          Qt::AlignCenter | Qt::TextDontClip, &faceText.picture);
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

int VLiteButton::textAdvance() const
{
    if (const FaceText *face = d->fromFace())
        return int((face->advance + kOnePixel / 2) / kOnePixel);
    return fontMetrics().horizontalAdvance(text());
}

bool VLiteButton::drawsFromFace() const
{
    return d->fromFace() != nullptr;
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
