/*
 * Checks that the text which VLiteButton draws from the font's face looks and measures just as
 * when Qt draws it. Each row of data makes two equal buttons in one window, one of which gets a
 * font that sends it down Qt's road, and compares their advances, size hints, sizes and pictures.
 * The column fromFace tells which road the first button has to take, as some texts are left to Qt.
 */
#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/platform/plainfacetext.h"
#include "host/look/look.h"
#include "support/picturecompare.h"
#include "support/testprofile.h"

#include <QtTest>

using picturecompare::differenceAt;
using picturecompare::hasInk;

namespace {

constexpr char kInterfaceFamily[] = "Liberation Sans";

// One row of data. It has no default values, so the braces in the table give each field in this
// order.
struct ButtonSetup
{
    QString text;
    int pixelSize;
    QString themeClass;
    // The tag bar's buttons have no padding of their own and a fixed size.
    bool tag;
    // 0 leaves the width to the text; anything above it fixes the width.
    int fixedWidth;
    bool autoElide;
    bool mnemonic;
    Qt::LayoutDirection direction;
};

// A font with a strategy of its own is left to Qt, which draws it no differently here.
VLiteButton *makeButton(QWidget *parent, const ButtonSetup &setup, bool byQt)
{
    auto *button = new VLiteButton(parent);
    button->applyThemeClass(setup.themeClass);
    button->setMnemonicMode(setup.mnemonic);
    button->setText(setup.text);
    QFont font = QApplication::font();
    font.setFamily(kInterfaceFamily);
    font.setPixelSize(setup.pixelSize);
    if (byQt)
        font.setStyleStrategy(QFont::PreferAntialias);
    button->setFont(font);
    button->setTextAutoElide(setup.autoElide);
    button->setLayoutDirection(setup.direction);
    if (setup.tag) {
        button->setContentsMargins({});
        button->setClickingStyle(true);
        // A fixed size around the bare text: 12 pixels wider than its advance, and 18 high.
        button->setFixedSize(PlainFaceText::horizontalAdvance(font, setup.text) + 12, 18);
    } else {
        button->setMinimumWidth(86);
        button->setFixedHeight(32);
    }
    // Comes after both branches, so that it overrides the width which either of them set.
    if (setup.fixedWidth > 0)
        button->setFixedWidth(setup.fixedWidth);
    // No layout sizes the button, so this does. The maximum is applied last and wins: with a fixed
    // width of 90 both limits are 90, and so is the button, however long its text.
    button->resize(button->sizeHint().expandedTo(button->minimumSize()).boundedTo(button->maximumSize()));
    return button;
}

} // namespace

// Needed to carry a ButtonSetup in a column, and it has to stand outside the namespace.
Q_DECLARE_METATYPE(ButtonSetup)

class LiteButtonTextTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the rows, so both buttons are made under the same look.
    void initTestCase() { look::install(); }
    void textIsMeasuredAndDrawnAsQtDoes_data();
    void textIsMeasuredAndDrawnAsQtDoes();
};

void LiteButtonTextTest::textIsMeasuredAndDrawnAsQtDoes_data()
{
    QTest::addColumn<ButtonSetup>("setup");
    QTest::addColumn<bool>("fromFace");

    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    const QString tag = "VOlfComponentTagBar_Tag_Highlight";
    const QString major = "VLiteButton_Text_Major";
    QTest::newRow("tag") << ButtonSetup{"Handwriting", 12, tag, true, 0, false, false, ltr} << true;
    QTest::newRow("bubble button") << ButtonSetup{"Check Now", 14, major, false, 0, false, false, ltr}
                                   << true;
    QTest::newRow("wider than its text")
        << ButtonSetup{"I Know", 14, "VLiteButton_Text_Assist", false, 0, false, false, ltr} << true;
    QTest::newRow("eliding")
        << ButtonSetup{"Recommended fonts for you", 14, major, false, 90, true, false, ltr} << true;
    // In a button that runs right to left, Latin words alone keep their order.
    QTest::newRow("right to left") << ButtonSetup{"Check Now", 14, major, false, 0, false, false, rtl}
                                   << true;
    // The exclamation mark has no direction of its own, so it goes to the left of the words. The
    // order drawn is then not the order of the text, and Qt has to draw it.
    QTest::newRow("right to left, a mark that moves")
        << ButtonSetup{"Check Now!", 14, major, false, 0, false, false, rtl} << false;
    // The ampersand is not drawn but marks the letter after it, which a plain run of glyphs cannot
    // show.
    QTest::newRow("a shortcut letter")
        << ButtonSetup{"&Open", 14, major, false, 0, false, true, ltr} << false;
    QTest::newRow("a character the face lacks")
        << ButtonSetup{"Fonts 字体", 12, tag, true, 0, false, false, ltr} << false;
}

// Sizes and pictures alike, enabled and not; the same at a device pixel ratio of 2 when the test runs at that
// scale.
void LiteButtonTextTest::textIsMeasuredAndDrawnAsQtDoes()
{
    QFETCH(ButtonSetup, setup);
    QFETCH(bool, fromFace);

    QWidget window;
    VLiteButton *ours = makeButton(&window, setup, false);
    VLiteButton *qts = makeButton(&window, setup, true);
    // The reference must really be Qt's, or the test would compare one road with itself.
    QVERIFY(!qts->drawsFromFace());
    QCOMPARE(ours->drawsFromFace(), fromFace);
    QCOMPARE(ours->text(), setup.text);
    // For "&Open" both sides count the ampersand too, as the whole text is measured.
    QCOMPARE(ours->textAdvance(), qts->fontMetrics().horizontalAdvance(setup.text));
    QCOMPARE(PlainFaceText::horizontalAdvance(ours->font(), setup.text),
             qts->fontMetrics().horizontalAdvance(setup.text));
    QCOMPARE(ours->sizeHint(), qts->sizeHint());
    QCOMPARE(ours->minimumSizeHint(), qts->minimumSizeHint());
    QCOMPARE(ours->size(), qts->size());
    for (const bool enabled : {true, false}) {
        ours->setEnabled(enabled);
        qts->setEnabled(enabled);
        const QImage drawn = ours->grab().toImage();
        // Two empty pictures would be equal as well, so there has to be something drawn.
        QVERIFY(hasInk(drawn));
        const QString difference = differenceAt(drawn, qts->grab().toImage());
        QVERIFY2(difference.isEmpty(), qPrintable(QString("enabled %1: %2").arg(enabled).arg(difference)));
    }
}

GLYPHORA_TEST_MAIN(LiteButtonTextTest, VxApplication)
#include "litebuttontexttest.moc"
