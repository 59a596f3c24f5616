/*
 * Takes fonts through the downloader from order to installed file and checks the outcome in the
 * private folder, the host, the controller's record, the recent list, the signals and the report.
 * Some orders carry an id or a name and id, one brings its own addresses. Also covered are broken
 * downloads, unsafe names, files already in the way, fonts already present and orders that join.
 * The tests share one login and one folder, so a font installed by one is present for those after
 * it.
 */
#include "controller/controllerfixture.h"

#include "controller/download/volfontdownloader.h"
#include "foundation/fonts/fontname.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "recent/volfontrecentfontmanager.h"

class FontDownloadTest : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useClassicDropDown(); }

private slots:
    void initTestCase() { QVERIFY(bridge() && signIn()); }
    // Requests are not cleared here, so a test that counts them clears them itself first.
    void cleanup() { service().clearFaults(); }

    void downloadsInstallsAppliesAndRemoves()
    {
        const QJsonObject font = service().font("Lato Black");
        VxMainWindow window;
        Document *document = openDocument(window, {"Arial"});
        document->selectAll();
        QSignalSpy about(&downloads(), &VOlFontDownloaderMgr::aboutDownload);
        QSignalSpy installed(&downloads(), &VOlFontDownloaderMgr::installFont);

        // The id is all that names the font here: its name and address have to come from the
        // service.
        downloads().downloadFont(&window, idOf(font), true, {}, "test");
        QVERIFY(installed.wait(kPatienceMs));
        QCOMPARE(installed.first(), (QVariantList{true, "Lato Black"}));
        QCOMPARE(about.size(), 1);
        QCOMPARE(document->currentFontFamily(), "Lato Black");
        QVERIFY(QFile::exists(VOlFontPath::getPrivateFontPath() + "Lato Black.ttf"));
        const VOlFontFontData record = controller().getFontDataByName("Lato Black");
        QCOMPARE(record.m_md5, font["md5"].toString());
        QCOMPARE(record.m_fontFamily, "Lato");
        QCOMPARE(controller().recentFontManager()->recentFonts(), QStringList{"Lato Black"});
        QCOMPARE(lastReport()["font_id"].toString(), QString::number(idOf(font)));
        QCOMPARE(lastReport()["font_bold_name"].toString(), "Black");

        QSignalSpy removed(&controller(), &VOlFontController::fontUnInstalled);
        bool ok = false;
        // callBridge() tells that the method was found, ok what it answered; both are needed.
        QVERIFY(callBridge("removePrivateFont", Q_RETURN_ARG(bool, ok), Q_ARG(QString, "Lato Black")) && ok);
        QTRY_COMPARE(removed.size(), 1);
        QVERIFY(!isFontFileInPrivateFolder("Lato Black") && !isHostOnlineFont("Lato Black"));
        QVERIFY(controller().getFontID("Lato Black") <= 0);
        QVERIFY(controller().recentFontManager()->recentFonts().isEmpty());
        QVERIFY(!VxRecentFontManager::instance()->recentFontNames().contains("Lato Black"));
    }

    void downloadsWhatAPageOrders_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "ttf";
        QTest::newRow("packed") << "zip";
    }

    void downloadsWhatAPageOrders()
    {
        QFETCH(QString, suffix);
        const QJsonObject font = service().addFont("Ordered " + suffix);
        const QString id = QString::number(idOf(font));
        // vip and md5 are both left out, and the error names vip alone. The id is given as text
        // and still has to be read as a number.
        QVariantMap json{{"fontName", "Ordered " + suffix},
                         {"fontId", id},
                         {"business", false},
                         {"price", 1.5},
                         {"urls", QStringList{service().url("/files/fonts/" + id + '.' + suffix)}},
                         {"fileSize", font["file_size"].toInt()},
                         {"privilegeNames", QStringList()}};
        VOlFontDownloadInfo order;
        QString error;
        QVERIFY(!parseFontDownloadInfo(json, order, error));
        QCOMPARE(error, "input json invalid. no vip .");
        json.insert({{"vip", true}, {"md5", font["md5"].toString()}});
        QVERIFY(parseFontDownloadInfo(json, order, error));

        QCOMPARE(download(order), 0);
        QVERIFY(isHostOnlineFont(order.fontName));
        QCOMPARE(controller().getFontDataById(idOf(font)).m_fontPrice, 1.5f);
    }

    void failureLeavesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<int>("result");
        // A wrong digest has its own result code, while a file cut short and a refused request
        // share Failed.
        QTest::newRow("wrong digest")
            << "/files/fonts" << QJsonObject{{"wrongDigest", true}} << int(VOlFontDownloader::DigestFailed);
        QTest::newRow("cut short") << "/files/fonts" << QJsonObject{{"cutShort", true}}
                                   << int(VOlFontDownloader::Failed);
        QTest::newRow("refused") << "/download" << QJsonObject{{"status", 403}}
                                 << int(VOlFontDownloader::Failed);
    }

    void failureLeavesNothing()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, fault);
        QFETCH(int, result);
        service().addFault(path, fault);
        // Swift must not be installed by another test before this one: a present font is not
        // fetched again, so the fault would not be met.
        QCOMPARE(download(orderFor(service().font("Swift"))), result);
        QVERIFY(!isFontFileInPrivateFolder("Swift"));
        QVERIFY(!controller().recentFontManager()->recentFonts().contains("Swift"));
        QCOMPARE(lastReport()["error_code"].toString(), QString::number(result));
    }

    void failedLookupStillFinishes()
    {
        QSignalSpy finished(&downloads(), &VOlFontDownloaderMgr::downloadFontFinished);
        QSignalSpy detail(&downloads(), &VOlFontDownloaderMgr::downloadFontFinishedDetail);
        // The lookup finds no font for id 404, yet the call returns true because it has been
        // started; the failure comes later, by signal.
        QVERIFY(downloads().downloadFont(nullptr, 404, false, {}, {}));
        QVERIFY(detail.wait(kPatienceMs));
        // Both signals carry more arguments than are compared. Waiting for the detail signal is
        // enough because the other has come by then.
        QCOMPARE(finished.first().mid(0, 2), (QVariantList{404LL, int(VOlFontDownloader::Failed)}));
        QCOMPARE(detail.first().mid(0, 2), (QVariantList{404LL, false}));
    }

    void refusesNamesThatLeaveTheFolder()
    {
        VOlFontDownloadInfo order = orderFor(service().font("Swift"));
        order.fontName = "../escape";
        service().clearRequests();
        // The name has to be refused before an address is asked for, which the request count
        // shows.
        QCOMPARE(download(order), int(VOlFontDownloader::Failed));
        QVERIFY(service().requests("/download").isEmpty());

        // A real font file is put at the escaping path, so the refusals below rest on the name and
        // not on a missing file.
        writeFile(VOlFontPath::getPrivateFontPath() + "../escape.ttf", testfonts::renamed("Escape"));
        QVERIFY(!isFontFileInPrivateFolder("../escape"));
        QVERIFY(!controller().installFont("../escape", {}, true));
        QVERIFY(!controller().uninstallFont("../escape"));
    }

    void fileOfAnotherFontIsNeverOverwritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("squatter");
        QTest::addColumn<QString>("squatterEndsAs");
        // The file in the way holds a font named as in the second column; the third says under
        // which file name it is found afterwards. Here it moves to Squatter and frees the path for
        // Clash One.
        QTest::newRow("repaired") << "Clash One"
                                  << "Squatter"
                                  << "Squatter";
        // A name that leads out of the folder cannot become a file name, so the file has to stay
        // where it is.
        QTest::newRow("unsafe family") << "Clash Two"
                                       << "../Squatter"
                                       << "Clash Two";
        // Depends on the first row, which left a Squatter file: with that name taken, this file
        // cannot move.
        QTest::newRow("its own name is taken") << "Clash Three"
                                               << "Squatter"
                                               << "Clash Three";
    }

    void fileOfAnotherFontIsNeverOverwritten()
    {
        QFETCH(QString, name);
        QFETCH(QString, squatter);
        QFETCH(QString, squatterEndsAs);
        const QJsonObject font = service().addFont(name);
        writeFile(privateFontFilePath(name), testfonts::renamed(squatter));
        QCOMPARE(download(orderFor(font)), 0);
        QVERIFY(isHostOnlineFont(name));
        QCOMPARE(fontNameOfFile(privateFontFilePath(squatterEndsAs)), squatter);
        // Where the squatter stayed, the new font cannot lie at the path of its own name, so that
        // path is checked when the squatter moved away.
        if (squatterEndsAs != name)
            QCOMPARE(fontNameOfFile(privateFontFilePath(name)), name);
    }

    void presentFontKeepsItsRecord()
    {
        const QJsonObject font = service().addFont("Present", {{"vip", true}});
        QCOMPARE(download(orderFor(font)), 0);
        // Gives the record details that the order below lacks. orderFor() takes over the name and
        // id alone, so a record rewritten from it would lose the vip flag, family and weight.
        QVERIFY(callBridge("addFontInfo", Q_ARG(QString, "Present"), Q_ARG(qint64, idOf(font)),
                           Q_ARG(bool, true), Q_ARG(float, 2), Q_ARG(bool, false), Q_ARG(QString, "Family"),
                           Q_ARG(QString, "Thin")));
        service().clearRequests();
        QSignalSpy about(&downloads(), &VOlFontDownloaderMgr::aboutDownload);

        QCOMPARE(download(orderFor(font)), 0);
        QVERIFY(about.isEmpty() && service().requests("/download").isEmpty());
        const VOlFontFontData record = controller().getFontDataByName("Present");
        QVERIFY(record.m_vipFont);
        QCOMPARE(record.m_fontFamily + record.m_fontWeight, "FamilyThin");
    }

    // A catalogue font whose name differs from an installed one's in case alone is another font.
    void twinInCaseIsDownloadedAsItself()
    {
        const QJsonObject first = service().addFont("Classic Twin");
        const QJsonObject second = service().addFont("Classic TWIN", {}, "Comfortaa-Regular.ttf");
        QCOMPARE(download(orderFor(first)), 0);
        QCOMPARE(download(orderFor(second)), 0);
        for (const QString &name : {"Classic Twin", "Classic TWIN"}) {
            QVERIFY(isHostFontNamed(name));
            // Reads the name inside the file, which shows that neither twin has overwritten the
            // other.
            QCOMPARE(fontNameOfFile(privateFontFilePath(name)), name);
        }
    }

    void renamedFontIsAppliedAsInstalled()
    {
        const QJsonObject font = service().addFont("Named Before");
        QCOMPARE(download(orderFor(font)), 0);
        VxMainWindow window;
        Document *document = openDocument(window, {"Arial"});
        document->selectAll();
        service().clearRequests();
        QSignalSpy about(&downloads(), &VOlFontDownloaderMgr::aboutDownload);
        QSignalSpy installed(&downloads(), &VOlFontDownloaderMgr::installFont);

        // The catalogue has given the font another name since it was installed.
        VOlFontDownloadInfo order = orderFor(font);
        // The id is unchanged, so the installed font is found by it: the download is skipped, and
        // the name applied and signalled is the installed one, Named Before.
        order.fontName = "Named After";
        order.applyAfterInstall = true;
        order.caller = &window;
        QCOMPARE(download(order), 0);
        QVERIFY(about.isEmpty() && service().requests("/download").isEmpty());
        QCOMPARE(installed.first(), (QVariantList{true, "Named Before"}));
        QVERIFY(!isHostOnlineFont("Named After") && !isFontFileInPrivateFolder("Named After"));
        QCOMPARE(document->currentFontFamily(), "Named Before");
    }

    void secondOrderJoinsAndInstallCanBeLeftToTheCaller()
    {
        const VOlFontDownloadInfo order = orderFor(service().addFont("Uninstalled"));
        service().clearRequests();
        // A static switch that outlasts this test, so the guard puts it back even when a failed
        // check returns early.
        VOlFontDownloaderMgr::setInstallOnFinish(false);
        const auto restore = qScopeGuard([] { VOlFontDownloaderMgr::setInstallOnFinish(true); });
        QSignalSpy installed(&downloads(), &VOlFontDownloaderMgr::installFont);
        downloads().startDownload(order);
        // The warning is expected while the second order runs; announcing it also makes the test
        // fail if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "leak downloader mem");
        QCOMPARE(download(order), 0);

        // Two orders and one request show that the second joined the running download.
        QCOMPARE(service().requests("/download").size(), 1);
        QCOMPARE(installed.size(), 1);
        // Here false means that the font was downloaded but not installed, which the caller then
        // does itself.
        QCOMPARE(installed.first().first(), false);
        QVERIFY(controller().installFont(order.fontName, {}, true));
        QVERIFY(isHostOnlineFont(order.fontName));
    }

private:
    static QJsonObject lastReport()
    {
        // Ends up with the last matching event, or with an empty object if there is none, whose
        // fields then read as empty strings.
        QJsonObject fields;
        for (const QJsonObject &event : TestProfile::current().events()) {
            if (event["event"] == "plume_font_commonality_download")
                fields = event["fields"].toObject();
        }
        return fields;
    }
};

GLYPHORA_TEST_MAIN(FontDownloadTest, VxApplication)
#include "fontdownloadtest.moc"
