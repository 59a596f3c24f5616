#include "controller/controllerfixture.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vshell/vfilehistory.h"
#include "foundation/identifiers.h"
#include "webapi/fakepage.h"
#include "webapi/textresources/vplumetextjsapi.h"

namespace {

class Page : public FakePage<VPlumeTextJsApi>
{
public:
    bool waitForEnd()
    {
        return eventually(
            [this] { return pushes.contains("onDownloadSuccess") || pushes.contains("onDownloadError"); });
    }

    QString error() const { return pushes["onDownloadError"].value(0)["description"].toString(); }

    QString applied;
    int applyCode = 0;

protected:
    int applyResourceFile(const TextResourceArgs &resource) override
    {
        applied = resourceFilePath(resource);
        return applyCode;
    }
};

// Any file of the service will do for the resource's own.
QVariantMap resource(const QString &id, const QVariantList &fonts = {})
{
    const QString path = QString("/files/previews/%1.png").arg(idOf(service().font("Lobster Two")));
    return {{"resType", "wordart"},
            {"id", id},
            {"name", "styles/a.zip?v=2"},
            {"url", service().url(path)},
            {"md5", QString(md5HexOfBytes(service().call("GET", path).body))},
            {"fontInfos", fonts}};
}

} // namespace

class TextResourceApiTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { service().clearFaults(); }

    void refusesBadArguments_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        for (const char *key : {"resType", "id", "name"}) {
            for (const char *value : {"", ".", "..", ".:.", "..\\..", "//"})
                QTest::addRow("%s %s", key, value) << key << value;
        }
        QTest::newRow("name ends in parent") << "name"
                                             << "a/..?x";
        QTest::newRow("name encodes parent") << "name"
                                             << "%2e%2e";
    }

    void refusesBadArguments()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QVariantMap args = resource("1");
        args[key] = value;
        Page page;
        for (const char *slot : {"downloadResource", "insertResource", "isResourceExist"}) {
            const QVariantMap answer = page.call(slot, args);
            QCOMPARE(answer["callstatus"], "error");
            QCOMPARE(answer["errormsg"] == "empty input key " + key, value.isEmpty());
            QVERIFY(!answer.contains("result"));
        }
        QVERIFY(!QFile::exists(vrt::dirs::officeHome() + "/templates/plumeresourceshop"));
    }

    void downloadsThenInserts()
    {
        QVERIFY(signIn());
        const QJsonObject byId = service().addFont("By Id");
        QVariantMap args = resource("7", {pageOrder(service().addFont("By Address")),
                                          pageOrder(byId, {{"urls", QStringList()}}),
                                          pageOrder(byId, {{"fontName", "../skipped"}}), QVariantMap()});
        Page page;
        QCOMPARE(page.call("insertResource", args)["errormsg"], "resource file not valid");
        QCOMPARE(page.call("downloadResource", args)["errormsg"], "success");
        QVERIFY(page.waitForEnd());
        QCOMPARE(page.error(), QString());
        QCOMPARE(page.pushes["onDownloadSuccess"],
                 QList<QVariantMap>({{{"resType", "wordart"}, {"id", "7"}}}));
        QCOMPARE(page.pushes["onDownloadProgress"].last()["percent"], 100);
        QVERIFY(isHostOnlineFont("By Address") && isHostOnlineFont("By Id"));

        QCOMPARE(page.call("insertResource", args)["errormsg"], "success");
        QCOMPARE(page.applied, vrt::dirs::officeHome() + "/templates/plumeresourceshop/wordart/7/a.zip");
        page.applyCode = 2;
        QCOMPARE(page.ask("insertResource", args).toMap()["errorCode"], 2);

        // What is there already gets the push and no answer; the digest is only a test of that.
        QVERIFY(page.call("downloadResource", args).isEmpty());
        QCOMPARE(page.pushes["onDownloadSuccess"].size(), 2);
        args["md5"] = "different";
        QCOMPARE(page.ask("isResourceExist", args).toMap()["exist"], true);
        QCOMPARE(page.call("downloadResource", args)["errormsg"], "success");
        QVERIFY(eventually([&] { return page.pushes["onDownloadSuccess"].size() == 3; }));
    }

    void everyFailureEndsTheDownload_data()
    {
        QTest::addColumn<QString>("failingPath");
        QTest::addColumn<bool>("byId");
        QTest::addColumn<QString>("reason");
        QTest::newRow("file") << "/files/previews/" << false << "/files/previews/";
        QTest::newRow("font") << "/files/fonts/" << false << "/files/fonts/";
        QTest::newRow("lookup") << "/deliver/preview/" << true << "record";
        QTest::newRow("removed") << "" << false << "abandoned url: http";
        QTest::newRow("removed after lookup") << "" << true << "abandoned";
    }

    void everyFailureEndsTheDownload()
    {
        QFETCH(QString, failingPath);
        QFETCH(bool, byId);
        QFETCH(QString, reason);
        const QString name = QTest::currentDataTag();
        const QJsonObject font = service().addFont(name);
        const QVariantMap args =
            resource(name, {pageOrder(font, byId ? QVariantMap{{"urls", QStringList()}} : QVariantMap())});
        service().addFault("/files/fonts/", {{"bytesPerSecond", 200}});
        if (!failingPath.isEmpty())
            service().addFault(failingPath, {{"status", 500}});

        Page page;
        page.call("downloadResource", args);
        if (failingPath.isEmpty()) {
            QVERIFY(eventually([&] { return downloads().downloader(idOf(font)); }));
            downloads().removeDownloader(idOf(font));
        }
        QVERIFY(page.waitForEnd());
        QVERIFY(eventually([&] { return !downloads().downloader(idOf(font)); }));
        QVERIFY(!page.pushes.contains("onDownloadSuccess"));
        QCOMPARE(page.pushes["onDownloadError"].size(), 1);
        QVERIFY2(page.error().contains(reason), qPrintable(page.error()));
    }

    void downloadOutlivesItsPage()
    {
        Page().call("downloadResource", resource("8", {pageOrder(service().addFont("Orphan"))}));
        Page later;
        QVERIFY(eventually(
            [&] { return later.ask("isResourceExist", resource("8")).toMap()["exist"].toBool(); }));
        QVERIFY(eventually([] { return isHostOnlineFont("Orphan"); }));
    }

    void sendsRecentFilesOnlyEncrypted()
    {
        Page page;
        QCOMPARE(page.ask("getRecommendedFiles").toMap()["md5"], md5Hex("[]").toUpper());
        writeFile(TestProfile::current().path("diary.html"), "x");
        VxApplication::instance()->fileHistory()->add(TestProfile::current().path("diary.html"));
        const QVariantMap answer = page.ask("getRecommendedFiles").toMap();
        QVERIFY(answer["md5"] != md5Hex("[]").toUpper());
        QCOMPARE(answer.keys(), QStringList({"en", "kv", "md5", "sk"}));
    }
};

GLYPHORA_TEST_MAIN(TextResourceApiTest, VxApplication)
#include "textresourceapitest.moc"
