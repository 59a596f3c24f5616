#include "fontdialog/download/volfontprogressbar.h"

#include "foundation/host/vshell/vorbstyle.h"
#include "foundation/theme.h"

#include <QPainter>

#include <utility>

namespace {

constexpr QSize kSize(230, 8);
constexpr QRgb kErrorColor = 0xEE544B;
constexpr QRgb kDefaultColor = 0x417FF9;

} // namespace

VOlFontProgressBar::VOlFontProgressBar(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(VORBStyle::dpiScaledSize(kSize).height());
}

void VOlFontProgressBar::setValue(int value)
{
    update();
    if (std::exchange(m_value, value) != value)
        emit sigChanged();
}

void VOlFontProgressBar::setError(bool error)
{
    update();
    if (std::exchange(m_error, error) == error)
        return;
    emit sigChanged();
    emit sigErrorChanged();
}

QColor VOlFontProgressBar::color() const
{
    return m_error ? QColor(kErrorColor) : themePaletteColor("theme-common-01", QColor(kDefaultColor));
}

QSize VOlFontProgressBar::sizeHint() const
{
    return VORBStyle::dpiScaledSize(kSize);
}

void VOlFontProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto fill = [&](int percent, const QColor &color) {
        const int radius = height() / 2;
        painter.setBrush(color);
        painter.drawRoundedRect(0, 0, width() * percent / 100, height(), radius, radius);
    };
    if (!m_error)
        fill(100, commonPaletteColor("icons-05"));
    fill(m_error ? 100 : m_value, color());
}
