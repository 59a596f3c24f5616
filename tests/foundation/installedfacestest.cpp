/*
 * Asks InstalledFaces and FaceTextDrawer for faces and pictures and holds them against what Qt
 * picks and draws for the same family and size. The helpers produce the Qt side, while initMain
 * points fontconfig at a configuration in the test profile and fills a font folder there, which
 * has to happen before fonts are first read. Faces are compared by their tables, pictures by their
 * pixels. Fonts that a test adds to Qt's database stay there for the tests that run after it, so
 * the added families have names of their own.
 */
#include "foundation/platform/installedfaces.h"
#include "foundation/platform/facetextdrawer.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <optional>

namespace {

constexpr int kPixelSize = 24;
constexpr int kHeight = 40;
// Where a pixel may differ from Qt's in a channel: the last bit of a rounding.
constexpr int kChannelSlack = 0;

// The four places are filled by a single arg() call in initMain, which replaces them in one pass,
// so a path that itself holds a percent sign and a digit is not filled in again. The system's
// conf.d is optional: a machine without it still loads the rest.
constexpr char kConfiguration[] = R"(<?xml version="1.0"?>
<fontconfig>
    <dir>/usr/share/fonts</dir>
    <dir>%1</dir>
    <dir>%2</dir>
    <dir>%3</dir>
    <cachedir>%4</cachedir>
    <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
)";

QFont qtFont(const QString &family)
{
    QFont font(family);
    font.setPixelSize(kPixelSize);
    // Without this Qt would take a missing character from another font, and the picture would no
    // longer tell about one face.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

// As the menu list has drawn names with Qt: one line in the rectangle, centred in its height.
QImage drawnByQt(const QString &family, const QString &text, const QColor &color)
{
    const QFont font = qtFont(family);
    // The picture is exactly as wide as the advance, so ink that reaches past the last glyph's
    // advance is cut. The drawer's picture has to have this same size in nameIsDrawnAsQtDrawsIt.
    QImage image(QFontMetrics(font).horizontalAdvance(text), kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(image.rect(), Qt::AlignVCenter, text);
    return image;
}

// As a name is drawn from a cloud font's subset with Qt: a laid-out line at the top of the space above it.
QImage laidOutByQt(const QString &path, const QString &text)
{
    QTextLayout layout(text);
    // The raw font is loaded straight from the file, so no family lookup can put another face in
    // its place.
    layout.setRawFont(QRawFont(path, kPixelSize));
    layout.beginLayout();
    // The line is given no width, so endLayout lets it take the whole text and nothing wraps.
    layout.createLine();
    layout.endLayout();
    const QRectF bounds = layout.boundingRect();
    QImage image(int(bounds.width()), kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    layout.draw(&painter, QPoint(0, int((kHeight - bounds.height()) / 2)));
    return image;
}

// Gives the worst difference of one channel, not a sum: alpha 255 against 253 and red 10 against
// 13 give 3. Only the first picture's size is walked, so the caller has to compare the sizes
// beforehand.
int largestDifference(const QImage &first, const QImage &second)
{
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QRgb a = first.pixel(x, y);
            const QRgb b = second.pixel(x, y);
            largest = std::max({largest, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

// Tells whether a face has TrueType or CFF outlines. A font with bitmaps only has none of these
// tables, and for such a font the tests accept that no face is found. Table tags are four
// characters long, hence the space after "CFF".
bool hasOutlines(const QRawFont &font)
{
    return !font.fontTable("glyf").isEmpty() || !font.fontTable("CFF ").isEmpty()
           || !font.fontTable("CFF2").isEmpty();
}

} // namespace

class InstalledFacesTest : public QObject
{
    Q_OBJECT
public:
    static void initMain();

private slots:
    void regularFaceIsTheOneQtDraws();
    void interfaceFaceIsTheOneQtDraws_data();
    void interfaceFaceIsTheOneQtDraws();
    void nameIsDrawnAsQtDrawsIt_data();
    void nameIsDrawnAsQtDrawsIt();
    void fileIsLaidOutAsQtLaysItOut_data();
    void fileIsLaidOutAsQtLaysItOut();
    void fileChangedOnDiskIsOpenedAgain();
    void textOutsideTheCharacterMapIsNotDrawn();
    void fontsAddedWhileRunningAreFound();
    void interfaceFontsAddedWhileRunningAreFound();
    void facesHeldOpenAreBounded();
};

// The fonts of the system, the catalogue and the other scripts, as a user has many of them installed.
void InstalledFacesTest::initMain()
{
    const QString configuration = TestProfile::current().path("faces.conf");
    writeFile(configuration, QString(kConfiguration)
                                 .arg(testfonts::catalogueFolder(), testfonts::otherScriptsFolder(),
                                      TestProfile::current().path("system-fonts"),
                                      TestProfile::buildFolder() + "/fontconfig-cache-faces")
                                 .toUtf8());
    // Fontconfig looks at this variable when it loads its configuration, so setting it after the
    // first font lookup would leave the machine's own fonts in use.
    qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration));

    // Faces as near regular as each other, which only Qt's order of them tells apart.
    for (int twin = 1; twin <= 6; ++twin) {
        for (const QString style : {"Regular", "Bold"}) {
            // Name 1 is the family and name 2 the style. Both styles of a twin are given the same
            // 400, so that number cannot decide between them; the loops write twelve files, two
            // for each of six families.
            writeFile(TestProfile::current().path(QString("system-fonts/twin%1%2.ttf").arg(twin).arg(style)),
                      testfonts::withNames({{1, QString("Twin %1").arg(twin)}, {2, style}}, 400));
        }
    }
    // Three faces share one file, so the path alone does not identify a face and its index counts
    // too. The regular one is given between the light and the bold, so simply taking the first
    // would be wrong.
    writeFile(TestProfile::current().path("system-fonts/collection.ttc"),
              testfonts::collectionOf({testfonts::withNames({{1, "In Collection"}, {2, "Light"}}, 300),
                                       testfonts::withNames({{1, "In Collection"}, {2, "Regular"}}, 400),
                                       testfonts::withNames({{1, "In Collection"}, {2, "Bold"}}, 700)}));
}

// Compared by the face's own tables, as Qt does not say which file it took.
void InstalledFacesTest::regularFaceIsTheOneQtDraws()
{
    const InstalledFaces faces;
    FaceTextDrawer drawer;
    // Names that no font has are what the configuration puts in their place, the default at last.
    const QStringList families =
        QFontDatabase().families()
        + QStringList{"Sans Serif", "Monospace", "Arial", "Helvetica", "No Such Family"};
    // Guards against a configuration that was not picked up: with a handful of families the loop
    // below would pass while checking next to nothing.
    QVERIFY2(families.size() > 300, qPrintable(QString::number(families.size())));
    int drawn = 0;
    // Mismatches are gathered rather than failing at the first, so that one run names them all.
    QStringList otherFaces;
    for (const QString &family : families) {
        const FontFace face = faces.regularFace(family, kPixelSize);
        const QRawFont qts = QRawFont::fromFont(qtFont(family));
        // Finding no face is right only where Qt's own choice has no outlines to draw; otherwise
        // the family is reported.
        if (face.isNull()) {
            if (hasOutlines(qts))
                otherFaces << family + ": none, Qt has " + qts.familyName() + ' ' + qts.styleName();
            continue;
        }
        ++drawn;
        // Two faces can carry the same names, so "head" is compared as well: it holds a checksum
        // adjustment computed over the font, along with its dates and bounding box.
        if (drawer.fontTable(face, "name") != qts.fontTable("name")
            || drawer.fontTable(face, "head") != qts.fontTable("head"))
            otherFaces << QString("%1: %2 #%3, Qt has %4 %5")
                              .arg(family, face.file)
                              .arg(face.index)
                              .arg(qts.familyName(), qts.styleName());
    }
    QVERIFY2(otherFaces.isEmpty(), qPrintable(otherFaces.join("\n")));
    // Families without a face are skipped above, so this makes sure that enough of them were
    // really compared.
    QVERIFY(drawn > 300);
}

void InstalledFacesTest::interfaceFaceIsTheOneQtDraws_data()
{
    QTest::addColumn<bool>("listed");
    QTest::newRow("looked through") << false;
    QTest::newRow("in a listing held") << true;
}

// Plain and bold; bold counted where Qt takes a face that is bold, for Qt emboldens a lighter one itself.
void InstalledFacesTest::interfaceFaceIsTheOneQtDraws()
{
    QFETCH(bool, listed);
    // interfaceFace is static and is handed no listing, so the second row needs an InstalledFaces
    // that stays alive through the loops below. In the first row the optional stays empty.
    std::optional<InstalledFaces> holder;
    if (listed) {
        // Done once it has answered.
        holder.emplace();
        holder->regularFace("Liberation Sans", kPixelSize);
    }
    FaceTextDrawer drawer;
    const QStringList families = QFontDatabase().families() + QStringList{"Sans Serif", "No Such Family"};
    int drawnBold = 0;
    QStringList otherFaces;
    for (const QString &family : families) {
        for (const bool bold : {false, true}) {
            const FontFace face = InstalledFaces::interfaceFace(family, kPixelSize, bold);
            QFont font = qtFont(family);
            font.setBold(bold);
            const QRawFont qts = QRawFont::fromFont(font);
            if (face.isNull()) {
                if (hasOutlines(qts))
                    otherFaces << family + ": none, Qt has " + qts.familyName() + ' ' + qts.styleName();
                continue;
            }
            if (bold && !drawer.isSynthesizedBold(face, kPixelSize))
                ++drawnBold;
            if (drawer.fontTable(face, "name") != qts.fontTable("name")
                || drawer.fontTable(face, "head") != qts.fontTable("head"))
                otherFaces << QString("%1%2: %3 #%4, Qt has %5 %6")
                                  .arg(family, bold ? " bold" : "", face.file)
                                  .arg(face.index)
                                  .arg(qts.familyName(), qts.styleName());
        }
    }
    QVERIFY2(otherFaces.isEmpty(), qPrintable(otherFaces.join("\n")));
    // Faces that get their boldness synthesized are not in this count. Without it the bold half
    // could pass with hardly a real bold face among its answers.
    QVERIFY(drawnBold > 30);
}

void InstalledFacesTest::nameIsDrawnAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("a family of many weights") << "DejaVu Sans"
                                              << "DejaVu Sans" << QColor(Qt::black);
    QTest::newRow("its light face") << "DejaVu Sans Light"
                                    << "DejaVu Sans Light" << QColor(Qt::black);
    QTest::newRow("kerned pairs") << "Lato"
                                  << "AVAWAY Tofu, Lato" << QColor(Qt::black);
    QTest::newRow("a heavy face") << "Lato Black"
                                  << "Lato Black 2024" << QColor(Qt::black);
    QTest::newRow("a colour") << "Liberation Serif"
                              << "Liberation Serif" << QColor(0, 120, 215);
    // With an alpha of 128 the glyph's coverage and the colour's own opacity have to be
    // multiplied, so a rounding that differs from Qt's would show here.
    QTest::newRow("a translucent colour") << "DejaVu Serif"
                                          << "DejaVu Serif" << QColor(20, 20, 20, 128);
    QTest::newRow("in a collection") << "WenQuanYi Micro Hei"
                                     << "文泉驿微米黑" << QColor(Qt::black);
    QTest::newRow("joined script") << "Noto Sans Arabic"
                                   << "نوتو سانس" << QColor(Qt::black);
    // "Cabin Sketch" is only the text to draw; the family asked for is Cabin.
    QTest::newRow("compact outlines") << "Cabin"
                                      << "Cabin Sketch" << QColor(Qt::black);
    // The text need not be the family's whole name, only characters that the face has.
    QTest::newRow("a piece of a name") << "DejaVu Sans Mono"
                                       << "Mo" << QColor(Qt::black);
}

void InstalledFacesTest::nameIsDrawnAsQtDrawsIt()
{
    QFETCH(QString, family);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const InstalledFaces faces;
    FaceTextDrawer drawer;
    const FontFace face = faces.regularFace(family, kPixelSize);
    QVERIFY(!face.isNull());

    const QImage ours = drawer.draw(face, text, color, kPixelSize, kHeight, 1);
    const QImage qts = drawnByQt(family, text, color);
    // Comes before the pixels are compared, since largestDifference reads the second picture at
    // the first one's coordinates.
    QCOMPARE(ours.size(), qts.size());
    QVERIFY2(largestDifference(ours, qts) <= kChannelSlack,
             qPrintable(QString::number(largestDifference(ours, qts))));
}

void InstalledFacesTest::fileIsLaidOutAsQtLaysItOut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("latin") << "Lato-Black.ttf"
                           << "Lato Black 2024";
    QTest::newRow("compact outlines") << "Cabin-Regular.otf"
                                      << "Cabin";
    QTest::newRow("chinese") << "SmileySans-Oblique.ttf"
                             << "得意黑 Smiley";
}

void InstalledFacesTest::fileIsLaidOutAsQtLaysItOut()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    const QString path = testfonts::catalogueFolder() + '/' + file;
    FaceTextDrawer drawer;
    // The face is built by hand from a path and index 0, without InstalledFaces. The placement has
    // to be given, as this text is put at a whole-pixel top like in laidOutByQt.
    const QImage ours = drawer.draw({QFile::encodeName(path), 0}, text, Qt::black, kPixelSize, kHeight, 1,
                                    FaceTextDrawer::Placement::AsLaidOutText);
    // QImage's comparison takes in size and format too, and allows no slack.
    QCOMPARE(ours, laidOutByQt(path, text));
}

void InstalledFacesTest::fileChangedOnDiskIsOpenedAgain()
{
    const QString path = TestProfile::current().path("changing.ttf");
    const FontFace face{QFile::encodeName(path), 0};
    FaceTextDrawer drawer;
    writeFile(path, readFile(testfonts::catalogueFolder() + "/Lato-Black.ttf"));
    const QImage before = drawer.draw(face, "Face", Qt::black, kPixelSize, kHeight, 1);
    // The path and index stay the same while the content becomes another font, so a drawer that
    // recognised an open face by those two alone would go on drawing the old one.
    writeFile(path, readFile(testfonts::catalogueFolder() + "/Cabin-Regular.otf"));
    const QImage after = drawer.draw(face, "Face", Qt::black, kPixelSize, kHeight, 1);
    // Shows that the two fonts do draw "Face" differently; the next comparison proves something
    // only then. It uses a new drawer, which has never had the first content open.
    QVERIFY(after != before);
    QCOMPARE(after, FaceTextDrawer().draw(face, "Face", Qt::black, kPixelSize, kHeight, 1));
}

void InstalledFacesTest::textOutsideTheCharacterMapIsNotDrawn()
{
    const InstalledFaces faces;
    FaceTextDrawer drawer;
    const FontFace latin = faces.regularFace("Liberation Sans", kPixelSize);
    QVERIFY(drawer.canWrite(latin, "Liberation"));
    QVERIFY(!drawer.canWrite(latin, "文泉驿"));
    // One character that the face lacks makes the whole picture null, the Latin part included,
    // instead of leaving a gap or a box.
    QVERIFY(drawer.draw(latin, "Liberation 文泉驿", Qt::black, kPixelSize, kHeight, 1).isNull());
}

void InstalledFacesTest::fontsAddedWhileRunningAreFound()
{
    const InstalledFaces faces;
    const QString folder = TestProfile::current().path("added");
    const QString fromFile = testfonts::write(folder, "Added From File");
    // Compares the file and does not ask for null, because an unknown family may be answered with
    // a substitute face.
    QVERIFY(faces.regularFace("Added From File", kPixelSize).file != QFile::encodeName(fromFile));
    QVERIFY(QFontDatabase::addApplicationFont(fromFile) >= 0);
    // The InstalledFaces is the one made before the font was added, so it has to notice the
    // change. The lower case shows that families are matched regardless of case.
    QCOMPARE(faces.regularFace("added from file", kPixelSize).file, QFile::encodeName(fromFile));

    // What Qt has only from its bytes is looked for in the file it came from.
    const QString fromBytes = testfonts::write(folder, "Added From Bytes");
    QVERIFY(QFontDatabase::addApplicationFontFromData(readFile(fromBytes)) >= 0);
    // Qt knows this family by now, but from bytes without a path, so there is no file to answer
    // with. regularFaceInFile is given the path instead.
    QVERIFY(faces.regularFace("Added From Bytes", kPixelSize).isNull());
    const FontFace inFile = InstalledFaces::regularFaceInFile(fromBytes, kPixelSize);
    QCOMPARE(inFile.file, QFile::encodeName(fromBytes));
    FaceTextDrawer drawer;
    QCOMPARE(drawer.draw(inFile, "Added", Qt::black, kPixelSize, kHeight, 1),
             drawnByQt("Added From Bytes", "Added", Qt::black));
    QVERIFY(InstalledFaces::regularFaceInFile(folder + "/missing.ttf", kPixelSize).isNull());
}

// With no listing held, what was found for a family before is kept, and a font that Qt adds later is not
// missed, at a size asked before or a new one.
void InstalledFacesTest::interfaceFontsAddedWhileRunningAreFound()
{
    // As in a running application: a font added before Qt has read the fonts is listed only once it has.
    QVERIFY(!QFontDatabase().families().isEmpty());
    const QString added = testfonts::write(TestProfile::current().path("interface"), "Added For Labels");
    const QByteArray file = QFile::encodeName(added);
    // Asked before the font exists to Qt, so that an answer is already kept for this family and
    // size. If it were still used after the font is added, the comparison with the file below
    // would fail.
    const FontFace before = InstalledFaces::interfaceFace("Added For Labels", kPixelSize, false);
    QVERIFY(before.file != file);
    QCOMPARE(InstalledFaces::interfaceFace("Liberation Sans", kPixelSize + 1, false),
             InstalledFaces::interfaceFace("Liberation Sans", kPixelSize, false));
    QVERIFY(QFontDatabase::addApplicationFont(added) >= 0);
    QCOMPARE(InstalledFaces::interfaceFace("Added For Labels", kPixelSize, false).file, file);
    // This size has not been asked for before, so it takes a lookup of its own, unlike the one
    // above.
    QCOMPARE(InstalledFaces::interfaceFace("Added For Labels", kPixelSize + 2, false).file, file);
    QCOMPARE(InstalledFaces::interfaceFace("Liberation Sans", kPixelSize + 2, false).file,
             InstalledFaces::interfaceFace("Liberation Sans", kPixelSize, false).file);
}

void InstalledFacesTest::facesHeldOpenAreBounded()
{
    const InstalledFaces faces;
    FaceTextDrawer drawer;
    int drawn = 0;
    for (const QString &family : QFontDatabase().families(QFontDatabase::Latin)) {
        const FontFace face = faces.regularFace(family, kPixelSize);
        // Only pictures that were really drawn are counted; a family whose face gives none for
        // "Ab" adds nothing.
        drawn += drawer.draw(face, "Ab", Qt::black, kPixelSize, kHeight, 1).isNull() ? 0 : 1;
        // Checked after each family, so a bound that is passed for a while and restored later
        // would be noticed too.
        QVERIFY(drawer.openFaces() <= FaceTextDrawer::kMaxOpenFaces);
    }
    // Unless more faces are drawn than may stay open, the bound is never put to the test.
    QVERIFY(drawn > FaceTextDrawer::kMaxOpenFaces);
    // The drawer has to end full: one that closed all its faces on reaching the bound would most
    // likely end below it.
    QCOMPARE(drawer.openFaces(), FaceTextDrawer::kMaxOpenFaces);
}

GLYPHORA_TEST_MAIN(InstalledFacesTest, QGuiApplication)
#include "installedfacestest.moc"
