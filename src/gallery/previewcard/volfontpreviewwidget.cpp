#include "gallery/previewcard/volfontpreviewwidget.h"

#include "foundation/account.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vdesign/vdlabel.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/hostobjects.h"
#include "foundation/network/urls.h"
#include "foundation/theme.h"
#include "foundation/usage/fontreportevent.h"
#include "foundation/widgethelpers.h"
#include "gallery/previewcard/previewlabels.h"
#include "gallery/previewcard/vliteshadowborderex.h"
#include "gallery/previewcard/vplumecommonjsapipreviewhost.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr int kHideDelayMs = 500;
constexpr int kExtraLineWidth = 300;
constexpr int kFooterLabelWidth = 240;
constexpr int kFooterButtonWidth = 60;
constexpr int kFooterButtonMaxWidth = 96;
constexpr char kThemeClass[] = "VPlumeCommonPreviewDlg";

// Opens the address in the background, without waiting: the browser starts as a process of its own, and
// openUrl returns at once. Called on the GUI thread, to which Qt's desktop services belong.
void openUrlInBackground(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

QString loginPromptText(const QString &prompt)
{
    const QColor color = VDrawHelper::getColorFromTheme(kThemeClass, "imagefrom-text", QColor(0x999999));
    return QStringLiteral("<p style=\"font-size:%1px\"><font color='%2'>%3</font></p>")
        .arg(QString::number(VLiteStyle::dpiScaled(12)), color.name(QColor::HexArgb), prompt);
}

QString loginButtonStyleSheet()
{
    return QStringLiteral("QPushButton{\t\t\t\t\tborder:0px;border-radius:%1px;"
                          "\t\t\t\t\tfont:%2px;font-family:'microsoft yahei';"
                          "\t\t\t\t\tcolor:%3;\t\t\t\t\tbackground-color:%4;}"
                          "\t\t\t\t\tQPushButton:hover{background-color:%5;}"
                          "\t\t\t\t\tQPushButton:pressed{background-color:%6}")
        .arg(QString::number(VLiteStyle::dpiScaled(2)), QString::number(VLiteStyle::dpiScaled(12)),
             commonPaletteRgba("texts-03"), commonPaletteRgba("theme-common-01"),
             commonPaletteRgba("theme-common-02"), commonPaletteRgba("theme-common-03"));
}

QString plainText(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString elidedForFooter(const QWidget *widget, const QString &text, int width)
{
    const Qt::TextElideMode mode = VRTLHelper::isRightToLeft() ? Qt::ElideRight : Qt::ElideLeft;
    return widget->fontMetrics().elidedText(text, mode, qMax(0, width));
}

void setUpExtraLine(VLiteLabel *line, const QString &text, const QString &themeClass, int fontSize)
{
    line->setText(text);
    line->applyThemeClass(themeClass);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    line->setWordWrap(true);
    setLabelFont(line, fontSize);
    line->hide();
}

// Returns the height that the line takes.
int showLine(QLabel *line, bool visible)
{
    line->setVisible(visible);
    if (!visible)
        return 0;
    line->adjustSize();
    const int hint = line->sizeHint().height();
    return hint > 0 ? qBound(line->minimumHeight(), hint, line->maximumHeight()) : line->height();
}

} // namespace

VOlFontPreviewWidget::VOlFontPreviewWidget(QWidget *parent, const VPlumePreviewData &data)
    : VPlumeCommonPreviewDlg(parent, std::make_unique<VPlumeCommonJsApiPreviewHost>(parent, nullptr), data)
{
    m_delayTimer.setInterval(kHideDelayMs);
    m_delayTimer.setSingleShot(true);
    connect(&m_delayTimer, &QTimer::timeout, this, &VPlumeCommonPreviewDlg::hide);

    if (auto *shadow = findChild<VLiteShadowBorder *>()) {
        shadow->setFundamentalShadowWidth(scaled(16));
        shadow->setFundamentalShadowOffset({0, scaled(6)});
    }
}

void VOlFontPreviewWidget::startDelayTimer()
{
    m_delayTimer.start();
}

void VOlFontPreviewWidget::buildLayout()
{
    titleLabel()->setFixedHeight(scaled(24));
    setLabelFont(titleLabel(), VDrawHelper::getHintFromTheme(kThemeClass, "pictitle-label-fontSize", 14),
                 true);
    pictureIdLabel()->hide();
    createFooter();
    createExtraLines();

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(titleLabel(), 1, Qt::AlignVCenter);
    titleRow->addWidget(m_footer, 0, Qt::AlignVCenter);

    const int margin = (cardSize().width() - pictureSize().width()) / 2;
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(margin, 0, margin, 0);
    column->addSpacing(scaled(8));
    column->addWidget(pictureLabel());
    column->addSpacing(scaled(8) + scaled(6));
    column->addLayout(titleRow, 1);
    for (QWidget *line :
         std::initializer_list<QWidget *>{m_spacer, m_infoLine, m_sourceLine, m_agreementLine})
        column->addWidget(line);
    column->addSpacing(scaled(8));
    setFixedSize(cardSize());
}

void VOlFontPreviewWidget::createFooter()
{
    m_footer = new QWidget(this);
    m_footer->setAttribute(Qt::WA_TranslucentBackground);
    m_footer->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_footer->hide();

    m_footerLabel = new QLabel(m_footer);
    m_footerLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_footerLabel->setMaximumWidth(scaled(kFooterLabelWidth));
    setLabelFont(m_footerLabel, 12);

    m_footerButton = new QPushButton(m_footer);
    m_footerButton->setCursor(Qt::PointingHandCursor);
    m_footerButton->setFixedSize(scaled(kFooterButtonWidth), scaled(24));
    connect(m_footerButton, &QPushButton::clicked, this, &VOlFontPreviewWidget::onFooterButtonClicked);

    auto *row = new QHBoxLayout(m_footer);
    row->setContentsMargins({});
    row->setSpacing(scaled(10));
    row->addWidget(m_footerLabel);
    row->addWidget(m_footerButton);
}

void VOlFontPreviewWidget::createExtraLines()
{
    m_spacer = new QWidget(this);
    m_spacer->setFixedHeight(0);

    m_infoLine = new VLiteLabel(this);
    setUpExtraLine(m_infoLine,
                   tr("It conforms to the national standard just like FangSong_GB2312 and is used for the "
                      "main text of official documents."),
                   "VOlfFontPreviewWidget_FontInfo_Text", 12);
    m_infoLine->setFixedWidth(scaled(kExtraLineWidth));

    m_sourceLine = new VLiteClickableLabel(this);
    setUpExtraLine(m_sourceLine,
                   tr("Source: Format of Official Documents of the Party and Government (GB/T 9704-2012)"),
                   "VOlFontPreviewWidget_SourceDesc", 11);
    m_sourceLine->setFixedWidth(scaled(kExtraLineWidth));
    connect(m_sourceLine, &VLiteClickableLabel::labelClicked, this, [this] {
        openUrlInBackground(endpointAddress(endpoints::kFontSource));
        startDelayTimer();
    });

    m_agreementLine = new vd::VDLabel(this);
    m_agreementLine->setTextFormat(Qt::RichText);
    setUpExtraLine(m_agreementLine, agreementLinkText(), "VMonoPrompt_Label",
                   VDrawHelper::getHintFromTheme("VMonoPrompt_Label", "font-size"));
    m_agreementLine->setFixedHeight(scaled(20));
    connect(m_agreementLine, &QLabel::linkActivated, this, [this](const QString &address) {
        startDelayTimer();
        openUrlInBackground(address);
    });
}

QString VOlFontPreviewWidget::agreementLinkText()
{
    QString address = vrt::vcmc::value("MonotypeFontAgreement", "url");
    if (address.isEmpty())
        address = endpointAddress(endpoints::kMonotypePreviewAgreement);
    const QString style = QStringLiteral("style=\"color: %1; text-decoration: none; cursor: pointer;\"")
                              .arg(colorToRgba(themePaletteColor("vd-color-text-public")));
    const QString link =
        QStringLiteral("<a href=\"%1\" %2>%3</a>")
            .arg(address.toHtmlEscaped(), style, tr("End User License Agreement").toHtmlEscaped());
    return tr("View Monotype's %1").arg(link);
}

void VOlFontPreviewWidget::showPreview(const VOlFontFontData &font, const QString &pictureAddress,
                                       const QString &pictureFile)
{
    if (isSlideShowPlaying(this))
        return;
    m_delayTimer.stop();

    VPlumePreviewData data;
    data.onlyWhenHostVisible = false;
    data.pictureUrl = pictureAddress;
    data.picturePath = pictureFile;
    data.pictureId = QString::number(font.m_fontID);
    data.resourceTitle = font.m_fontName;
    showPreview(data);

    pictureIdLabel()->hide();
    setFixedSize(cardSize() + QSize(0, showExtraLines(font)));
    refreshFooter(font);
    if (placeBesideHost())
        show();
    // Only now is it known how much room the footer leaves.
    layout()->activate();
    setResourceTitle(font.m_fontName);
}

int VOlFontPreviewWidget::showExtraLines(const VOlFontFontData &font)
{
    const bool official =
        font.m_fontName == tr("FZFS_GB2312") && !vrt::vcmc::boolValue("IconConfig", "isXaSource");
    // The link's colour is part of its text, and the skin may have changed.
    m_agreementLine->setText(agreementLinkText());
    m_spacer->setFixedHeight(official ? scaled(6) : 0);
    return m_spacer->height() + showLine(m_infoLine, official) + showLine(m_sourceLine, official)
           + showLine(m_agreementLine, isFixedFontId(QString::number(font.m_fontID)));
}

void VOlFontPreviewWidget::refreshFooter(const VOlFontFontData &font)
{
    FontReportEvent event = previewEvent(font);
    if (m_inMenuList) {
        event.eventName = "plume_font_page_display";
        report(event);
    }
    if (isLoggedIn())
        return setFooter(std::nullopt);

    event.eventName = "plume_font_display";
    event.btnName = "preview_login";
    report(event);

    event.eventName = "plume_font_click";
    event.act = "login";
    setFooter(Footer{loginPromptText(tr("Login to use plume resource")), loginButtonStyleSheet(),
                     tr("go to login"), [this, event] {
                         report(event);
                         requestLoginFromGallery();
                     }});
}

void VOlFontPreviewWidget::setFooter(const std::optional<Footer> &footer)
{
    m_footer->setVisible(footer.has_value());
    m_footerCallback = footer ? footer->callback : nullptr;
    if (!footer)
        return;

    const QString prompt = plainText(footer->labelText);
    QString labelText = footer->labelText;
    if (!prompt.isEmpty())
        labelText.replace(prompt, elidedForFooter(m_footerLabel, prompt, scaled(kFooterLabelWidth)));
    m_footerLabel->setText(labelText);
    m_footerLabel->setToolTip(prompt);

    m_footerButton->setStyleSheet(footer->styleSheet);
    m_footerButton->ensurePolished();
    // The usual width holds a few ideographs; other scripts get some more room before they are cut.
    const int padding = scaled(12);
    const int wanted = m_footerButton->fontMetrics().horizontalAdvance(footer->buttonText) + padding + 1;
    m_footerButton->setFixedWidth(qBound(scaled(kFooterButtonWidth), wanted, scaled(kFooterButtonMaxWidth)));
    m_footerButton->setText(
        elidedForFooter(m_footerButton, footer->buttonText, m_footerButton->width() - padding));
    m_footerButton->setToolTip(footer->buttonText);
    m_footer->layout()->activate();
}

void VOlFontPreviewWidget::onFooterButtonClicked()
{
    // A login dialog may run an event loop, in which the card can be refilled or deleted.
    const std::function<void()> callback = m_footerCallback;
    const QPointer<VOlFontPreviewWidget> self(this);
    if (callback)
        callback();
    if (self)
        hide();
}

FontReportEvent VOlFontPreviewWidget::previewEvent(const VOlFontFontData &font) const
{
    const auto text = [this](const char *name, const QString &fallback = {}) {
        const QString value = property(name).toString();
        return value.isEmpty() ? fallback : value;
    };
    FontReportEvent event(text("entry_id"), text("first_entry"));
    event.pageName = text("page_name", "menulist");
    event.moduleName = text("module_name", "resource_list");
    event.elementName = "preview_btn";
    event.elementType = "button";
    event.resourceType = "cloudfont";
    event.resourceId = QString::number(font.m_fontID);
    event.resourceName = font.m_fontName;
    event.fileType = "1";
    event.policy = font.m_policy;
    event.recommendId = text("recommend_id");
    event.belongList = text("belong_list");
    return event;
}

void VOlFontPreviewWidget::report(const FontReportEvent &event)
{
    QString previousVlm = property("pre_vlm").toString();
    if (m_inMenuList)
        emit sigV2ShowPreview(event.toParams(previousVlm), event.eventName);
    else
        event.post(previousVlm);
}

bool VOlFontPreviewWidget::placeBesideHost()
{
    if (!hostWidget())
        return false;
    const QWidget *popup =
        property("UseHostAsAnchor").toBool() ? nullptr : nearestAncestor<VPopupWidget>(hostWidget());
    const QRect anchor = globalRect(popup ? popup : hostWidget());
    const QRect available = availableGeometryAt(anchor.topLeft());
    const int offset = property("PosXOffset").toInt();
    const int gap = offset > 0 ? offset : scaled(2);

    const int onLeft = anchor.left() - gap - width();
    const int onRight = anchor.right() + 1 + gap;
    const bool leftFirst = property("ShowOnLeftFirst").toBool() != VRTLHelper::isRightToLeft();
    const bool left = leftFirst ? onLeft > available.left() : anchor.right() + width() > available.right();
    const int top = qMax(QCursor::pos().y() - height() / 2, available.top());
    move(left ? onLeft : onRight, qMin(top, available.bottom() + 1 - height()));
    return true;
}

bool VOlFontPreviewWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (isHidden())
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!trackPointer(mouse->globalPos()))
            return false;
        if (mouse->button() == Qt::LeftButton && isOnOwnControl(mouse->globalPos()))
            return false;
    }
    return VPlumeCommonPreviewDlg::eventFilter(watched, event);
}

bool VOlFontPreviewWidget::trackPointer(const QPoint &globalPos)
{
    const bool inside = globalRect(this).contains(globalPos);
    if (inside && m_delayTimer.isActive()) {
        m_pointerInside = true;
        m_delayTimer.stop();
    } else if (!inside && m_pointerInside) {
        if (nearestAncestor<VOlFontPreviewWidget>(QApplication::widgetAt(globalPos)) == this)
            return false;
        m_pointerInside = false;
        startDelayTimer();
    }
    return true;
}

bool VOlFontPreviewWidget::isOnOwnControl(const QPoint &globalPos) const
{
    const auto isOn = [&](const QWidget *control) {
        return control && control->isVisible() && globalRect(control).contains(globalPos);
    };
    return isOn(m_footerButton) || isOn(m_sourceLine);
}
