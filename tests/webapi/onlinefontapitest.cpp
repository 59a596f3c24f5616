/*
 * Plays web pages that order, cancel and apply online fonts, and checks the answers, the pushes
 * and the effect on open documents. The pages share one downloads() controller, so the tests often
 * use two of them to see what is kept per page and what reaches the others. Calls return at once,
 * while downloads advance in the event loop; a test therefore arranges its state first and then
 * lets isIdle() wait for the end.
 */
#include "controller/controllerfixture.h"
#include "webapi/fakepage.h"
#include "webapi/onlinefonts/volfontwebpageapi.h"
#include "webapi/onlinefonts/volfontwebpagewidget.h"

using Page = FakePage<VOlFontWebpageApi>;

namespace {

// Gives the replacements in the order they were reported, each as family and result, such as "Gone
// err".
QStringList replacementsOf(const Page &page)
{
    QStringList outcomes;
    for (const QVariantMap &push : page.pushes["executeResult"]) {
        if (push["func"] == "replaceFont")
            outcomes << push["replaceFont"].toString() + ' ' + push["result"].toString();
    }
    return outcomes;
}

// Waits until the controller has no downloader for the font, whether it finished or was cancelled.
// What a download leads to is checked after this.
bool isIdle(const QJsonObject &font)
{
    return eventually([&] { return !downloads().downloader(idOf(font)); });
}

// No browser starts as long as the event loop does not run.
class Dialog : public VOlFontWebpageWidget
{
public:
    // init() is called here and not in the base constructor, so a virtual call that it makes can
    // reach the createJsApi() below.
    Dialog() : VOlFontWebpageWidget(nullptr) { init("about:blank", "test", true); }
    using VOlFontWebpageWidget::onWebLoadFinish;
    // The cast holds because createJsApi() makes nothing but a Page.
    Page *page() const { return static_cast<Page *>(jsApi()); }

protected:
    nuolite::VxCommonJsApi *createJsApi() override { return new Page(this); }
};

} // namespace

class OnlineFontApiTest : public QObject
{
    Q_OBJECT
private slots:
    void downloadsInstallsAndDeletes()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Gone"});
        // The finished download applies its font to the selection, which currentFontFamily() shows
        // further down.
        document->selectAll();
        Page page(&window), bystander;
        const QJsonObject font = service().addFont("Paged");
        const QVariantMap id{{"id", idOf(font)}};

        QCOMPARE(page.call("downloadOnlineFont", pageOrder(font))["errormsg"], "success");
        QCOMPARE(page.ask("getDownloadCount"), 1);
        // The count belongs to the page that gave the order.
        QCOMPARE(bystander.ask("getDownloadCount"), 0);
        QVERIFY(isIdle(font));
        QCOMPARE(page.pushes["progressChanged"].last()["percent"], 100);
        // The end of a download is told to other pages too. value(0) gives an empty map if nothing
        // came, so the comparison fails instead of reading out of range.
        QCOMPARE(bystander.pushes["downloadFinished"].value(0)["erroCode"], 0);
        // -1 stands for a font that is not being downloaded.
        QCOMPARE(page.ask("getDownloadProgress", id), -1);
        QCOMPARE(document->currentFontFamily(), "Paged");
        // The answer is JSON as text, not a list, so spacing and key order count.
        QCOMPARE(page.ask("getFontList"), QString(R"([{"id":%1,"name":"Paged"}])").arg(idOf(font)));
        QCOMPARE(page.ask("getHistoryFontList"), QString::number(idOf(font)));

        page.call("applyFont", {{"fontName", "Paged"}});
        const QJsonObject event = TestProfile::current().events().last();
        QCOMPARE(event["event"].toString(), "plume_font_commonality_used");
        // The space at the end is part of the key.
        QCOMPARE(event["fields"]["font_id "].toString(), QString::number(idOf(font)));

        // Names are separated by "::". The first one is not installed by this test and must not
        // keep the second from being deleted.
        page.call("deleteFonts", {{"fonts", "Other::Paged"}});
        QCOMPARE(page.ask("isFontExist", {{"fontName", "Paged"}}), false);
    }

    void repeatsNoProgressOfItsOwnDownloads()
    {
        Page page;
        const QJsonObject font = service().addFont("Stalled");
        const QVariantMap id{{"id", idOf(font)}};
        page.call("downloadOnlineFont", pageOrder(font));
        // Resuming repeats the last known progress, and so far there is none. The event loop has
        // not run, so real progress cannot disturb the counts in this test.
        page.call("resumeDownload", id);
        QVERIFY(page.pushes["progressChanged"].isEmpty());
        // Own progress of 40 is pushed once and its repeat dropped, while both reports for the
        // foreign id 5 go through. With the resumeDownload below, that makes 1 + 2 + 1 = 4 pushes.
        for (const qint64 fontId : {idOf(font), idOf(font), qint64(5), qint64(5)})
            emit downloads().downloadFontProgressUpdate(fontId, 40);
        page.call("resumeDownload", id);
        QCOMPARE(page.pushes["progressChanged"].size(), 4);

        QCOMPARE(page.call("cancelDownload", {{"id", -1}})["errorMsg"], "input json invalid. no Id.");
        // The refused cancellation has left the download alone.
        QCOMPARE(page.ask("getDownloadProgress", id), 40);
        // Success writes nothing at all.
        QVERIFY(page.call("cancelDownload", id).isEmpty());
        // The count drops at once, before the downloader itself is gone.
        QCOMPARE(page.ask("getDownloadCount"), 0);
        QVERIFY(isIdle(font));
    }

    void cancelsAnotherPagesDownloadByItsWholeId()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Gone"});
        Page page(&window), other(&window);
        // The id needs 33 bits. Cut to 32 it would be 0x80000001, and the cancellation would miss
        // the download.
        const QJsonObject font = service().addFont("Long Id", {{"id", qint64(0x1'8000'0001)}});
        page.call("downloadAndReplaceOnlineFont", pageOrder(font, {{"replaceFontName", "Gone"}}));
        QVERIFY(other.call("cancelDownload", {{"id", idOf(font)}}).isEmpty());
        QVERIFY(isIdle(font));
        QCOMPARE(page.ask("isFontExist", {{"fontName", "Long Id"}}), false);
        // The page that gave the order forgets it as well, although another one cancelled.
        QCOMPARE(page.ask("getDownloadCount"), 0);

        // The replacement went with its download.
        other.call("downloadAndReplaceOnlineFont", pageOrder(font, {{"replaceFontName", "Unused"}}));
        QVERIFY(isIdle(font));
        QCOMPARE(page.ask("isFontExist", {{"fontName", "Long Id"}}), true);
        QVERIFY(document->usedFonts().contains("Gone"));
    }

    void refusesBadOrders_data()
    {
        // Names that would lead out of a folder if they became part of a path.
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../escape";
        QTest::newRow("backslash") << "..\\escape";
        QTest::newRow("absolute") << "/tmp/escape";
    }

    void refusesBadOrders()
    {
        QFETCH(QString, name);
        Page page;
        const QJsonObject font = service().font("Lobster Two");
        // Apart from the name the order is complete, so the refusal is due to the name.
        QCOMPARE(page.call("downloadOnlineFont", pageOrder(font, {{"fontName", name}}))["callstatus"],
                 "error");
        QVERIFY(!downloads().downloader(idOf(font)));
        QCOMPARE(page.ask("getDownloadCount"), 0);
    }

    void replacesOnlyWhatWasAcceptedAndNotCancelled()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Rejected", "Cancelled", "First", "Second"}, "- -");
        Page page(&window);
        const QJsonObject font = service().addFont("Stand In");
        // The orders are all for one font and differ in the family to replace.
        const auto order = [&](const QString &name) { return pageOrder(font, {{"replaceFontName", name}}); };

        page.call("downloadAndReplaceOnlineFont", order("Cancelled"));
        // The orders that follow come while the cancelled downloader still awaits its deletion.
        page.call("cancelDownload", {{"id", idOf(font)}});
        // Refused for want of a checksum, so its replacement must not be noted either; the
        // outcomes below have no entry for "Rejected".
        QVariantMap incomplete = order("Rejected");
        incomplete.remove("md5");
        QCOMPARE(page.call("downloadAndReplaceOnlineFont", incomplete)["errormsg"],
                 "input json invalid. no md5 .");
        page.call("downloadAndReplaceOnlineFont", order("First"));
        page.call("downloadAndReplaceOnlineFont", order("Second"));
        QVERIFY(isIdle(font));

        // Both accepted orders are served by the same download, and the later one is reported
        // first.
        QCOMPARE(replacementsOf(page), QStringList({"Second ok", "First ok"}));
        QVERIFY(document->usedFonts().contains("Cancelled"));
        QVERIFY(!document->usedFonts().contains("First"));
    }

    void replacesNothingInADocumentThatIsNoLongerActive()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Gone"});
        Page page(&window);
        const QJsonObject font = service().addFont("Too Late");
        page.call("downloadAndReplaceOnlineFont", pageOrder(font, {{"replaceFontName", "Gone"}}));
        // The new document becomes the active one. It uses "Gone" too, so a replacement that went
        // to the wrong document would be reported.
        openDocument(window, {"Gone"});
        QVERIFY(isIdle(font));
        QVERIFY(replacementsOf(page).isEmpty());
        QVERIFY(document->usedFonts().contains("Gone"));
    }

    void reportsAFailedReplacement()
    {
        VxMainWindow window;
        // A read-only document makes the replacement fail.
        openDocument(window, {"Gone"})->setReadOnly(true);
        Page page(&window);
        QCOMPARE(page.call("replaceFont")["errormsg"], "input json invalid. no displayInfo.");
        // The call itself is accepted and answers nothing; the failure arrives as a push.
        QVERIFY(page.call("replaceFont", {{"replaceFont", "Gone"}, {"displayInfo", "Liberation Sans"}})
                    .isEmpty());
        QCOMPARE(replacementsOf(page), QStringList{"Gone err"});
        QCOMPARE(page.ask("getCurDocReadOnly"), R"({"readOnly":true})");
    }

    void answersForTheActiveDocument()
    {
        VxMainWindow window;
        Page page(&window);
        // Without a document this slot writes no answer, while the next one gives an empty list.
        QVERIFY(page.call("getNoExitFontList").isEmpty());
        QCOMPARE(page.ask("getUnintalledFontsInTextEdit"), R"({"fonts":[]})");

        Document *document = openDocument(window, {"Gone", "Lost"});
        QCOMPARE(page.ask("getDocName"), document->title());
        QCOMPARE(page.ask("getCurDocReadOnly"), R"({"readOnly":false})");
        // Missing families come as one text, separated by "|".
        const QVariantMap missing{{"result", "Gone|Lost"}, {"classifyResult", "none"}};
        QCOMPARE(page.ask("getNoExitFontList").toMap(), missing);
        // The list is collected once.
        document->selectAll();
        // Now no text uses "Gone" or "Lost" any more, yet the answer stays the same.
        document->applyFont("Third");
        QCOMPARE(page.ask("getNoExitFontList").toMap(), missing);
    }

    void keepsItsEntranceAndBroadcasts()
    {
        Page page, other;
        // "%2" is a placeholder of QString::arg. Filling in the entries one after the other would
        // give "first:ab,second:b".
        page.setEntrance({"a%2", "b"});
        // Three entries are not a valid entrance, and the earlier pair stays.
        page.setEntrance({"x", "y", "z"});
        QCOMPARE(page.ask("getEntrance"), "first:a%2,second:b");
        // Extra fields are merged into the answer next to the entries.
        page.vlmData()->extra["func"] = "extra";
        const QVariantMap entrance = page.ask("getEntranceVLM").toMap();
        QCOMPARE(entrance["second_entry"], "b");
        QCOMPARE(entrance["func"], "extra");

        page.call("boardcastCustomMessage", {{"news", 1}});
        QCOMPARE(other.pushes["onCustomMessage"].value(0)["news"], 1);
        // The sender does not get its own broadcast.
        QVERIFY(page.pushes.isEmpty());
    }

    void dialogHoldsUpdatesUntilItsPageHasLoaded()
    {
        Dialog dialog;
        dialog.show();
        // The page has not loaded yet, so both updates are held. onWebLoadFinish() delivers them
        // in order, and the third goes straight through.
        dialog.onAllInfoUpdate({{"n", 1}});
        dialog.onAllInfoUpdate({{"n", 2}});
        QVERIFY(dialog.page()->pushes.isEmpty());
        dialog.onWebLoadFinish();
        dialog.onAllInfoUpdate({{"n", 3}});
        QCOMPARE(dialog.page()->pushes["pannelShowed"].size(), 1);
        QCOMPARE(dialog.page()->pushes["onAllInfoUpdate"],
                 QList<QVariantMap>({{{"n", 1}}, {{"n", 2}}, {{"n", 3}}}));
    }

    void opensOnlyWebAddresses()
    {
        Page page;
        QSignalSpy opened(VxApplication::instance(), &VxApplication::embeddedBrowserRequested);
        // The last address alone is let through, which also shows that the case of the scheme does
        // not matter.
        for (const char *address : {"file:///etc/passwd", "ftp://example.org", "HTTPS://example.org"})
            page.call("openBrowser", {{"url", address}});
        QCOMPARE(opened.size(), 1);
    }

    // The last test: the controller is gone for good.
    void refusesOrdersWhileQuitting()
    {
        Page page;
        // Passing through a real exec() and quit() emits aboutToQuit. Qt Test runs the slots in
        // the order of declaration, so a test added below this one would find no controller.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        QCOMPARE(page.call("downloadOnlineFont", pageOrder(service().font("Lobster Two")))["errormsg"],
                 "download not started");
    }
};

GLYPHORA_TEST_MAIN(OnlineFontApiTest, VxApplication)
#include "onlinefontapitest.moc"
