// The download dialog's widgets and texts.

#include "fontdialog/download/volfontdownloaddlg.h"

#include "fontdialog/download/volfontprogressbar.h"
#include "foundation/host/nuolite/vliteshadowborder.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vorbstyle.h"
#include "foundation/host/vshell/vtoolbutton.h"
#include "foundation/network/urls.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr QSize kDialogSize(360, 200);
constexpr QSize kCloseButtonSize(16, 16);
constexpr QMargins kMargins(12, 11, 12, 0);
constexpr int kShadowWidth = 10;
constexpr int kCornerRadius = 4;
constexpr int kTitleGap = 29;
constexpr int kLineGap = 8;
constexpr int kNamesWidth = 254;
constexpr int kTitlePixelSize = 12;
constexpr int kTextPixelSize = 14;
constexpr int kPercentPixelSize = 16;

void setColor(QWidget *widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

QLabel *centredLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void VOlFontDownloadDlg::initUi()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    setFixedSize(VORBStyle::dpiScaledSize(kDialogSize));
    (new VLiteShadowBorder(this, this, true, kShadowWidth))->setRadius(scaled(kCornerRadius));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(VORBStyle::dpiScaledMargins(kMargins));
    layout->setAlignment(Qt::AlignHCenter);
    layout->addLayout(createTitleRow());
    layout->addSpacing(scaled(kTitleGap));
    layout->addLayout(createContentColumn());
    layout->addStretch();
    applyStyle();
}

QLayout *VOlFontDownloadDlg::createTitleRow()
{
    m_titleLabel = new QLabel(tr("tips"), this);
    m_closeButton = new VPlumeDialogCloseButton(this);
    m_closeButton->setFixedSize(VORBStyle::dpiScaledSize(kCloseButtonSize));

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setAlignment(Qt::AlignVCenter);
    row->addWidget(m_titleLabel);
    row->addStretch();
    row->addWidget(m_closeButton);
    return row;
}

QLayout *VOlFontDownloadDlg::createContentColumn()
{
    m_percentLabel = centredLabel("percentLabel", this);
    m_progressBar = new VOlFontProgressBar(this);
    m_namesLabel = centredLabel("namesLabel", this);
    m_namesLabel->setFixedWidth(scaled(kNamesWidth));
    // The names come from the server.
    m_namesLabel->setTextFormat(Qt::PlainText);
    m_tipsLabel = centredLabel("tipsLabel", this);
    m_tipsLabel->setOpenExternalLinks(false);

    auto *column = new QVBoxLayout;
    column->setSpacing(scaled(kLineGap));
    column->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_percentLabel);
    column->addWidget(m_progressBar);
    column->addWidget(m_namesLabel);
    column->addWidget(m_tipsLabel);
    return column;
}

void VOlFontDownloadDlg::applyStyle()
{
    for (QLabel *label : {m_titleLabel, m_namesLabel, m_tipsLabel}) {
        setColor(label, QPalette::WindowText, commonPaletteColor("text-03"));
        setPixelFont(label, label == m_titleLabel ? kTitlePixelSize : kTextPixelSize);
    }
    QFont percentFont = m_percentLabel->font();
    percentFont.setBold(true);
    percentFont.setPixelSize(scaled(kPercentPixelSize));
    m_percentLabel->setFont(percentFont);
    m_closeButton->setIcon(
        VDrawHelper::loadIcon("dialogbox_close_m_16;dialogbox_close_m_16_hover;dialogbox_close_m_16_click"));
    setColor(this, QPalette::Window, QColor(isDarkSkin() ? 0x323233 : 0xFFFFFF));
    updateTexts();
}

void VOlFontDownloadDlg::updateTexts()
{
    setColor(m_percentLabel, QPalette::WindowText, m_progressBar->color());
    m_percentLabel->setText(QStringLiteral("%1%").arg(m_progressBar->value()));
    if (!m_progressBar->isError()) {
        m_namesLabel->setText(downloadingText());
        m_tipsLabel->setText(tr("downloading, please wait..."));
        return;
    }
    m_namesLabel->setText(tr("download") + tr("failed"));
    m_tipsLabel->setText(
        QStringLiteral("<a style='color:%1;' href='%2/'>%3</a>")
            .arg(commonPaletteRgba("theme-orb-01"), domainUrl(kClientWebDomain), tr("retry")));
}

QString VOlFontDownloadDlg::downloadingText() const
{
    const QString text = QStringLiteral("%1%2").arg(tr("downloading"), fontNamesText());
    return m_namesLabel->fontMetrics().elidedText(text, Qt::ElideRight, m_namesLabel->width());
}

QString VOlFontDownloadDlg::fontNamesText() const
{
    QStringList names;
    for (const VOlFontDownloadInfo &order : m_orders)
        names << order.fontName;
    names.removeDuplicates();
    return names.join(tr("font-separator"));
}
