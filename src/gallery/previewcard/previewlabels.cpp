#include "gallery/previewcard/previewlabels.h"

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"

#include <QHBoxLayout>

void setLabelColor(QLabel *label, const QColor &color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

void setLabelFont(QLabel *label, int designPixelSize, bool bold)
{
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    if (designPixelSize > 0)
        setPixelFont(label, designPixelSize);
}

VPicIdLabel::VPicIdLabel(QWidget *parent) : QLabel(parent), m_text(new QLabel(this))
{
    m_text->setTextFormat(Qt::PlainText);
    m_text->setFixedHeight(VLiteStyle::dpiScaled(20));
    m_text->setAlignment(VRTLHelper::toVisualAlignment(Qt::AlignLeft | Qt::AlignVCenter));
    setLabelFont(m_text, 12);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(VLiteStyle::dpiScaledMargins(0, 4, 0, 0));
    row->addWidget(m_text);
    row->addStretch();
    setAttribute(Qt::WA_TranslucentBackground);
}

void VPicIdLabel::setIdText(const QString &text, int maximumWidth)
{
    const int width = fontMetrics().horizontalAdvance(text);
    m_text->setFixedWidth(qMax(0, int(VLiteStyle::dpiScaled(16) + qMin(width, maximumWidth))));
    m_text->setText(width > maximumWidth ? fontMetrics().elidedText(text, Qt::ElideRight, maximumWidth)
                                         : text);
}

void VPicIdLabel::paintEvent(QPaintEvent *event)
{
    setLabelColor(m_text, themePaletteColor("vd-color-text-tertiary"));
    QLabel::paintEvent(event);
}

void VPlumeClickableLabel::setTextColors(const QList<QColor> &colors)
{
    m_colors = colors;
    update();
}

QColor VPlumeClickableLabel::currentTextColor(const QString &, const QColor &defaultColor) const
{
    if (isAsQLabel())
        return themePaletteColor("vd-color-text-tertiary", QColor(0x0D0D0D));
    if (m_colors.size() != ColorCount)
        return defaultColor;
    return m_colors[isMouseDown() ? Pressed : isMouseHover() ? Hovered : Normal];
}

void VPlumeClickableLabel::paintEvent(QPaintEvent *event)
{
    if (isAsQLabel() || m_colors.size() != ColorCount)
        QLabel::paintEvent(event);
    else
        VLiteClickableLabel::paintEvent(event);
}
