#include "controller/volfontcontroller.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/host/vplumecorelite/ivplumeopbtnconfig.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/identifiers.h"
#include "host/look/look.h"
#include "host/session/download.h"
#include "menulist/kit/fontnames/namepicturestore.h"
#include "menulist/kit/fontnames/textpixmaps.h"
#include "menulist/kit/fontnames/volfontsubsetfontdrawhelper.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kitfixture.h"
#include "support/testfonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtEndian>

namespace {

using Drawer = VOlfSubsetFontDrawer;
using Helper = VOlFontSubsetFontDrawHelper;

constexpr int kHeight = 40;
constexpr int kPixelSize = 24;
// Unlike the default source of test fonts, it has digits.
constexpr char kFace[] = "Lato-Black.ttf";
constexpr char kSubsets[] = "/files/subsets";

QImage drawn(const PlumeFont &font, const QString &text)
{
    return Drawer::instance()->fontNamePixmap(font, {text, Qt::black, kHeight, kPixelSize}).toImage();
}

QImage inFont(const QFont &font, const QString &text)
{
    return drawWithFont(font, text, Qt::black, kHeight).toImage();
}

NamePictureStore keptNames()
{
    return NamePictureStore(VOlFontPath::getFontCachePath() + "names");
}

NamePictureStore::Key keptKey(const PlumeFont &font, const QString &text, const QColor &color = Qt::black)
{
    return {font.name, font.path, text, color, kHeight, kPixelSize};
}

// A picture that no drawing of a name makes.
QPixmap marker()
{
    QPixmap pixmap = transparentPixmap(7, kHeight);
    pixmap.fill(QColor(255, 0, 255, 128));
    return pixmap;
}

QImage inSubset(const QString &path, const QString &text)
{
    return drawWithRawFont(QRawFont(path, kPixelSize), text, Qt::black, kHeight).toImage();
}

} // namespace

class NameRendererTest : public QObject
{
    Q_OBJECT
public:
    static void initMain();

private slots:
    void initTestCase() { look::install(); }
    void init() { service().clearRequests(); }

    void piecesOfANameShareOneSubset_data();
    void piecesOfANameShareOneSubset();
    void otherTextGetsASubsetOfItsOwn();
    void subsetFetchedAheadServesThePaintsThatWaitForIt_data();
    void subsetFetchedAheadServesThePaintsThatWaitForIt();
    void brokenSubsetLeavesTheUiFont_data();
    void brokenSubsetLeavesTheUiFont();
    void cutSubsetIsFetchedAgain();
    void subsetFacesHeldAreBounded();
    void installedFontDrawsItselfUnlessUnreadable();
    void neverDrawnNameIsInItsOwnFaceAtOnce();
    void namesGatheredForAPaintAreDrawnSideBySide();
    void keptNameIsTheSamePicture_data();
    void keptNameIsTheSamePicture();
    void keptNameIsReadBeforeTheFaceUntilTheFontChanges();
    void keptNameInUseOutlivesTheTrim();
    void keptNameFromASubsetMovesWithTheProfile();
    void pictureHandedOnIsKeptAtOnceAndGoesWithItsFamily();

    void helperFallsBackFromSubsetToPictureToFamily();
    void helperKeepsSizesAndIconsApart();
    void tagFollowsFontTypeAndSkin();

    // Last: there is no way back.
    void renderersGoWithTheApplication();
};

void NameRendererTest::initMain()
{
    TestProfile::current().addSystemFont("Own Face");
    TestProfile::current().addSystemFont("Tarsel UE");
    TestProfile::current().addSystemFont("Later Face");
    for (const QString name : {"Gathered One", "Gathered Two", "Gathered Three"})
        TestProfile::current().addSystemFont(name);

    QByteArray symbols = testfonts::renamed("Symbols", "Balker.ttf");
    const auto os2Table = qFromBigEndian<quint32>(symbols.constData() + symbols.indexOf("OS/2") + 8);
    symbols[os2Table + 78] = char(0x80); // The symbol code page.
    writeFile(TestProfile::current().path("system-fonts/symbols.ttf"), symbols);
}

void NameRendererTest::piecesOfANameShareOneSubset_data()
{
    QTest::addColumn<bool>("hasAddress");
    QTest::newRow("from the record's address") << true;
    QTest::newRow("from the font service") << false;
}

void NameRendererTest::piecesOfANameShareOneSubset()
{
    QFETCH(bool, hasAddress);
    const PlumeFont font = cloudFont({{"subset", hasAddress}}, kFace);
    QCOMPARE(!font.urlFontNameSubset.isEmpty(), hasAddress);
    VOlfGalleryModel model(nullptr);
    QSignalSpy repainted(&model, &VOlfGalleryModel::repaintRequested);
    const QStringList pieces = {"Cl", "oud", font.name};

    for (const QString &piece : pieces)
        QCOMPARE(drawn(font, piece), inFont(QFont(), piece));
    QVERIFY(repainted.wait(kPatienceMs));
    for (const QString &piece : pieces)
        QCOMPARE(drawn(font, piece), inSubset(Drawer::subsetFilePath(font.id, font.name), piece));
    QCOMPARE(service().requests(kSubsets).size(), 1);
}

void NameRendererTest::otherTextGetsASubsetOfItsOwn()
{
    const PlumeFont font = cloudFont({}, kFace);
    QVERIFY(drawn(font, {}).isNull());
    drawn(font, "Sample");
    QVERIFY(QSignalSpy(Drawer::instance(), &Drawer::sigUpdated).wait(kPatienceMs));
    QCOMPARE(drawn(font, "Sample"), inSubset(Drawer::subsetFilePath(font.id, "Sample"), "Sample"));
    QVERIFY(!QFile::exists(Drawer::subsetFilePath(font.id, font.name)));
}

void NameRendererTest::subsetFetchedAheadServesThePaintsThatWaitForIt_data()
{
    piecesOfANameShareOneSubset_data();
}

// Nothing is asked for an installed font, nor twice for one name. A paint while the subset is on its way
// waits for it rather than asking again, and one after it draws from it.
void NameRendererTest::subsetFetchedAheadServesThePaintsThatWaitForIt()
{
    QFETCH(bool, hasAddress);
    const PlumeFont font = cloudFont({{"subset", hasAddress}}, kFace);
    PlumeFont installed = font;
    installed.isInstalled = true;
    QSignalSpy updated(Drawer::instance(), &Drawer::sigUpdated);

    Drawer::instance()->fetchAhead(installed);
    Drawer::instance()->fetchAhead(font);
    Drawer::instance()->fetchAhead(font);
    QVERIFY(updated.wait(kPatienceMs));
    QCOMPARE(drawn(font, font.name), inSubset(Drawer::subsetFilePath(font.id, font.name), font.name));
    Drawer::instance()->fetchAhead(font);

    const PlumeFont other = cloudFont({{"subset", hasAddress}}, kFace);
    Drawer::instance()->fetchAhead(other);
    QCOMPARE(drawn(other, other.name), inFont(QFont(), other.name));
    QVERIFY(updated.wait(kPatienceMs));
    QCOMPARE(drawn(other, other.name), inSubset(Drawer::subsetFilePath(other.id, other.name), other.name));
    QCOMPARE(service().requests(kSubsets).size(), 2);
}

void NameRendererTest::brokenSubsetLeavesTheUiFont_data()
{
    QTest::addColumn<bool>("isFont");
    QTest::newRow("no font") << false;
    QTest::newRow("a font of other letters") << true;
}

// Neither one left by an earlier run nor one that arrives is kept, so that it is fetched again.
void NameRendererTest::brokenSubsetLeavesTheUiFont()
{
    QFETCH(bool, isFont);
    const PlumeFont font = cloudFont({}, kFace);
    const QString path = Drawer::subsetFilePath(font.id, font.name);
    const QByteArray broken =
        isFont ? service().call("GET", QString("%1/%2.subset?text=Z").arg(kSubsets, font.id)).body
               : "no font";
    writeFile(path, broken);
    QCOMPARE(drawn(font, font.name), inFont(uiFont(kPixelSize), font.name));
    QVERIFY(!QFile::exists(path));

    const PlumeFont other = cloudFont({}, kFace);
    service().addFault(kSubsets, {{"base64Body", QString(broken.toBase64())}, {"times", 1}});
    QCOMPARE(drawn(other, other.name), inFont(QFont(), other.name));
    QTRY_VERIFY(!service().requests(kSubsets).isEmpty());
    // The answer has been dealt with once its download has gone.
    QTRY_VERIFY(qApp->findChildren<standin::Download *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    QVERIFY(!QFile::exists(Drawer::subsetFilePath(other.id, other.name)));
    QCOMPARE(drawn(other, other.name), inFont(QFont(), other.name));
}

// As a full disk or a killed process leaves it: Qt would load it, and draw from glyphs that are not there.
void NameRendererTest::cutSubsetIsFetchedAgain()
{
    const PlumeFont font = cloudFont({}, kFace);
    const QString path = Drawer::subsetFilePath(font.id, font.name);
    const QString route =
        QString("%1/%2.subset?text=%3").arg(kSubsets, font.id, QUrl::toPercentEncoding(font.name));
    const QByteArray whole = service().call("GET", route).body;
    writeFile(path, whole.left(whole.size() / 2));
    QVERIFY(isCutFontFile(path));
    service().clearRequests();

    QSignalSpy updated(Drawer::instance(), &Drawer::sigUpdated);
    QCOMPARE(drawn(font, font.name), inFont(QFont(), font.name));
    QVERIFY(updated.wait(kPatienceMs));
    QCOMPARE(service().requests(kSubsets).size(), 1);
    QCOMPARE(readFile(path), whole);
    QCOMPARE(drawn(font, font.name), inSubset(path, font.name));
}

// Online Fonts may list thousands of fonts; only the faces used last stay open.
void NameRendererTest::subsetFacesHeldAreBounded()
{
    const PlumeFont source = cloudFont({}, kFace);
    const QByteArray subset =
        service().call("GET", QString("%1/%2.subset?text=Many%200123456789").arg(kSubsets, source.id)).body;
    service().clearRequests();
    constexpr int kMostHeld = FaceTextDrawer::kMaxOpenFaces;
    const auto fontNumbered = [&source](int number) {
        PlumeFont font = source;
        font.id = QString::number(900000 + number);
        font.name = QString("Many %1").arg(number);
        return font;
    };

    for (int number = 0; number < kMostHeld + 20; ++number) {
        const PlumeFont font = fontNumbered(number);
        const QString path = Drawer::subsetFilePath(font.id, font.name);
        writeFile(path, subset);
        QCOMPARE(drawn(font, font.name), inSubset(path, font.name));
        QVERIFY(Drawer::instance()->heldFaces() <= kMostHeld);
    }
    QCOMPARE(Drawer::instance()->heldFaces(), kMostHeld);
    // A face let go is opened again when it is needed.
    const PlumeFont first = fontNumbered(0);
    QCOMPARE(drawn(first, "Many"), inSubset(Drawer::subsetFilePath(first.id, first.name), "Many"));
    QVERIFY(service().requests(kSubsets).isEmpty());
}

// Drawn from the font's file, as Qt draws it; one that Qt has only from its bytes, from the file it came
// from.
void NameRendererTest::installedFontDrawsItselfUnlessUnreadable()
{
    const QImage plain = inFont(uiFont(kPixelSize), "Text");
    QVERIFY(drawn(localFont("Own Face"), "Text") != plain);
    QCOMPARE(drawn(localFont("Own Face"), "Text"), inFont(readableFont("Own Face", kPixelSize), "Text"));
    PlumeFont fromBytes = localFont("From Bytes");
    fromBytes.path = testfonts::write(TestProfile::current().path("private"), fromBytes.name, kFace);
    QVERIFY(QFontDatabase::addApplicationFontFromData(readFile(fromBytes.path)) >= 0);
    QCOMPARE(drawn(fromBytes, "Bytes 24"), inFont(readableFont("From Bytes", kPixelSize), "Bytes 24"));
    // A name that its face cannot write whole is in the UI font whole, not in pieces of several fonts.
    QCOMPARE(drawn(localFont("Own Face"), "Text 字"), inFont(uiFont(kPixelSize), "Text 字"));
    QCOMPARE(drawn(localFont("Tarsel UE"), "Text"), plain);
    QCOMPARE(drawn(localFont("Symbols"), "Text"), plain);
}

// A name never drawn before is in its own face at once, for its face comes from its file and not from a
// search of all installed fonts; nothing follows in a later turn.
void NameRendererTest::neverDrawnNameIsInItsOwnFaceAtOnce()
{
    const PlumeFont font = localFont("Later Face");
    QSignalSpy updated(Drawer::instance(), &Drawer::sigUpdated);
    for (const QString &piece : {"Lat", "er", "Face"})
        QCOMPARE(drawn(font, piece), inFont(readableFont("Later Face", kPixelSize), piece));
    QVERIFY(keptNames().contains(keptKey(font, "Lat")));
    QCoreApplication::processEvents();
    QCOMPARE(updated.size(), 0);
}

// While a paint's names are gathered they are not drawn; then they are drawn side by side, each as it is
// drawn alone, and kept. What the faces cannot draw as Qt would is left to the paint, which draws it as ever.
void NameRendererTest::namesGatheredForAPaintAreDrawnSideBySide()
{
    const QStringList families = {"Gathered One", "Gathered Two", "Gathered Three"};
    const QColor match(20, 120, 230);
    {
        const Drawer::Gathering gathering(Drawer::instance());
        for (const QString &family : families) {
            QVERIFY(drawn(localFont(family), "Gathered").isNull());
            QVERIFY(Drawer::instance()
                        ->fontNamePixmap(localFont(family), {"Gat", match, kHeight, kPixelSize})
                        .isNull());
        }
        QVERIFY(drawn(localFont("Gathered One"), "Gathered 字").isNull());
        QVERIFY(drawn(localFont("Symbols"), "Gathered").isNull());
        QVERIFY(drawn(localFont("Tarsel UE"), "Gathered").isNull());
        QVERIFY(!keptNames().contains(keptKey(localFont("Gathered One"), "Gathered")));
    }
    for (const QString &family : families) {
        QVERIFY2(keptNames().contains(keptKey(localFont(family), "Gathered")), qPrintable(family));
        QVERIFY(keptNames().contains(keptKey(localFont(family), "Gat", match)));
        QCOMPARE(drawn(localFont(family), "Gathered"), inFont(readableFont(family, kPixelSize), "Gathered"));
        QCOMPARE(Drawer::instance()
                     ->fontNamePixmap(localFont(family), {"Gat", match, kHeight, kPixelSize})
                     .toImage(),
                 drawWithFont(readableFont(family, kPixelSize), "Gat", match, kHeight).toImage());
    }
    for (const auto &[family, text] : {std::pair("Gathered One", "Gathered 字"),
                                       std::pair("Symbols", "Gathered"), std::pair("Tarsel UE", "Gathered")})
        QVERIFY2(!keptNames().contains(keptKey(localFont(family), text)), family);
    const QImage plain = inFont(uiFont(kPixelSize), "Gathered");
    QCOMPARE(drawn(localFont("Symbols"), "Gathered"), plain);
    QCOMPARE(drawn(localFont("Tarsel UE"), "Gathered"), plain);
    QCOMPARE(drawn(localFont("Gathered One"), "Gathered 字"), inFont(uiFont(kPixelSize), "Gathered 字"));
}

void NameRendererTest::keptNameIsTheSamePicture_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QColor>("color");
    QTest::newRow("own face") << "Own Face" << QColor(Qt::black);
    QTest::newRow("half transparent") << "Own Face" << QColor(20, 120, 230, 140);
    QTest::newRow("in the UI font") << "Tarsel UE" << QColor(Qt::darkGray);
}

// As a later process finds it: the folder read by a store of its own.
void NameRendererTest::keptNameIsTheSamePicture()
{
    QFETCH(QString, family);
    QFETCH(QColor, color);
    const PlumeFont font = localFont(family);
    const QImage now =
        Drawer::instance()->fontNamePixmap(font, {"Text", color, kHeight, kPixelSize}).toImage();
    const QPixmap kept = keptNames().read(keptKey(font, "Text", color));
    QVERIFY(!kept.isNull());
    QCOMPARE(kept.devicePixelRatio(), now.devicePixelRatio());
    QCOMPARE(kept.toImage().convertToFormat(now.format()), now);
    QVERIFY(keptNames().read(keptKey(font, "Tex", color)).isNull());
}

// A marker stands for a picture kept by an earlier process.
void NameRendererTest::keptNameIsReadBeforeTheFaceUntilTheFontChanges()
{
    PlumeFont font = cloudFont({}, kFace);
    font.isInstalled = true;
    font.path = testfonts::write(TestProfile::current().path("kept"), font.name, kFace);
    const QImage kept = marker().toImage();
    const auto drawnWithMarkerKept = [&](const std::function<void()> &change) {
        keptNames().write(keptKey(font, font.name), marker());
        change();
        Drawer::instance()->clearPixmapCache();
        return drawn(font, font.name);
    };

    QCOMPARE(drawnWithMarkerKept([] {}), kept);
    QVERIFY(drawnWithMarkerKept([&] {
                QFile file(font.path);
                QVERIFY(file.open(QIODevice::ReadWrite));
                const QDateTime time = file.fileTime(QFile::FileModificationTime);
                QVERIFY(file.setFileTime(time.addSecs(5), QFile::FileModificationTime));
            })
            != kept);
    QVERIFY(drawnWithMarkerKept([&] { QCOMPARE(hostFontService()->installFont(font.id, font.path), S_OK); })
            != kept);
    QVERIFY(drawnWithMarkerKept([&] { QCOMPARE(hostFontService()->uninstallFont(font.id, font.name), S_OK); })
            != kept);
}

// Names drawn ahead fill the folder; a later process trims it at its first write.
void NameRendererTest::keptNameInUseOutlivesTheTrim()
{
    const QString folder = TestProfile::current().path("trimmed");
    // Noise with an opaque alpha compresses by a quarter: three of these hold more than the folder may.
    QImage noise(2000, NamePictureStore::kMaxBytes / 2 / 2000 / 4, QImage::Format_ARGB32_Premultiplied);
    quint32 seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = (seed = seed * 1664525 + 1013904223) | 0xff000000;
    }
    const QStringList names = {"In Use", "Drawn Ahead 1", "Drawn Ahead 2"};
    NamePictureStore earlier(folder);
    for (const QString &name : names)
        earlier.write(keptKey(localFont(name), name), QPixmap::fromImage(noise));
    QThreadPool::globalInstance()->waitForDone();
    // The one in use was written first.
    const QString inUse = QString::fromLatin1(md5HexOfBytes(names[0].toUtf8()));
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        QFile file(it.next());
        const QDateTime written =
            QDateTime::currentDateTime().addDays(file.fileName().contains(inUse) ? -2 : -1);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    NamePictureStore later(folder);
    QVERIFY(!later.read(keptKey(localFont(names[0]), names[0])).isNull());
    later.write(keptKey(localFont("New"), "New"), marker());
    QThreadPool::globalInstance()->waitForDone();
    QVERIFY(!later.read(keptKey(localFont(names[0]), names[0])).isNull());
    QVERIFY(later.read(keptKey(localFont(names[1]), names[1])).isNull());
    QVERIFY(!later.read(keptKey(localFont("New"), "New")).isNull());
}

// A subset lies in the same font cache as the pictures: a profile that has been moved elsewhere finds them.
void NameRendererTest::keptNameFromASubsetMovesWithTheProfile()
{
    const QString before = TestProfile::current().path("moved/before");
    const QString after = TestProfile::current().path("moved/after");
    const auto keyIn = [](const QString &cache) {
        return NamePictureStore::Key{"Family",  cache + "/subset/name.subset", "Text", Qt::black, kHeight,
                                     kPixelSize};
    };
    writeFile(keyIn(before).filePath, "subset");
    NamePictureStore(before + "/names").write(keyIn(before), marker());
    QVERIFY(QDir().rename(before, after));
    QCOMPARE(NamePictureStore(after + "/names").read(keyIn(after)).toImage(), marker().toImage());
}

// A paint hands its pictures on and the disk has them later; a font change in between leaves none behind.
void NameRendererTest::pictureHandedOnIsKeptAtOnceAndGoesWithItsFamily()
{
    const QString folder = TestProfile::current().path("handed-on");
    const auto keyOf = [](const QString &name) { return keptKey(localFont(name), name); };
    const auto filesOf = [&folder](const QString &family) {
        const QString familyFolder = folder + '/' + QString::fromLatin1(md5HexOfBytes(family.toUtf8()));
        return QDir(familyFolder).entryList(QDir::Files).size();
    };
    NamePictureStore store(folder);
    store.keep(keyOf("Kept"), marker());
    store.keep(keyOf("Dropped"), marker());
    store.dropFamily("Dropped");
    const NamePictureStore other(folder);
    QCOMPARE(other.read(keyOf("Kept")).toImage(), marker().toImage());
    QVERIFY(other.contains(keyOf("Kept")));
    QVERIFY(!other.contains(keyOf("Dropped")));

    // They are written one after another, in their order.
    store.keep(keyOf("Last"), marker());
    QTRY_COMPARE(filesOf("Last"), 1);
    QCOMPARE(filesOf("Kept"), 1);
    QCOMPARE(filesOf("Dropped"), 0);
    QVERIFY(!other.contains(keyOf("Dropped")));
}

void NameRendererTest::helperFallsBackFromSubsetToPictureToFamily()
{
    const PlumeFont font = cloudFont({}, kFace);
    const qint64 id = font.id.toLongLong();
    VOlFontController::instance()->addFontInfo(font.name, id, false, 0, false, {}, {});
    const auto draw = [&](const QString &text) {
        Helper::instance()->onSkinChanged();
        return Helper::instance()
            ->fontNamePixmap({kHeight, id, kPixelSize, false, true, font.name, text, Qt::black})
            .toImage();
    };
    // The family of that name if the host has one, else the font of the user interface.
    QCOMPARE(draw(font.name), inFont(uiFont(kPixelSize), font.name));
    const FontNameDrawParams present{kHeight, 0, kPixelSize, false, true, "Own Face", "Text", Qt::black};
    QCOMPARE(Helper::instance()->fontNamePixmap(present).toImage(),
             inFont(readableFont("Own Face", kPixelSize), "Text"));
    // What the face lacks Qt takes from other fonts, and the rest stays in the family's face.
    FontNameDrawParams beyondFace = present;
    beyondFace.text = QStringLiteral("Text 字→");
    QCOMPARE(Helper::instance()->fontNamePixmap(beyondFace).toImage(),
             inFont(readableFont("Own Face", kPixelSize), beyondFace.text));

    QImage picture(600, 60, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(menuListImagePath(font.id)));
    QCOMPARE(draw(font.name).size(), QSize(300, kHeight));

    const QByteArray subset = service().call("GET", QString("%1/%2.subset").arg(kSubsets, font.id)).body;
    // One cut short is left for the catalogue to fetch again.
    writeFile(subsetFontPath(font.id), subset.left(subset.size() / 2));
    QCOMPARE(draw(font.name).size(), QSize(300, kHeight));
    QVERIFY(!QFile::exists(subsetFontPath(font.id)));
    writeFile(subsetFontPath(font.id), subset);
    const QImage fromSubset = draw(font.name);
    QCOMPARE(fromSubset, inSubset(subsetFontPath(font.id), font.name));
    QCOMPARE(draw("Beyond the subset").size(), QSize(300, kHeight));
    // A subset that the catalogue fetches anew, of a face that has changed, is drawn anew.
    writeFile(subsetFontPath(font.id), testfonts::renamed(font.name, "Comfortaa-Regular.ttf"));
    const QImage changed = draw(font.name);
    QVERIFY(changed != fromSubset);
    QCOMPARE(changed, inSubset(subsetFontPath(font.id), font.name));
}

void NameRendererTest::helperKeepsSizesAndIconsApart()
{
    Helper *helper = Helper::instance();
    const auto nameWidth = [helper](int pixelSize) {
        return helper->fontNamePixmap({kHeight, 0, pixelSize, true, false, "Own Face", "Text", Qt::black})
            .width();
    };
    QVERIFY(nameWidth(12) < nameWidth(16));

    const QPixmap plain = helper->iconTextPixmapDefault("Tag", Qt::black, Qt::white, {});
    QCOMPARE(plain.height(), 18);
    QCOMPARE(helper->iconTextPixmap("Tag", Qt::black, Qt::white, {}, 16).height(), 16);
    QCOMPARE(helper->iconTextPixmapDefault("Tag", Qt::black, Qt::white, plain).width(), plain.width() + 12);
}

void NameRendererTest::tagFollowsFontTypeAndSkin()
{
    using Config = IVPlumeOpBtnConfig;
    const Config::Looks looks = VOlFontController::instance()->opBtnConfig()->looks();
    VOlFontFontData font;
    QCOMPARE(Helper::instance()->opBtnConfigFor(font).text, looks[Config::FreeLoggedOut].texts[0]);
    font.m_businessFont = true;
    QCOMPARE(Helper::instance()->opBtnConfigFor(font).text, looks[Config::Business].texts[0]);
    font.m_vipFont = true;
    QCOMPARE(Helper::instance()->opBtnConfigFor(font).textColor,
             looks[Config::Vip].lightColors[Config::Text]);
    look::setDark(true);
    QCOMPARE(Helper::instance()->opBtnConfigFor(font).backgroundColor,
             looks[Config::Vip].darkColors[Config::Background]);
    look::setDark(false);
}

void NameRendererTest::renderersGoWithTheApplication()
{
    const QPointer<QObject> drawer = Drawer::instance();
    const QPointer<QObject> helper = Helper::instance();
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    QVERIFY(!drawer && !helper && !Drawer::instance() && !Helper::instance());
}

GLYPHORA_TEST_MAIN(NameRendererTest, VxApplication)
#include "namerenderertest.moc"
