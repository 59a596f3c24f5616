#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// Colours, lengths and texts shared by the gallery's classes.
namespace gallery {

enum class Color { Background, Border, Text, SecondaryText, DisabledText, Accent, Hover, Checked };

// The headings of the font list. The add-on finds them by these texts.
constexpr char kRecentTitle[] = "最近使用字体";
constexpr char kOfficialTitle[] = "公文字体";
constexpr char kThemeTitle[] = "主题字体";
constexpr char kAllFontsTitle[] = "所有字体";

constexpr int kTextIndent = 8;
constexpr int kIconSize = 16;

QColor color(Color role);
// Design pixels as widget pixels.
int scaled(int length);
void fillRounded(QPainter *painter, const QRect &rect, const QColor &fill);
// One elided line, vertically centred. Left and right follow the painter's layout direction.
void drawLine(QPainter *painter, const QRect &rect, const QString &text, Color role,
              Qt::Alignment alignment = Qt::AlignLeft);

} // namespace gallery
