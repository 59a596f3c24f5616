/*
 * Drives the controller's refresh of its local font cache against a scripted service and checks
 * which records and files change. The tests share one controller, one service and one font
 * directory, so they use different font names; only the last test takes up a record left by an
 * earlier one, "Kept". Faults set on the service stay in force until cleared, which cleanup() does
 * after each test.
 */
#include "controller/controllerfixture.h"

#include "controller/download/volfontdownloader.h"
#include "foundation/identifiers.h"

namespace {

QString digestOfFile(const QString &name)
{
    return md5HexOfBytes(readFile(privateFontFilePath(name)));
}

QString storedDigest(const QString &name)
{
    return controller().getFontDataByName(name).m_md5;
}

// QSignalSpy::wait() counts only signals that arrive while it waits. So this returns true when the
// refresh reports its end from the event loop, and false once kPatienceMs has passed.
bool refresh()
{
    QSignalSpy refreshed(&controller(), &VOlFontController::sigLocalFontDataCacheRefreshed);
    controller().onRefreshLocalFontDataCache();
    return refreshed.wait(kPatienceMs);
}

} // namespace

class LocalFontRefreshTest : public QObject
{
    Q_OBJECT
public:
    static void initMain() { TestProfile::current().setRemoteValue(70356, "CheckUpdateLocalFontFile", true); }

private slots:
    void initTestCase() { QVERIFY(VOlFontController::instance() && signIn()); }
    void cleanup() { service().clearFaults(); }

    void keepsWhatTheServiceDoesNotSupply()
    {
        const QJsonObject font = service().addFont("Kept", {{"vip", true}});
        // Both flags passed here are false, so the VIP mark checked below has to come from the
        // service, while family, weight and price must survive from this call.
        controller().addFontInfo("Kept", idOf(font), false, 3, false, "Family", "Thin");
        QVERIFY(refresh());
        const VOlFontFontData record = controller().getFontDataByName("Kept");
        QVERIFY(record.m_vipFont);
        QCOMPARE(record.m_fontFamily + record.m_fontWeight, "FamilyThin");
        QCOMPARE(record.m_fontPrice, 3.f);
        // There is no file that could confirm the digest.
        QVERIFY(record.m_md5.isEmpty());
    }

    void matchingFileIsOnlyConfirmed()
    {
        const QJsonObject font = service().addFont("Same");
        QCOMPARE(download(orderFor(font)), 0);
        controller().addFontInfo("Same", idOf(font), false, 0);
        // Forgets the requests of the download above, so that one found below could only come from
        // the refresh.
        service().clearRequests();
        QVERIFY(refresh() && eventually([&] { return storedDigest("Same") == font["md5"].toString(); }));
        QVERIFY(service().requests("/download").isEmpty());
    }

    void changedFileIsReplacedOnlyByAGoodOne()
    {
        QCOMPARE(download(orderFor(service().addFont("Changing"))), 0);
        const QString oldDigest = digestOfFile("Changing");
        // The service now has another file and digest for the name, while the disk still holds the
        // old file.
        const QString newDigest = service().addFont("Changing", {}, "Lato-Black.ttf")["md5"].toString();

        service().clearRequests();
        service().addFault("/files/fonts", {{"wrongDigest", true}});
        QVERIFY(refresh() && eventually([] { return !service().requests("/files/fonts").isEmpty(); }));
        // A second download that fails in the same way gives the first the time to end.
        QCOMPARE(download(orderFor(service().font("Swift"))), int(VOlFontDownloader::DigestFailed));
        QCOMPARE(digestOfFile("Changing"), oldDigest);
        // After the rejected download the record holds neither the old digest nor the new one.
        QVERIFY(storedDigest("Changing").isEmpty());

        service().clearFaults();
        QVERIFY(refresh() && eventually([&] { return storedDigest("Changing") == newDigest; }));
        // Compared without a further wait: the new file must be in place by the time its digest is
        // stored.
        QCOMPARE(digestOfFile("Changing"), newDigest);
    }

    // The catalogue renames a font under the same id: the installed font keeps its one record, under the
    // name that the host has it by, and ordering it again applies that one.
    void renamedFontKeepsOneRecord()
    {
        const QJsonObject font = service().addFont("Named Before");
        QCOMPARE(download(orderFor(font)), 0);
        const qint64 id = idOf(font);
        const QString reply = R"({"result":"ok","data":[{"id":%1,"name":"Named After","md5":"%2"}]})";
        service().addFault("/deliver/preview", {{"body", reply.arg(id).arg(font["md5"].toString())}});
        QVERIFY(refresh());
        QCOMPARE(controller().getFontDataById(id).m_fontName, "Named Before");
        QVERIFY(controller().getFontID("Named After") <= 0);

        QJsonObject renamed = font;
        renamed["name"] = "Named After";
        service().clearRequests();
        QCOMPARE(download(orderFor(renamed)), 0);
        // The font is already installed under this id, so ordering it by the new name must not
        // fetch the file again.
        QVERIFY(service().requests("/files/fonts").isEmpty());
        QVERIFY(!QFile::exists(privateFontFilePath("Named After")));
        QCOMPARE(controller().getFontDataById(id).m_fontName, "Named Before");
    }

    void skipsRecordsWithUnsafeNames()
    {
        // Uses the id of a known record, so that an unknown id cannot be the reason for skipping
        // this one.
        const qint64 id = controller().getFontID("Kept");
        const QString reply = R"({"result":"ok","data":[{"id":%1,"name":"../escape","md5":"00"}]})";
        service().addFault("/deliver/preview", {{"body", reply.arg(id)}});
        QVERIFY(refresh());
        QVERIFY(controller().getFontID("../escape") <= 0);
    }
};

GLYPHORA_TEST_MAIN(LocalFontRefreshTest, VxApplication)
#include "localfontrefreshtest.moc"
