/*
 * Holds VBubbleLabel against VLiteLabel, the label that shows what Qt itself does: both get the
 * same text and settings, and their sizes, heights and pictures must agree to the pixel that
 * differenceAt compares. The table also states for which texts VBubbleLabel draws from the font's
 * face and for which it does not, and the result must match in both cases. A last test checks that
 * the texts of a real guide bubble take the face path.
 */
#include "foundation/host/vshell/vxapplication.h"
#include "menulist/data/bubbles/vbubblelabel.h"
#include "menulist/data/bubbles/vguidebubblewidget.h"
#include "support/picturecompare.h"
#include "support/testprofile.h"

#include <QTest>

using picturecompare::differenceAt;
using picturecompare::hasInk;

namespace {

constexpr char kMainText[] = "A new font collection is online, quickly use the font collection styles for "
                             "official documents, speeches, creativity, etc.";
constexpr int kMinimumHeight = 20;

// Set up as a bubble sets up its texts.
template <typename Label>
Label *bubbleText(QWidget *parent, const QString &text, const QFont &font, int maximumWidth, bool wrap,
                  Qt::LayoutDirection direction)
{
    // The class is a template parameter, so both labels go through the same calls and differ in
    // nothing but their type. The parent owns the label.
    auto *label = new Label(parent);
    label->applyThemeClass("VBubbleWidget_Label");
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setMinimumHeight(kMinimumHeight);
    label->setMaximumWidth(maximumWidth);
    label->setFont(font);
    label->setWordWrap(wrap);
    label->setLayoutDirection(direction);
    return label;
}

} // namespace

class BubbleTextTest : public QObject
{
    Q_OBJECT
private slots:
    void textIsLaidOutAndDrawnAsQtDoes_data();
    void textIsLaidOutAndDrawnAsQtDoes();
    void guideBubbleDrawsItsTextsFromTheirFace();
};

void BubbleTextTest::textIsLaidOutAndDrawnAsQtDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // Tells whether VBubbleLabel is expected to draw the text from the face itself.
    QTest::addColumn<bool>("fromFace");

    // The host's interface font.
    const QString ui = "Liberation Sans";
    const auto ltr = Qt::LeftToRight;
    QTest::newRow("bold title") << "Font sets" << ui << 14 << true << 200 << ltr << true;
    QTest::newRow("bold title, wrapped")
        << "Still worried about choosing fonts?" << ui << 14 << true << 200 << ltr << true;
    QTest::newRow("main text, wrapped") << kMainText << ui << 12 << false << 240 << ltr << true;
    // Laying out from the right does not rule out the face as long as the letters themselves run
    // from left to right.
    QTest::newRow("right to left") << kMainText << ui << 12 << false << 240 << Qt::RightToLeft << true;
    QTest::newRow("a family of many weights") << "Check Now, (kerning) AVAWAY Tofu"
                                              << "DejaVu Sans" << 13 << true << 200 << ltr << true;
    // From here on the face is not used: it lacks a character, the text has letters written from
    // right to left, or the family has no bold face. The comparison with Qt stays just as strict.
    QTest::newRow("a character the face lacks")
        << "Font 字体 sets" << ui << 14 << true << 200 << ltr << false;
    QTest::newRow("a word written right to left") << "Fonts, خطوط"
                                                  << "DejaVu Sans" << 12 << false << 200 << ltr << false;
    QTest::newRow("no bold face") << "微米黑 Micro Hei"
                                  << "WenQuanYi Micro Hei" << 14 << true << 200 << ltr << false;
}

// Sizes, heights for widths and pictures alike, at widths where the lines break differently; the same at a
// device pixel ratio of 2 when the test runs at that scale.
void BubbleTextTest::textIsLaidOutAndDrawnAsQtDoes()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(int, maximumWidth);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, fromFace);

    // Starts from the application's font, so whatever the table does not name is the same for both
    // labels.
    QFont font = QApplication::font();
    font.setFamily(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Owns the labels of both rounds and is not shown, since grab() renders a widget without that.
    QWidget window;
    for (const bool wrap : {false, true}) {
        auto *ours = bubbleText<VBubbleLabel>(&window, text, font, maximumWidth, wrap, direction);
        auto *qts = bubbleText<VLiteLabel>(&window, text, font, maximumWidth, wrap, direction);
        QCOMPARE(ours->drawsFromFace(), fromFace);
        QCOMPARE(ours->textAdvance(), qts->fontMetrics().horizontalAdvance(text));
        QCOMPARE(ours->sizeHint(), qts->sizeHint());
        QCOMPARE(ours->minimumSizeHint(), qts->minimumSizeHint());
        // Steps of 23 give seven widths from 200 down to 62, and eight from 240 down to 79.
        for (int width = maximumWidth; width >= 60; width -= 23) {
            // Names the round in the failure message, as one table row covers many widths.
            const QString where = QString("wrap %1, width %2").arg(wrap).arg(width);
            QCOMPARE(ours->heightForWidth(width), qts->heightForWidth(width));
            // Both labels get the height that Qt's label asks for. The 3 extra pixels leave room
            // to spare, so the vertical placement of the text is compared too.
            const QSize size(width, std::max(kMinimumHeight, qts->heightForWidth(width)) + 3);
            ours->resize(size);
            qts->resize(size);
            const QImage drawn = ours->grab().toImage();
            // Two blank pictures would agree with each other, so there must be something drawn
            // before the comparison means anything.
            QVERIFY2(hasInk(drawn), qPrintable(where));
            const QString difference = differenceAt(drawn, qts->grab().toImage());
            QVERIFY2(difference.isEmpty(), qPrintable(where + ": " + difference));
        }
    }
}

void BubbleTextTest::guideBubbleDrawsItsTextsFromTheirFace()
{
    QWidget anchor;
    auto *bubble = new VGuideBubbleWidget(&anchor, "Still worried about choosing fonts?", kMainText,
                                          "Check Now", "Guide", {});
    QStringList texts;
    // Finds the labels at whatever depth they sit in the bubble.
    for (const VBubbleLabel *label : bubble->findChildren<VBubbleLabel *>()) {
        QVERIFY2(label->drawsFromFace(), qPrintable(label->text()));
        texts << label->property("qtspyName").toString();
    }
    // Comparing the names in order also fails if a label is missing or if a further text, such as
    // that of "Check Now", becomes a VBubbleLabel.
    QCOMPARE(texts, QStringList({"Guide_title", "Guide_mainText"}));
}

GLYPHORA_TEST_MAIN(BubbleTextTest, VxApplication)
#include "bubbletexttest.moc"
