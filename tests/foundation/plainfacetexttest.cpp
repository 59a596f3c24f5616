/*
 * Draws a line once through PlainFaceText::drawLine and once with QPainter::drawText, on equal
 * grounds, and expects equal pictures. Each row also says whether drawLine takes the line at all;
 * where it declines by returning false, the caller draws with Qt.
 */
#include "foundation/platform/plainfacetext.h"
#include "support/picturecompare.h"
#include "support/testprofile.h"

#include <QPainter>
#include <QtTest>

using picturecompare::differenceAt;
using picturecompare::hasInk;

namespace {

constexpr QSize kPictureSize(200, 24);
const QColor kGround(245, 246, 248);

QFont interfaceFont(int pixelSize)
{
    QFont font("Liberation Sans");
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

class PlainFaceTextTest : public QObject
{
    Q_OBJECT
private slots:
    void lineIsPlacedAndCutAsQtDrawsIt_data();
    void lineIsPlacedAndCutAsQtDrawsIt();
};

void PlainFaceTextTest::lineIsPlacedAndCutAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("fromFace");

    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centre = Qt::AlignCenter;
    const auto ltr = Qt::LeftToRight;
    // A rectangle as wide as the text's advance starts between pixels when centred, and cuts the ink past
    // the advance of a last "f".
    QTest::newRow("centred, as wide as its advance") << "Online Fonts" << 0 << centre << ltr << true;
    QTest::newRow("centred, wider") << "All Fonts" << 9 << centre << ltr << true;
    QTest::newRow("left, ink past the advance") << "(Headings) f" << 0 << left << ltr << true;
    QTest::newRow("right, wider") << "(Body)" << 13 << right << ltr << true;
    QTest::newRow("direction from the text") << "(Body)" << 0 << right << Qt::LayoutDirectionAuto << true;
    QTest::newRow("right to left, letters") << "Online Fonts" << 0 << centre << Qt::RightToLeft << true;
    // Brackets are mirrored and change sides in right-to-left text, so drawLine is expected to
    // decline; letters alone, as in the row above, keep their order.
    QTest::newRow("right to left, marks that move") << "(Body)" << 0 << right << Qt::RightToLeft << false;
    QTest::newRow("a character the face lacks") << "Fonts 字体" << 0 << left << ltr << false;
}

void PlainFaceTextTest::lineIsPlacedAndCutAsQtDrawsIt()
{
    QFETCH(QString, text);
    QFETCH(int, extraWidth);
    QFETCH(int, alignment);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, fromFace);

    const QFont font = interfaceFont(12);
    const int advance = PlainFaceText::horizontalAdvance(font, text);
    QCOMPARE(advance, QFontMetrics(font).horizontalAdvance(text));
    // The width follows from the text: an extra of 9 leaves 4.5 pixels on each side of a centred
    // line, which puts its start between two pixels.
    const QRect rect(17, 0, advance + extraWidth, kPictureSize.height());
    QColor color(40, 44, 52);
    color.setAlphaF(0.66);

    // Falls back to Qt when drawLine declines, as a caller would. Ink left behind by a declined
    // call would stay under Qt's text and show as a difference.
    const auto draw = [&](bool byQt, bool *drewFromFace) {
        QImage picture(kPictureSize, QImage::Format_ARGB32_Premultiplied);
        picture.fill(kGround);
        QPainter painter(&picture);
        painter.setLayoutDirection(direction);
        painter.setFont(font);
        PlainFaceText::Picture kept;
        *drewFromFace =
            !byQt
            && PlainFaceText::drawLine(painter, font, text, color, rect, Qt::Alignment(alignment), &kept);
        if (!*drewFromFace) {
            painter.setPen(color);
            painter.drawText(rect, alignment, text);
        }
        return picture;
    };
    bool ours = false;
    bool qts = false;
    const QImage drawn = draw(false, &ours);
    // Without this a drawLine that always declined would pass, since both pictures would then be
    // Qt's.
    QCOMPARE(ours, fromFace);
    // Two empty pictures would be equal as well.
    QVERIFY(hasInk(drawn));
    const QString difference = differenceAt(drawn, draw(true, &qts));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

GLYPHORA_TEST_MAIN(PlainFaceTextTest, QApplication)
#include "plainfacetexttest.moc"
