/*
 * Gives bubbles their window, their outline with an arrow at the top, and the building blocks for
 * their content. A subclass makes the column, fills it with title, text and buttons, settles the
 * size and then calls showAt(), which places the arrow under the anchor by the bubble's current
 * width. A button click or the hiding of the anchor closes the bubble. Closing also deletes it, so
 * a pointer to a bubble must not be used after that.
 */
#include "menulist/data/bubbles/vbubblewidgetbase.h"

#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/icons.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/bubbles/vanimationlabel.h"
#include "menulist/data/bubbles/vbubblelabel.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace {

constexpr char kSpyName[] = "qtspyName";

constexpr QSizeF kArrow(13, 5);
constexpr QSizeF kWideArrow(15.21, 7);
constexpr int kCornerRadius = 8;
constexpr int kMargin = 16;
constexpr int kBlockSpacing = 12;

constexpr QSize kBadgeSize(37, 20);
constexpr int kBadgeSpacing = 6;
constexpr int kIllustratedTitleWidth = 200;
constexpr QSize kPictureSize(240, 160);

constexpr QSize kButtonSize(86, 32);
constexpr int kButtonSpacing = 8;
constexpr int kButtonPixelSize = 14;

// Sizes are given before scaling; createLabel() scales them.
struct LabelStyle
{
    int minimumHeight;
    int pixelSize;
    bool bold;
};
constexpr LabelStyle kTitleStyle{28, 14, true};
constexpr LabelStyle kMainTextStyle{20, 12, false};

QLabel *createLabel(QWidget *bubble, const QString &text, const LabelStyle &style, int maximumWidth,
                    const QString &spyName)
{
    auto *label = new VBubbleLabel(bubble);
    label->applyThemeClass("VBubbleWidget_Label");
    // The texts come from the server.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setMinimumHeight(scaled(style.minimumHeight));
    label->setMaximumWidth(scaled(maximumWidth));
    // A font made from the family name alone brings a family list of its own, and the first drawing with
    // it makes Qt look for fallbacks among all installed families; the label's font has none.
    QFont font = label->font();
    font.setPixelSize(scaled(style.pixelSize));
    font.setBold(style.bold);
    label->setFont(font);
    // Must follow the text, font and maximum width, all of which the comparison reads. With a
    // maximum of 200, a text 199 wide stays on one line and one of 200 is wrapped.
    label->setWordWrap(label->textAdvance() >= label->maximumWidth());
    label->setProperty(kSpyName, spyName);
    return label;
}

VLiteButton *createButton(QWidget *bubble, const QString &text, const QString &themeClass,
                          const QString &spyName)
{
    auto *button = new VLiteButton(text, bubble, VLiteStyle::MediumSize);
    button->applyThemeClass(themeClass);
    button->setMinimumWidth(scaled(kButtonSize.width()));
    button->setFixedHeight(scaled(kButtonSize.height()));
    setPixelFont(button, kButtonPixelSize);
    button->setProperty(kSpyName, spyName);
    return button;
}

// Drawn from its picture once for each skin and size, and kept in the pixmap cache.
QPixmap badgePixmap()
{
    constexpr int kIconFolder = 16;
    const bool dark = isDarkSkin();
    const QSize size = VLiteStyle::dpiScaledSize(kBadgeSize);
    const QString key = QStringLiteral("guidebadge/%1/%2x%3").arg(dark).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    // The pixmap cache may discard entries when it is full, so a miss is normal at any time and
    // the badge is simply drawn again.
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = svgIcon(dark ? "volmenulist_download_guide_new_dark" : "volmenulist_download_guide_new",
                         kIconFolder)
                     .pixmap(size);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QLabel *createBadge(QWidget *bubble)
{
    auto *badge = new QLabel(bubble);
    // The label is as tall as a title line, 28 against the picture's 20, and QLabel centres the
    // picture vertically, which leaves 4 above and 4 below.
    badge->setFixedSize(VLiteStyle::dpiScaledSize(kBadgeSize.width(), kTitleStyle.minimumHeight));
    badge->setPixmap(badgePixmap());
    return badge;
}

} // namespace

VBubbleWidgetBase::VBubbleWidgetBase(QWidget *parent, int fixedWidth, int minimumHeight)
    : QWidget(parent)
    , m_arrowWidth(VLiteStyle::dpiScaled(kArrow.width()))
    , m_arrowHeight(VLiteStyle::dpiScaled(kArrow.height()))
{
    // The window is a rectangle, so the area beside the arrow and outside the rounded corners has
    // to show what lies behind it.
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::ToolTip | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setFixedWidth(scaled(fixedWidth));
    setMinimumHeight(scaled(minimumHeight));
}

// Does the slow work of a first bubble beforehand. The fonts must be the sizes and weights that
// createLabel() and createButton() use, or the loading is of no use; the badge is fetched only to
// fill the cache.
void VBubbleWidgetBase::loadAhead()
{
    for (const LabelStyle &style : {kTitleStyle, kMainTextStyle})
        loadPixelFont(style.pixelSize, style.bold);
    loadPixelFont(kButtonPixelSize);
    badgePixmap();
}

void VBubbleWidgetBase::setVisible(bool visible)
{
    // A bubble is shown once and holds no GL widget.
    if (visible && !testAttribute(Qt::WA_WState_Created))
        makeWindowsForRasterOnly([this] { QWidget::setVisible(true); });
    else
        QWidget::setVisible(visible);
    // Showing asks for the window to be painted in a later turn. When the window system shows it before
    // then, it is painted for that, and the later turn would paint it all again.
    if (visible)
        QCoreApplication::sendPostedEvents(this, QEvent::UpdateLater);
}

// Only places the bubble; showing it is left to the caller. Without an anchor nothing happens.
void VBubbleWidgetBase::showAt(QWidget *anchor)
{
    if (!anchor)
        return;
    m_anchor = anchor;
    anchor->installEventFilter(this);
    // Centres the bubble under the anchor's lower edge: with an anchor 100 wide and a bubble 272
    // wide, it starts 86 to the left of the anchor. A width changed later would move the arrow off
    // the middle.
    move(anchor->mapToGlobal(QPoint(anchor->width() / 2 - width() / 2, anchor->height())));
}

void VBubbleWidgetBase::onAcceptClicked()
{
    // Emitted before closing, so that receivers still find the bubble open.
    emit sigAcceptClicked();
    close();
}

void VBubbleWidgetBase::onRejectClicked()
{
    emit sigRejectClicked();
    close();
}

bool VBubbleWidgetBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_anchor && event->type() == QEvent::Hide) {
        // The filter goes first, so a further hide of the anchor does not close the bubble again.
        // The event itself is passed on, not swallowed.
        m_anchor->removeEventFilter(this);
        close();
    }
    return QWidget::eventFilter(watched, event);
}

QPainterPath VBubbleWidgetBase::outline() const
{
    // A diameter, because arcTo() takes the rectangle around the whole ellipse.
    const qreal corner = 2 * VLiteStyle::dpiScaled(kCornerRadius);
    // One pen width stays free at the right and bottom, since paintEvent() shifts the path by half
    // a pen and the stroke reaches another half beyond it.
    const int right = int(width() - VLiteStyle::dpiScaled(1));
    const int bottom = int(height() - VLiteStyle::dpiScaled(1));
    const int tip = right / 2;

    // Runs counter-clockwise from the arrow's tip; arcTo() itself draws the straight side up to
    // where each arc starts. For a width of 272 at scale 1, right is 271 and the tip is at 135,
    // and the narrow arrow's base runs from 128.5 to 141.5 at height 5.
    QPainterPath path(QPointF(tip, 0));
    path.lineTo(tip - m_arrowWidth / 2, m_arrowHeight);
    path.arcTo(0, m_arrowHeight, corner, corner, 90, 90);
    path.arcTo(0, bottom - corner, corner, corner, 180, 90);
    path.arcTo(right - corner, bottom - corner, corner, corner, 270, 90);
    path.arcTo(right - corner, m_arrowHeight, corner, corner, 0, 90);
    path.lineTo(tip + m_arrowWidth / 2, m_arrowHeight);
    path.closeSubpath();
    return path;
}

QBrush VBubbleWidgetBase::backgroundBrush() const
{
    return themePaletteColor("vd-color-background-top");
}

void VBubbleWidgetBase::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Puts the outline on whole pixels.
    const qreal penWidth = VLiteStyle::dpiScaled(1);
    painter.translate(penWidth / 2, penWidth / 2);
    painter.setPen(QPen(themePaletteColor("vd-color-line-regular"), penWidth));
    painter.setBrush(backgroundBrush());
    painter.drawPath(outline());
}

// Call it before createColumn(), which reserves room for the arrow's height at that moment and
// does not follow later changes.
void VBubbleWidgetBase::useWideArrow()
{
    m_arrowWidth = VLiteStyle::dpiScaled(kWideArrow.width());
    m_arrowHeight = VLiteStyle::dpiScaled(kWideArrow.height());
}

QBoxLayout *VBubbleWidgetBase::createColumn()
{
    // Becomes the layout of the bubble itself, and a widget takes only one, so call this once for
    // each bubble.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(VLiteStyle::dpiScaledMargins(kMargin, kMargin, kMargin, kMargin));
    // Blocks bring their own gaps, so that different distances are possible in one column.
    column->setSpacing(0);
    column->addSpacing(int(m_arrowHeight));
    return column;
}

QLabel *VBubbleWidgetBase::createTitle(const QString &text, int maximumWidth, const QString &spyName)
{
    return createLabel(this, text, kTitleStyle, maximumWidth, spyName);
}

QLabel *VBubbleWidgetBase::createMainText(const QString &text, int maximumWidth, const QString &spyName)
{
    return createLabel(this, text, kMainTextStyle, maximumWidth, spyName);
}

void VBubbleWidgetBase::addButtonRow(QBoxLayout *layout, const QString &dismissText,
                                     const QString &acceptText, const QString &spyPrefix)
{
    // The automation names are the wrong way round, and the host's scripts rely on that.
    VLiteButton *dismiss =
        createButton(this, dismissText, "VLiteButton_Text_Assist", spyPrefix + "acceptButton");
    VLiteButton *accept =
        createButton(this, acceptText, "VLiteButton_Text_Major", spyPrefix + "rejectButton");
    connect(dismiss, &VLiteButton::clicked, this, &VBubbleWidgetBase::onRejectClicked);
    connect(accept, &VLiteButton::clicked, this, &VBubbleWidgetBase::onAcceptClicked);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    // Pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(dismiss);
    row->addSpacing(scaled(kButtonSpacing));
    row->addWidget(accept);
    layout->addSpacing(scaled(kBlockSpacing));
    layout->addLayout(row);
}

// Builds the whole content, column and buttons included, so a subclass that uses it adds no column
// of its own. The returned label is still empty and belongs to the bubble; the caller gives it a
// movie or a pixmap.
VAnimationLabel *VBubbleWidgetBase::buildIllustrated(const Texts &texts, const QString &spyName,
                                                     int spaceBelowTitle)
{
    setProperty(kSpyName, spyName);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(0);
    titleRow->addWidget(createBadge(this));
    titleRow->addSpacing(scaled(kBadgeSpacing));
    // The title takes the spare width up to its maximum; the stretch after it absorbs what is
    // left, keeping badge and title together on the left.
    titleRow->addWidget(createTitle(texts.title, kIllustratedTitleWidth, spyName + "_title"), 1);
    titleRow->addStretch();

    auto *picture = new VAnimationLabel(this);
    picture->setFixedSize(VLiteStyle::dpiScaledSize(kPictureSize));
    picture->setProperty(kSpyName, spyName + "_animationLabel");

    QBoxLayout *column = createColumn();
    // The row was made without a parent; the column takes ownership of it here.
    column->addLayout(titleRow);
    column->addSpacing(scaled(spaceBelowTitle));
    column->addWidget(createMainText(texts.main, kPictureSize.width(), spyName + "_mainText"));
    column->addSpacing(scaled(kBlockSpacing));
    column->addWidget(picture);
    addButtonRow(column, tr("I Know"), texts.accept, spyName);
    return picture;
}

// Call it once the layout is filled, as it asks the layout for its height. The given height is a
// least height: 272x120 becomes 272x150 when the wrapped texts need 150. If nothing in the layout
// depends on the width, the layout answers -1 and the given height stands.
void VBubbleWidgetBase::fixSize(const QSize &size)
{
    const QSize wanted = VLiteStyle::dpiScaledSize(size);
    setFixedSize(wanted.width(), std::max(wanted.height(), layout()->totalHeightForWidth(wanted.width())));
}
