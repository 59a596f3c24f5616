#include "foundation/host/nuolite/vlitelabel.h"

#include "host/look/themedpainting.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>

struct VLiteLabel::Private
{
    bool multiLineElide = false;
    bool wrapAnywhere = false;
    bool asQLabel = false;

    // The label's text as one or two lines in a label of the given width.
    QStringList lines(const QLabel &label, int labelWidth) const
    {
        const QMargins margins = label.contentsMargins();
        const int width = labelWidth - margins.left() - margins.right();
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        const QString text = label.text();
        QTextLayout layout(text, label.font());
        const auto firstLineLength = [&] {
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(width);
            const int length = line.textLength();
            layout.endLayout();
            return length;
        };
        int length = firstLineLength();
        // A word is only split when that lets more of the text be read.
        if (wrapAnywhere && label.fontMetrics().horizontalAdvance(text.mid(length)) > width) {
            option.setWrapMode(QTextOption::WrapAnywhere);
            length = firstLineLength();
        }
        if (length >= text.size())
            return {text};
        return {text.left(length), label.fontMetrics().elidedText(text.mid(length), Qt::ElideRight, width)};
    }
};

VLiteLabel::VLiteLabel(QWidget *parent) : VLiteLabel(QString(), parent) {}

VLiteLabel::VLiteLabel(const QString &text, QWidget *parent) : QLabel(text, parent), d(new Private) {}

VLiteLabel::~VLiteLabel() = default;

void VLiteLabel::applyThemeClass(const QString &name)
{
    look::setThemeClass(this, name);
}

QString VLiteLabel::themeClass() const
{
    return look::themeClassOf(this);
}

void VLiteLabel::setMultiLineTextAutoElide(bool on)
{
    d->multiLineElide = on;
    setWordWrap(on);
}

void VLiteLabel::setWrapAnywhere(bool on)
{
    d->wrapAnywhere = on;
    update();
}

void VLiteLabel::setAsQLabel(bool on)
{
    d->asQLabel = on;
    update();
}

bool VLiteLabel::isAsQLabel() const
{
    return d->asQLabel;
}

QSize VLiteLabel::sizeHint() const
{
    // QLabel guesses a width for wrapped text even when it has been given one.
    const QSize hint = QLabel::sizeHint();
    if (!wordWrap())
        return hint;
    const int width = qBound(minimumWidth(), hint.width(), maximumWidth());
    return {width, heightForWidth(width)};
}

QSize VLiteLabel::minimumSizeHint() const
{
    return d->multiLineElide ? QSize(0, fontMetrics().height()) : QLabel::minimumSizeHint();
}

int VLiteLabel::heightForWidth(int width) const
{
    if (!d->multiLineElide)
        return QLabel::heightForWidth(width);
    return fontMetrics().size(0, d->lines(*this, qMin(width, maximumWidth())).join('\n')).height()
           + contentsMargins().top() + contentsMargins().bottom();
}

QColor VLiteLabel::currentTextColor(const QString &themeKey, const QColor &defaultColor) const
{
    const QColor color = look::ThemedLook{themeClass(), {}}.color(themeKey);
    return color.isValid() ? color : defaultColor;
}

bool VLiteLabel::isUnderlined() const
{
    return false;
}

void VLiteLabel::paintEvent(QPaintEvent *event)
{
    if (d->asQLabel)
        return QLabel::paintEvent(event);

    const QColor color = currentTextColor("text", palette().color(foregroundRole()));
    const bool rich =
        textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (rich || text().isEmpty()) {
        // Only QLabel can draw these, and it takes the colour from the palette.
        if (palette().color(foregroundRole()) != color) {
            QPalette themed = palette();
            themed.setColor(foregroundRole(), color);
            setPalette(themed);
        }
        return QLabel::paintEvent(event);
    }

    QPainter painter(this);
    QFont textFont = font();
    textFont.setUnderline(textFont.underline() || isUnderlined());
    painter.setFont(textFont);
    painter.setPen(isEnabled() ? color : palette().color(QPalette::Disabled, foregroundRole()));
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (d->multiLineElide)
        painter.drawText(contentsRect(), flags, d->lines(*this, width()).join('\n'));
    else
        painter.drawText(contentsRect(), flags | (wordWrap() ? Qt::TextWordWrap : 0), text());
}
