/*
 * Checks the helpers that reach the host's run-time libraries and the font service behind them,
 * first without the libraries and then with them. The tests depend on their order: initMain moves
 * the library folders away, the first two tests need them gone, and the third brings them back for
 * the rest. The service belongs to the test set-up: it records requests and can be told to fail.
 * Answers that arrive later are waited for with a time limit.
 */
#include "foundation/hostservices.h"
#include "controller/catalogue/fontfilterlist.h"
#include "controller/catalogue/volfontrecommendfont.h"
#include "foundation/account.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/fontlists.h"
#include "foundation/fonts/previewinfo.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/network/resourcedownload.h"
#include "foundation/network/urls.h"
#include "foundation/settings.h"
#include "host/session/httpcall.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "support/patience.h"
#include "support/testprofile.h"

#include <QRawFont>
#include <QtTest>

#include <optional>

namespace {

QString addonFolder(const QString &name)
{
    return TestProfile::current().path("addons/" + name);
}

QString idOf(const QJsonObject &font)
{
    // Goes through QVariant because an id may be a JSON number, for which QJsonValue::toString()
    // returns an empty string.
    return font["id"].toVariant().toString();
}

using FontList = QList<std::shared_ptr<VOlFontRecommendFont>>;

struct PreviewAnswer
{
    bool ok = false;
    FontList fonts;
};

std::optional<PreviewAnswer> askForPreviews(const QStringList &ids)
{
    // Shared with the callback, which may still fire after this function has given up waiting. The
    // empty optional means no answer yet, as opposed to an answer with ok set to false.
    const auto answer = std::make_shared<std::optional<PreviewAnswer>>();
    requestPreviewInfos(
        ids,
        [answer](bool ok, const FontList &fonts) {
            *answer = {ok, fonts};
        },
        kPatienceMs);
    return QTest::qWaitFor([&] { return answer->has_value(); }, kPatienceMs) ? *answer : std::nullopt;
}

} // namespace

// The process starts without the host's run-time libraries; the third test puts them back.
class HostServicesTest : public QObject
{
    Q_OBJECT
public:
    static void initMain();

private slots:
    void init();

    void copesWithoutTheLibraries();
    void nobodyWaitsForAServiceThatIsAway();
    void findsTheLibrariesOnceTheyAreBack();
    void remoteValuesWaitForTheService();
    void cachedFontsLearnWhetherTheyAreInstalled();
    void previewsLandInTheCacheUnderTheirId();
    void previewRequestFails();
    void runningDownloadIsNotStartedAgain();
    void picturesBeyondTheirBoundAreDropped_data();
    void picturesBeyondTheirBoundAreDropped();
    void answerBeyondItsBoundFails();

private:
    static inline const QStringList kLibraries{"vplumebase", "vplumecorelite", "vplumeresnetwork"};
};

void HostServicesTest::initMain()
{
    TestProfile::current().useOwnAddonsFolder();
    TestProfile::current().addSystemFont("Home Font");
    // Must happen before the first helper asks for a library. The folders lie inside the profile's
    // own add-ons folder, so the renaming touches nothing else.
    for (const QString &name : kLibraries)
        QFile::rename(addonFolder(name), addonFolder(name + ".away"));
}

void HostServicesTest::init()
{
    // A fault or a recorded request left over from one test or row would spoil the counts and
    // answers of the next.
    service().clearFaults();
    service().clearRequests();
}

void HostServicesTest::copesWithoutTheLibraries()
{
    QVERIFY(!getPlumeCoreLite());
    const QString log = TestProfile::current().log();
    QVERIFY(log.contains("load dll failed , path not exist "
                         + addonFolder("vplumecorelite/libvplumecorelite.so")));
    QVERIFY(log.contains("no plugin:[vplumecorelite] configred"));

    QVERIFY(!isLoggedIn() && getUserId().isEmpty() && userLayerId().isEmpty());
    // The caller's default comes back untouched, even a negative one.
    QCOMPARE(remoteConfigValue(57502, "MaxShowUserDownloadedNum", -3), -3);
    IVPlumeFontService *fontService = nullptr;
    QCOMPARE(createPlumeFontService("glyphora", &fontService), E_FAIL);
    // The entry itself is fine; the list stays empty because the conversion needs the library.
    QVERIFY(fontListFromJsonArray({QJsonObject{{"name", "A"}}}).isEmpty());

    bool refused = false;
    requestFontPreviewInfo("1", [&](bool ok, const auto &font) { refused = !ok && !font; });
    // The refusal arrives before the call returns, so a caller must be ready for its callback to
    // run at once.
    QVERIFY(refused);

    int errorCode = 0;
    const auto onFailure = [&](const QString &, const DownloadFailInfo &info) { errorCode = info.errorCode; };
    QVERIFY(dispatchResourceRequest({}, {}, {}, onFailure).isEmpty());
    // Here the failure is put off instead: the call returns an empty id first, and error code 5
    // follows from the event loop.
    QCOMPARE(errorCode, 0);
    QTRY_COMPARE(errorCode, 5);
}

void HostServicesTest::nobodyWaitsForAServiceThatIsAway()
{
    VCCPluginsSettings settings;
    QVERIFY(!FontFilterList(settings, nullptr).update());

    VOlfPlumeFontInstaller installer(nullptr, {});
    QSignalSpy failed(&installer, &VOlfPlumeFontInstaller::sigInstallFailed);
    QList<bool> outcomes;
    installer.install([&](bool installed) { outcomes << installed; });
    QCOMPARE(outcomes, {false});
    // The failure is reported once by the signal and once by the callback, and the installer is
    // idle again afterwards.
    QVERIFY(failed.size() == 1 && !installer.isInstalling());
}

void HostServicesTest::findsTheLibrariesOnceTheyAreBack()
{
    // A file that exists but cannot be loaded takes another path than a missing one: the log then
    // holds a numeric error code.
    writeFile(addonFolder("vplumebase/libvplumebase.so"), "no library");
    QVERIFY(!getPlumeNetWork());
    QVERIFY(
        TestProfile::current().log().contains(QRegularExpression("load dll failed \\d+, .+libvplumebase")));
    // The fake folder has to go first, or the real one could not be renamed back to this name.
    QDir(addonFolder("vplumebase")).removeRecursively();

    for (const QString &name : kLibraries)
        QVERIFY(QDir().rename(addonFolder(name + ".away"), addonFolder(name)));
    // The failed attempts above must not be remembered, since the same process now has to load the
    // libraries.
    QVERIFY(getPlumeCoreLite() && getPlumeNetWork() && getPlumeResNetwork() && hostFontService());

    QFunctionPointer slot = nullptr;
    resolvePlumeBaseExport("NoSuchExport", &slot);
    // An unknown export leaves the slot null, so callers can test the pointer before they use it.
    QVERIFY(!slot);
    resolvePlumeBaseExport("GetPlumeBase", &slot);
    QVERIFY(slot);
}

void HostServicesTest::remoteValuesWaitForTheService()
{
    const QString file = TestProfile::current().path("remote-config.json");
    // The value is already in the file, but as long as the service does not report itself ready,
    // the default of 10 wins over the 4.
    writeFile(file, R"({"57502": {"Count": 4}, "host": {"ConfigReady": false}})");
    QCOMPARE(remoteConfigValue(57502, "Count", 10).toInt(), 10);
    writeFile(file, R"({"57502": {"Count": 4}})");
    QTRY_COMPARE(remoteConfigValue(57502, "Count", 10).toInt(), 4);
}

void HostServicesTest::cachedFontsLearnWhetherTheyAreInstalled()
{
    QVERIFY(readCachedFontList("PinFonts/orb").isEmpty());
    PlumeFont absent, present;
    absent.name = "Gone Font";
    present.name = "Home Font";
    // Written as not installed although the system has it: reading has to look this up afresh and
    // not trust the stored flag.
    present.isInstalled = false;
    writeCachedFontList("PinFonts/orb", {absent, present});

    const QList<PlumeFont> fonts = readCachedFontList("PinFonts/orb");
    QCOMPARE(fonts.size(), 2);
    QVERIFY(fonts[0].name == absent.name && !fonts[0].isInstalled);
    QVERIFY(fonts[1].name == present.name && fonts[1].isInstalled);
    QVERIFY(queryFontMap().contains("Home Font"));
}

void HostServicesTest::previewsLandInTheCacheUnderTheirId()
{
    // The first name tries to climb out of the cache folder. Files are named after the id, so no
    // part of the font's name may show up in a path.
    const QStringList ids{idOf(service().addFont("../../Escape")), idOf(service().font("Swift"))};
    const auto answer = askForPreviews(ids);
    QVERIFY(answer && answer->ok);
    QCOMPARE(answer->fonts.size(), 2);

    const QJsonObject query = service().requests("/deliver/preview/v1/infos").last().query;
    // Both ids travel in one request, joined by a colon.
    QCOMPARE(query["ids"].toString(), ids.join(':'));
    QCOMPARE(query["rmsp"].toString(), makeRmsp("glyphora"));
    for (const QString &id : ids) {
        QVERIFY(previewImagePath(id).endsWith("/preview/" + id + ".png"));
        // The answer only brings the details; the pictures and the subset font are downloaded
        // afterwards and have to be waited for one by one.
        QTRY_VERIFY_WITH_TIMEOUT(!QImage(previewImagePath(id)).isNull(), kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QImage(menuListImagePath(id)).isNull(), kPatienceMs);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(subsetFontPath(id)), kPatienceMs);
        QVERIFY(QRawFont(subsetFontPath(id), 12).isValid());
    }
    QVERIFY(!QDirIterator(TestProfile::current().path(), {"*Escape*.png"}, QDir::Files,
                          QDirIterator::Subdirectories)
                 .hasNext());
    // A text that is no id gets no path at all.
    QVERIFY(previewImagePath("../../Escape").isEmpty());
}

void HostServicesTest::previewRequestFails()
{
    auto answer = askForPreviews({"1"});
    QVERIFY2(answer && !answer->ok, "an id that the catalogue lacks");

    service().addFault("/deliver/preview", {{"status", 500}});
    answer = askForPreviews({idOf(service().font("Swift"))});
    QVERIFY(answer && !answer->ok && answer->fonts.isEmpty());
}

void HostServicesTest::runningDownloadIsNotStartedAgain()
{
    const QString id = idOf(service().addFont("Twice"));
    const QString path = menuListImagePath(id);
    const QString address = service().url("/files/menulist/" + id + ".png");
    // Only the first request fails, so a later attempt can succeed.
    service().addFault("/files/menulist/" + id, {{"status", 404}, {"times", 1}});

    // Asked for again and again: once in vain, and once more after that failure.
    const auto askUntilItIsThere = [&] {
        if (QFile::exists(path))
            return true;
        downloadMenuListImage(path, address);
        // The second call comes while the first download is still running and must not send a
        // request of its own. That leaves two in all: the failed one and the successful one.
        downloadMenuListImage(path, address);
        return false;
    };
    QVERIFY(QTest::qWaitFor(askUntilItIsThere, kPatienceMs));
    QCOMPARE(service().requests("/files/menulist/" + id).size(), 2);
}

void HostServicesTest::picturesBeyondTheirBoundAreDropped_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("preview") << "previews";
    QTest::newRow("menu list") << "menulist";
}

void HostServicesTest::picturesBeyondTheirBoundAreDropped()
{
    QFETCH(QString, folder);
    const QString id = idOf(service().addFont("Endless " + folder));
    const QString route = "/files/" + folder + '/' + id;
    // The body is larger than either kind of picture may be, so one fault serves both rows.
    service().addFault(route, {{"body", QString(6'000'000, 'x')}});
    const QString path = folder == "previews" ? previewImagePath(id) : menuListImagePath(id);
    const QString address = service().url(route + ".png");
    if (folder == "previews")
        downloadPreviewImage(path, address);
    else
        downloadMenuListImage(path, address);
    QVERIFY(eventually(
        [&] { return !service().requests(route).isEmpty() && !qApp->findChild<standin::HttpCall *>(); }));
    QVERIFY(!QFile::exists(path));
}

void HostServicesTest::answerBeyondItsBoundFails()
{
    const QString id = idOf(service().font("Swift"));
    auto answer = askForPreviews({id});
    // The normal answer is checked first, so the failure below can only come from the size.
    QVERIFY(answer && answer->ok);
    const QByteArray whole =
        QJsonDocument(QJsonObject{{"result", "ok"}, {"data", QJsonArray{service().font("Swift")}}}).toJson();
    // Blanks after the object leave it the same answer.
    service().addFault("/deliver/preview", {{"body", QString(whole + QByteArray(17 << 20, ' '))}});
    answer = askForPreviews({id});
    QVERIFY(answer && !answer->ok);
}

GLYPHORA_TEST_MAIN(HostServicesTest, VxApplication)
#include "hostservicestest.moc"
