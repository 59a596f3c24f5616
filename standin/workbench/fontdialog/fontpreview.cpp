/*
 * Paints sample lines as filled outlines, stacked and centred. setLines stores the lines and
 * schedules a repaint; paintEvent then builds each outline from the line's subset or, without a
 * valid one, from the host face that fontOf returns. drawnFamilies makes the same choice, so its
 * answer matches what is painted.
 */
#include "workbench/fontdialog/fontpreview.h"

#include "host/nuo/fonttable.h"

#include <QPainter>
#include <QPainterPath>

namespace workbench {
namespace {

// Four lines of 42 pixels take 168, which fits the height of 180.
constexpr QSize kMinimumSize(440, 180);
constexpr int kLineHeight = 42;

// Glyph by glyph, because a subset bears its font's name and must stay out of the font database.
QPainterPath outlineOf(const QRawFont &font, const QString &text, qreal letterSpacing)
{
    const QVector<quint32> glyphs = font.glyphIndexesForString(text);
    const QVector<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    qreal x = 0;
    for (int i = 0; i < glyphs.size(); ++i) {
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(x, 0));
        // With advances of 10 and 12 and a spacing of 2, the first three glyphs start at 0, 12 and
        // 26.
        x += advances[i].x() + letterSpacing;
    }
    return outline;
}

} // namespace

FontPreview::FontPreview(QWidget *parent) : QLabel(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setMinimumSize(kMinimumSize);
}

void FontPreview::setLines(const QVector<Line> &lines, qreal letterSpacing)
{
    m_lines = lines;
    m_letterSpacing = letterSpacing;
    update();
}

QStringList FontPreview::drawnFamilies() const
{
    QStringList families;
    for (const Line &line : m_lines)
        families << (line.subset.isValid() ? line.family : QFontInfo(fontOf(line)).family());
    return families;
}

QFont FontPreview::fontOf(const Line &line) const
{
    QFont font = standin::FontTable::instance()->face(line.family);
    font.setPixelSize(kPixelSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return font;
}

void FontPreview::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(contentsRect());
    // Centres the block and puts the baseline two thirds down each line: at height 180 with four
    // lines, 6 + 28 = 34, then 76, 118 and 160.
    int baseline = (height() - kLineHeight * m_lines.size()) / 2 + kLineHeight * 2 / 3;
    for (const Line &line : qAsConst(m_lines)) {
        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        if (line.subset.isValid())
            outline = outlineOf(line.subset, line.text, m_letterSpacing);
        else
            outline.addText(0, 0, fontOf(line), line.text);
        // A line wider than the widget starts at the left edge and is clipped on the right, rather
        // than losing both ends.
        const qreal left = std::max<qreal>(0, (width() - outline.boundingRect().right()) / 2);
        painter.fillPath(outline.translated(left, baseline), palette().text());
        baseline += kLineHeight;
    }
}

} // namespace workbench
