/*
 * Checks that a title bar's texts look the same whether the bar draws them itself or leaves them
 * to Qt. Each data row gives the texts, width and direction for two bars that differ only in their
 * font's style strategy, which decides who draws. Both bars are grabbed into images and compared,
 * after a check that each one took the expected way of drawing.
 */
#include "foundation/host/vshell/vxapplication.h"
#include "host/look/look.h"
#include "menulist/kit/sections/volfcomponenttitlebar.h"
#include "support/picturecompare.h"
#include "support/testprofile.h"

#include <QtTest>

using picturecompare::differenceAt;
using picturecompare::hasInk;

namespace {

constexpr char kInterfaceFamily[] = "Liberation Sans";

// A font with a strategy of its own is left to Qt, which draws it no differently here.
VOlfComponentTitleBar *makeBar(QWidget *parent, const QString &title, const QString &subTitle, int width,
                               Qt::LayoutDirection direction, bool byQt)
{
    auto *bar = new VOlfComponentTitleBar(parent);
    QFont font = QApplication::font();
    font.setFamily(kInterfaceFamily);
    if (byQt)
        font.setStyleStrategy(QFont::PreferAntialias);
    bar->setFont(font);
    bar->setLayoutDirection(direction);
    bar->setTitle(title);
    bar->setSubTitle(subTitle);
    bar->resize(width, bar->height());
    return bar;
}

} // namespace

class TitleBarTextTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { look::install(); }
    void textsAreDrawnAsQtDraws_data();
    void textsAreDrawnAsQtDraws();
};

void TitleBarTextTest::textsAreDrawnAsQtDraws_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<int>("width");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // The way expected at a device pixel ratio of 1. At a ratio of 2 the test expects false for
    // every row, since true && (2 == 1) is false.
    QTest::addColumn<bool>("fromFace");

    const auto ltr = Qt::LeftToRight;
    QTest::newRow("title") << "Online Fonts" << QString() << 240 << ltr << true;
    QTest::newRow("title and subtitle") << "All Fonts"
                                        << "(10000)" << 240 << ltr << true;
    QTest::newRow("title whose ink passes its advance") << "Fonts you may like f"
                                                        << "ff" << 240 << ltr << true;
    // Half the width of the other rows, so that this long title has to be cut short.
    QTest::newRow("eliding title") << "Recommended for the document you are writing" << QString() << 120
                                   << ltr << true;
    QTest::newRow("right to left") << "Online Fonts"
                                   << "Recent" << 240 << Qt::RightToLeft << true;
    QTest::newRow("right to left, marks that move") << "All Fonts"
                                                    << "(10000)" << 240 << Qt::RightToLeft << true;
    QTest::newRow("a character the face lacks") << "Fonts 字体" << QString() << 240 << ltr << false;
}

// The same at a device pixel ratio of 2 when the test runs at that scale.
void TitleBarTextTest::textsAreDrawnAsQtDraws()
{
    QFETCH(QString, title);
    QFETCH(QString, subTitle);
    QFETCH(int, width);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, fromFace);

    // Owns both bars as their parent and is never shown, because grab() renders a hidden widget
    // too.
    QWidget window;
    VOlfComponentTitleBar *ours = makeBar(&window, title, subTitle, width, direction, false);
    VOlfComponentTitleBar *qts = makeBar(&window, title, subTitle, width, direction, true);
    const QImage drawn = ours->grab().toImage();
    // Two blank pictures would compare as equal, so the first must show something before the
    // comparison means anything.
    QVERIFY(hasInk(drawn));
    // On a screen of more pixels the texts are left to Qt.
    QCOMPARE(ours->drawsTitleFromFace(), fromFace && ours->devicePixelRatioF() == 1);
    // Without this, both pictures could come from the same way of drawing and their match would
    // prove nothing.
    QVERIFY(!qts->drawsTitleFromFace());
    const QString difference = differenceAt(drawn, qts->grab().toImage());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

GLYPHORA_TEST_MAIN(TitleBarTextTest, VxApplication)
#include "titlebartexttest.moc"
