/*
 * Sizes and paints a label from advances read out of the font's own face, with QLabel's behaviour
 * as the model. The size methods, textAdvance() and paintEvent() first call measured(), which
 * brings m_measure up to date and decides between this path and the base class. Sizing and
 * painting then share layOut(), so the lines that were measured are the lines that are drawn.
 * Lengths stay in 64ths of a pixel until a result is handed to Qt.
 */
#include "menulist/data/bubbles/vbubblelabel.h"

#include "foundation/platform/plainfacetext.h"

#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

constexpr int kOnePixel = 64;
// QLabel's guess at a width for wrapped text, in characters.
constexpr int kGuessedCharacters = 80;

// 64 gives 1 pixel and 65 gives 2, so a size never cuts off a started pixel.
int ceilToPixels(qint64 value)
{
    return int((value + kOnePixel - 1) / kOnePixel);
}

// 95 gives 1 pixel and 96 gives 2. Meant for values that are not negative, since the division
// truncates toward zero.
int roundToPixels(qint64 value)
{
    return int((value + kOnePixel / 2) / kOnePixel);
}

} // namespace

VBubbleLabel::VBubbleLabel(QWidget *parent) : VLiteLabel(parent) {}

const FaceTextDrawer::Measured *VBubbleLabel::measured() const
{
    // A text or font that cannot be measured is remembered too, with text64 left empty, so it is
    // not tried again on each call. The text format is looked at only here, so set it before the
    // text.
    if (m_measure.text != text() || m_measure.font != font()) {
        m_measure = {text(), font(), {}, {}};
        if (textFormat() == Qt::PlainText && PlainFaceText::isPlainText(text())
            && PlainFaceText::isPlainFont(font())) {
            m_measure.face = PlainFaceText::faceOf(font());
            m_measure.text64 = PlainFaceText::drawer().measure(m_measure.face, text(), font().pixelSize());
        }
    }
    // QLabel guesses a wrapped text's width from the face's average character.
    const bool plainLabel = indent() <= 0 && margin() == 0 && !hasScaledContents();
    // The average width is needed only for the guess in sizeForWidth(), which is made only for
    // wrapped text; an unwrapped label can do without it.
    const bool sizable = m_measure.text64 && (m_measure.text64->averageCharWidth > 0 || !wordWrap());
    return sizable && plainLabel ? &*m_measure.text64 : nullptr;
}

int VBubbleLabel::textAdvance() const
{
    const FaceTextDrawer::Measured *measured = this->measured();
    if (!measured)
        return fontMetrics().horizontalAdvance(text());
    // Rounded once, after the sum: ten advances of 100 make 1000, which is 16 pixels, while
    // rounding each one first would give 20.
    return roundToPixels(std::accumulate(measured->advances.cbegin(), measured->advances.cend(), qint64(0)));
}

// As Qt lays out a paragraph: a word goes on the line when what the line holds, the spaces before the word,
// the word and its ink past its advance fit the width; the first word of a line always goes; spaces after the
// last word of a line take no room. Lines sit on whole pixels, a leading apart.
VBubbleLabel::Lines VBubbleLabel::layOut(int lineWidth, bool wrap) const
{
    // Callers must have had a non-null result from measured(); value() throws if the text was not
    // measured.
    const FaceTextDrawer::Measured &measured = m_measure.text64.value();
    const QString &text = m_measure.text;
    // A negative width counts as 0, which puts each word on its own line. Without wrapping the
    // limit is too large to be reached.
    const qint64 width = wrap ? qint64(std::max(0, lineWidth)) * kOnePixel : std::numeric_limits<int>::max();

    QVector<int> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    // The finder returns -1 past the end, and its last boundary is the text's length, so the
    // chunks cover the whole text.
    for (int at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        breaks.append(at);

    Lines laidOut;
    Line line{0, 0, 0, 0};
    qint64 lineText = 0;
    qint64 spacesBefore = 0;
    int chunkStart = 0;
    for (const int chunkEnd : qAsConst(breaks)) {
        int wordEnd = chunkEnd;
        while (wordEnd > chunkStart && text[wordEnd - 1] == ' ')
            --wordEnd;
        qint64 word = 0;
        for (int i = chunkStart; i < wordEnd; ++i)
            word += measured.advances[i];
        qint64 spaces = 0;
        for (int i = wordEnd; i < chunkEnd; ++i)
            spaces += measured.advances[i];
        int last = wordEnd - 1;
        // The overhang of a character made of two UTF-16 units is looked up at its first unit.
        while (last > chunkStart && text[last].isLowSurrogate())
            --last;
        const qint64 overhang = last >= chunkStart ? measured.overhangs[last] : 0;

        // With a width of 6400, a line of 4000, spaces of 300, a word of 2000 and an overhang of
        // 150, the sum is 6450 and the word moves down, though its advance alone would fit. The
        // length test lets a line's first word through however wide it is.
        if (line.length > 0 && lineText + spacesBefore + word + overhang > width) {
            line.width = int(lineText);
            laidOut.lines.append(line);
            line = {chunkStart, 0, 0, 0};
            lineText = word;
        } else {
            lineText += spacesBefore + word;
        }
        // The length includes the spaces after the word but the width does not, so a right-aligned
        // line ends at its last word.
        line.length = chunkEnd - line.start;
        spacesBefore = spaces;
        chunkStart = chunkEnd;
    }
    // The last line is still open here. An empty text also gets one line, of length 0.
    line.width = int(lineText);
    laidOut.lines.append(line);

    const int lineHeight = measured.ascent + measured.descent;
    // Starts one leading below zero so that the first line lands at 0. With ascent 700, descent
    // 200 and leading 50, the first line ends at 900, and the second would start at 950 but is
    // moved to 960, the next whole pixel.
    qint64 height = -measured.leading;
    for (Line &placed : laidOut.lines) {
        height += measured.leading;
        height = qint64(ceilToPixels(height)) * kOnePixel;
        placed.top = int(height);
        height += lineHeight;
        laidOut.width = std::max(laidOut.width, placed.width);
    }
    laidOut.height = int(height);
    return laidOut;
}

// As QLabel sizes its plain text.
QSize VBubbleLabel::sizeForWidth(int width) const
{
    const FaceTextDrawer::Measured &measured = m_measure.text64.value();
    // A negative width means that none is given. A minimum width replaces it here, and then no
    // guess is made.
    if (minimumWidth() > 0)
        width = std::max(width, minimumWidth());
    const QMargins margins = contentsMargins();
    const QSize marginSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const bool guessWidth = width < 0 && wordWrap();
    if (guessWidth)
        width = std::min(roundToPixels(measured.averageCharWidth) * kGuessedCharacters, maximumWidth());
    else if (width < 0)
        width = 2000;
    width -= marginSize.width();

    const auto bounds = [this](int lineWidth) {
        const Lines lines = layOut(lineWidth, wordWrap());
        return QSize(ceilToPixels(lines.width), ceilToPixels(lines.height));
    };
    QSize size = bounds(width);
    const int lineSpacing = roundToPixels(measured.leading + measured.ascent + measured.descent);
    // A short text is tried again in a narrower shape. With a guess of 560 and lines of 16 pixels,
    // a text 300 wide is laid out again at 280; it then has two lines, 32 high, so the quarter
    // width is not tried.
    if (guessWidth && size.height() < 4 * lineSpacing && size.width() > width / 2)
        size = bounds(width / 2);
    if (guessWidth && size.height() < 2 * lineSpacing && size.width() > width / 4)
        size = bounds(width / 4);
    return (size + marginSize).expandedTo(minimumSize());
}

QSize VBubbleLabel::sizeHint() const
{
    if (!measured())
        return VLiteLabel::sizeHint();
    const QSize hint = sizeForWidth(-1);
    if (!wordWrap())
        return hint;
    // The limits may have changed the width, so the height is worked out again for the width that
    // is returned.
    const int width = qBound(minimumWidth(), hint.width(), maximumWidth());
    return {width, heightForWidth(width)};
}

QSize VBubbleLabel::minimumSizeHint() const
{
    if (!measured())
        return VLiteLabel::minimumSizeHint();
    const QSize hint = sizeForWidth(-1);
    // With no minimum width set, width 0 gives the widest single word, and the largest width gives
    // the height of the text on one line.
    QSize least(sizeForWidth(0).width(), sizeForWidth(QWIDGETSIZE_MAX).height());
    if (hint.height() < least.height())
        least.setHeight(hint.height());
    return least;
}

int VBubbleLabel::heightForWidth(int width) const
{
    if (!measured())
        return VLiteLabel::heightForWidth(width);
    return sizeForWidth(width).height();
}

// As QPainter::drawText() places the lines in the rectangle, each aligned by itself.
void VBubbleLabel::paintEvent(QPaintEvent *event)
{
    if (!measured())
        return VLiteLabel::paintEvent(event);

    const QColor color = isEnabled() ? currentTextColor("text", palette().color(foregroundRole()))
                                     : palette().color(QPalette::Disabled, foregroundRole());
    const QRect room = contentsRect();
    const qreal ratio = devicePixelRatioF();
    // Swaps left and right for a right-to-left layout, so the tests below can take the flags
    // literally; left and top are the cases that keep 0.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    const QString key = QString("%1/%2x%3/%4/%5/%6")
                            .arg(color.rgba())
                            .arg(room.width())
                            .arg(room.height())
                            .arg(ratio)
                            .arg(int(align))
                            .arg(wordWrap());
    if (m_picture.isNull() || m_pictureKey != key) {
        const FaceTextDrawer::Measured &measured = m_measure.text64.value();
        const Lines lines = layOut(room.width(), wordWrap());
        const qreal height = qreal(lines.height) / kOnePixel;
        // May become negative when the text is taller than the room; centred text then runs over
        // evenly at both ends.
        qreal top = 0;
        if (align & Qt::AlignBottom)
            top = room.height() - height;
        else if (align & Qt::AlignVCenter)
            top = (room.height() - height) / 2;
        QVector<FaceTextDrawer::PlacedLine> placed;
        for (const Line &line : lines.lines) {
            const qreal advance = qreal(line.width) / kOnePixel;
            qreal left = 0;
            if (align & Qt::AlignRight)
                left = room.width() - advance;
            else if (align & Qt::AlignHCenter)
                left = (room.width() - advance) / 2;
            // The position is the start of the baseline, hence the ascent added to the line's top.
            placed.append({m_measure.text.mid(line.start, line.length),
                           {left, top + qreal(line.top + measured.ascent) / kOnePixel}});
        }
        m_picture = PlainFaceText::drawer().drawLines(m_measure.face, placed, color,
                                                      m_measure.font.pixelSize(), room.size(), ratio);
        m_pictureKey = key;
    }
    // An image that could not be drawn leaves the work to the label for this paint, and the next
    // paint tries again.
    if (m_picture.isNull())
        return VLiteLabel::paintEvent(event);
    QPainter(this).drawImage(room.topLeft(), m_picture);
}
