/*
 * Builds, fills, places and hides the generic card. The constructor keeps the fixed settings of
 * its record; each showPreview() then creates the state and the layout if they are missing, lets
 * the state act on the card, sets picture and id, and only then sizes, places and shows it. While
 * the card is visible it filters the application's events, and most ways of closing meet in
 * hideAndTellHost() or hide(). The labels are null before the first layout, so code that can run
 * earlier tests or creates them.
 */
#include "gallery/previewcard/vplumecommonpreviewdlg.h"

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vstylization.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "gallery/previewcard/previewlabels.h"
#include "gallery/previewcard/vliteshadowborderex.h"
#include "gallery/previewcard/vplumecommonpreviewdebug.h"
#include "gallery/previewcard/vplumecommonpreviewdlgstatev2.h"

#include <QBoxLayout>
#include <QPainter>

namespace {

// Both radii are design sizes and go through scaled() at each use.
constexpr int kCardRadius = 8;
constexpr int kPictureRadius = 6;

} // namespace

// The host widget is asked of m_previewHost because the parameter has already been moved from.
// This needs m_previewHost to stay declared before m_hostWidget, as members are initialised in the
// order of their declaration.
VPlumeCommonPreviewDlg::VPlumeCommonPreviewDlg(QWidget *parent,
                                               std::unique_ptr<IVPlumeCommonPreviewHost> previewHost,
                                               const VPlumePreviewData &data)
    : IVPlumeCommonPreviewDlg(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_previewHost(std::move(previewHost))
    , m_resourceType(data.resourceType)
    , m_taskPaneCommand(data.taskPaneCommand)
    , m_cardSize(data.cardSize)
    , m_pictureSize(data.pictureSize)
    , m_pictureDisplaySize(data.pictureDisplaySize)
    , m_texturedBackdrop(data.texturedBackdrop)
    , m_placement(data.placement)
    , m_hostWidget(m_previewHost ? m_previewHost->GetHostWidget() : nullptr)
{
    // Keeps the corners see-through, since paintEvent() fills only the rounded outline.
    setAttribute(Qt::WA_TranslucentBackground);
    setProperty("qtspyName", QStringLiteral("qs_%1PreviewClassName").arg(m_resourceType));
    createShadow();
    VStylization::createGlassEffectView(this, scaled(kCardRadius), VStylization::PopoverMaterial,
                                        VStylization::BehindWindow);
    VPlumeCommonPreviewDebug *debug = isPreviewDebugMode() ? VPlumeCommonPreviewDebug::instance() : nullptr;
    // Bound to QWidget::hide because the card's own hide() has no effect in debug mode.
    if (debug)
        connect(debug, &VPlumeCommonPreviewDebug::escapePress, this, &QWidget::hide);
}

VPlumeCommonPreviewDlg::~VPlumeCommonPreviewDlg()
{
    // A card destroyed while visible no longer reaches hideEvent() of this class, so the filter is
    // removed here too.
    qApp->removeEventFilter(this);
}

void VPlumeCommonPreviewDlg::createShadow()
{
    auto *shadow = new VLiteShadowBorderEx(this, this);
    shadow->setFundamentalStyle(VLiteShadowBorder::MediumShadow);
    shadow->setFundamentalShadowOffset(VLiteStyle::dpiScaledPoint({0, 8}));
    shadow->setRadius(scaled(kCardRadius));
    shadow->setCornerShrinkedHost(true);

    // Captures only the shadow, which is also the context of the connection below, so a skin
    // change after the shadow is gone calls nothing.
    const auto applyColors = [shadow] {
        shadow->setCornerShrinkedHostBackground(themePaletteColor("vd-color-background-middle"));
        shadow->setCornerShrinkedHostBorder(themePaletteColor("vd-color-line-regular"));
        shadow->setFundamentalShadowColor(themePaletteColor("vd-box-shadow-large"));
    };
    applyColors();
    if (const VApplication *application = VApplication::instance(); application && application->skin())
        connect(application->skin(), &VSkin::skinChanged, shadow, applyColors);
}

void VPlumeCommonPreviewDlg::setHostWidget(QWidget *host, int placement)
{
    // Null keeps the former host together with its placement.
    if (!host)
        return;
    m_hostWidget = host;
    m_placement = placement;
}

void VPlumeCommonPreviewDlg::showPreview(const VPlumePreviewData &data)
{
    if (isSlideShowPlaying(this))
        return;
    // Returns before anything is touched, so a card that is already open keeps its contents.
    if (data.onlyWhenHostVisible && !(m_hostWidget && m_hostWidget->isVisible()))
        return;

    // The version in the first record shown decides for the card's whole life; later records do
    // not replace the state.
    if (!m_state)
        createState(data.stateVersion);
    // Must precede the state and the picture calls, which work on the labels created here.
    ensureLayout();
    m_state->apply(this, data);
    // Read before setPicture(), because recolouring an SVG picture uses it.
    m_newResource = data.extras.value("isNewResource").toBool();
    setPicture(data);
    setPictureId(data);
    // Sized before placing, so that the position is worked out for the new contents. If placing
    // fails, show() is skipped, but a card that was already visible stays open with the new
    // contents.
    adjustSize();
    if (place())
        show();
    // Comes after show() because the title is cut to the label's width, which is settled once the
    // layout has run.
    if (!data.resourceTitle.isEmpty())
        setResourceTitle(data.resourceTitle);
}

void VPlumeCommonPreviewDlg::showPreviewForPicture(const QString &pictureUrl, const QString &pictureId,
                                                   const QString &picturePath, bool onlyWhenHostVisible)
{
    VPlumePreviewData data;
    data.pictureUrl = pictureUrl;
    data.pictureId = pictureId;
    data.picturePath = picturePath;
    data.onlyWhenHostVisible = onlyWhenHostVisible;
    showPreview(data);
}

void VPlumeCommonPreviewDlg::createState(const QString &version)
{
    // Anything but exactly "V2", an empty string included, selects the second class. It has to
    // derive from the first to fit into m_state.
    if (version == "V2")
        m_state = std::make_unique<VPlumeCommonPreviewDlgStateV2>();
    else
        m_state = std::make_unique<VPlumeCommonPreviewDlgStateV2DefaultIdVisible>();
}

void VPlumeCommonPreviewDlg::setResourceTitle(const QString &title)
{
    // The title may be set before the first preview, when no layout exists yet.
    ensureTitleLabel();
    const bool hidden = vrt::ventrycontrol::isEntryNeedHide("entry/plume/PreviewDlgResourceTitle");
    const QString text = hidden ? tr("Preview") : title;
    // The label stores the shortened text, so widening it later does not bring the cut part back;
    // the title has to be set again.
    m_titleLabel->setText(
        m_titleLabel->fontMetrics().elidedText(text, Qt::ElideRight, m_titleLabel->width()));
}

void VPlumeCommonPreviewDlg::ensureTitleLabel()
{
    if (m_titleLabel)
        return;
    m_titleLabel = new QLabel(this);
    // Titles come from the server.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(VRTLHelper::toVisualAlignment(Qt::AlignLeft | Qt::AlignVCenter));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The text is elided to the label, so the label must not ask for the text's width.
    m_titleLabel->setMinimumWidth(1);
}

void VPlumeCommonPreviewDlg::ensureLayout()
{
    // The picture label marks the layout as built. The title label could not, since
    // setResourceTitle() may have created it earlier.
    if (m_pictureLabel)
        return;
    ensureTitleLabel();
    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setAlignment(Qt::AlignCenter);
    // Without this the brush from setPictureBackdrop() would not be painted.
    m_pictureLabel->setAutoFillBackground(true);
    if (m_pictureSize.isValid())
        m_pictureLabel->setFixedSize(m_pictureSize);
    // Cut once from the label's present size, so it has to follow setFixedSize().
    m_pictureLabel->setMask(cornerRegion(m_pictureLabel->rect(), scaled(kPictureRadius)));
    m_pictureIdLabel = new VPicIdLabel(this);
    m_pictureIdLabel->setFixedHeight(scaled(20));
    buildLayout();
}

void VPlumeCommonPreviewDlg::buildLayout()
{
    auto *pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_pictureLabel);
    if (QWidget *extra = extraPictureWidget()) {
        // Hidden but kept, since the picture code still writes to it. paintEvent() draws no
        // picture frame while it is hidden.
        m_pictureLabel->hide();
        extra->setFixedSize(m_pictureSize);
        extra->setAutoFillBackground(true);
        pictureRow->addWidget(extra);
    }

    m_titleLabel->setFixedHeight(scaled(21));
    setLabelFont(m_titleLabel, 14);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(m_titleLabel);
    titleRow->addSpacing(scaled(16));

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(VLiteStyle::dpiScaledMargins(8, 8, 8, 8));
    column->addLayout(pictureRow);
    column->addSpacing(scaled(10));
    column->addLayout(titleRow);
    column->addSpacing(scaled(2));
    column->addWidget(m_pictureIdLabel);

    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // A default QSize has a width of -1; the contents then decide the width. The height is left to
    // the layout in either case.
    if (m_cardSize.width() > 0)
        setFixedWidth(m_cardSize.width());
    m_titleLabel->setProperty("qtspyName", "qs_picTitleLabel");
    m_pictureLabel->setProperty("qtspyName", "qs_imgShowLabel");
    m_pictureIdLabel->setProperty("qtspyName", "qs_picIdLabel");
}

bool VPlumeCommonPreviewDlg::isCursorInside() const
{
    // Purely a test of geometry that also answers true for a hidden card, so callers check
    // visibility themselves.
    return rect().contains(mapFromGlobal(QCursor::pos()));
}

// QWidget::hide() is not virtual: a call through a QWidget pointer goes past the debug check.
void VPlumeCommonPreviewDlg::hide()
{
    if (!isPreviewDebugMode())
        QWidget::hide();
}

void VPlumeCommonPreviewDlg::hideIfCursorOutside()
{
    if (!isVisible() || !isCursorInside())
        hide();
}

void VPlumeCommonPreviewDlg::hideAndTellHost()
{
    // A pointer on the card keeps it open, and a card already hidden does not tell its host again.
    if (isHidden() || isCursorInside())
        return;
    if (m_previewHost)
        m_previewHost->NotifyJsHidePreview();
    hide();
}

bool VPlumeCommonPreviewDlg::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // A click on the card itself passes through here without effect and is handled by
        // mouseReleaseEvent().
        hideAndTellHost();
        break;
    case QEvent::Hide:
    case QEvent::Close:
        // The filter sees every widget that hides, menus and tooltips too, so only the host
        // counts.
        if (watched == m_hostWidget)
            hideAndTellHost();
        break;
    case QEvent::WindowDeactivate:
        if (qobject_cast<VxMainWindow *>(watched))
            hideAndTellHost();
        break;
    case QEvent::MouseMove:
        // With this placement the card closes as soon as the pointer is off the host, even if it
        // is on the card, and the host is not told.
        if (m_placement == BelowOrAboveHost && m_hostWidget
            && !globalRect(m_hostWidget).contains(QCursor::pos()))
            hide();
        break;
    default:
        break;
    }
    return false;
}

void VPlumeCommonPreviewDlg::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // When a press on the card is released outside it, the filter sees the release first, hides
    // the card and tells the host. Returning here avoids telling it twice.
    if (isHidden())
        return;
    hide();
    if (m_previewHost)
        m_previewHost->NotifyJsHidePreview();
}

void VPlumeCommonPreviewDlg::leaveEvent(QEvent *)
{
    hide();
}

// No rule applies to a hidden card, and every font box keeps one, so only a visible card filters.
void VPlumeCommonPreviewDlg::showEvent(QShowEvent *)
{
    qApp->installEventFilter(this);
}

void VPlumeCommonPreviewDlg::hideEvent(QHideEvent *)
{
    qApp->removeEventFilter(this);
}

void VPlumeCommonPreviewDlg::paintEvent(QPaintEvent *)
{
    // Colours are fetched at each paint, so a changed theme shows at the next repaint.
    if (m_titleLabel)
        setLabelColor(m_titleLabel, themePaletteColor("vd-color-text-primary"));

    // Hairlines are sharp when they run through the middle of their pixels.
    const QMarginsF halfPixel(0.5, 0.5, 0.5, 0.5);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outline = VDrawHelper::getBoundPath(QRectF(rect()), scaled(kCardRadius));
    painter.fillPath(outline, themePaletteColor("vd-color-background-middle"));
    painter.setPen(themePaletteColor("vd-color-line-regular"));
    // Shrinking by half a pixel keeps the line inside the window: a left edge at 0 moves to 0.5,
    // and a pen one pixel wide covers 0 to 1.
    painter.drawPath(VDrawHelper::getBoundPath(QRectF(rect()) - halfPixel, scaled(kCardRadius)));

    if (!m_pictureLabel || !m_pictureLabel->isVisible())
        return;
    // This fill lies beneath the label and shows where the label's backdrop is empty. If neither
    // case applies, the painter has no brush and only the frame is drawn.
    if (m_resourceType == "textbox" || m_resourceType == "font")
        painter.setBrush(Qt::white);
    else if (m_pictureShown && !m_pictureBackground.isEmpty())
        painter.setBrush(QColor(m_pictureBackground));
    // Grown by half a pixel, since the label paints over the card: with its left edge at 8, the
    // line runs at 7.5 and covers 7 to 8, just outside the picture.
    painter.drawPath(
        VDrawHelper::getBoundPath(QRectF(m_pictureLabel->geometry()) + halfPixel, scaled(kPictureRadius)));
}
