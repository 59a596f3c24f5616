/*
 * Calls the font functions that page scripts can use, by sending JSON requests as a script engine
 * would, and checks the answers, the callbacks and the widgets that appear. Before each test
 * init() opens a window with a document and puts a Page into it; cleanup() takes them down in
 * reverse. Downloads run while events are processed, so tests wait for a callback or a text
 * instead of reading a result at once. The last tests work on the dialog, its shadow and its web
 * widget directly, without a script call.
 */
#include "controller/controllerfixture.h"
#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/nuolite/vxwebviewcontainer.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vshell/vxview.h"
#include "foundation/hostobjects.h"
#include "foundation/network/webpages.h"
#include "host/nuolite/web/scriptengine.h"
#include "host/nuolite/web/scriptsession.h"
#include "missingfonts/panes/vxmissfontmodalwidget.h"
#include "missingfonts/panes/vxmissfontshadowborder.h"
#include "missingfonts/panes/vxmissfontwebwidget.h"
#include "missingfonts/panes/vxtponlinefontcommand.h"
#include "missingfonts/toast/volfmissfontdownloadtoast.h"
#include "webapi/script/vjobjonlinefonts.h"

namespace {

// Marks an argument that the script did not pass, since JSON has no value for undefined.
const QJsonObject kLeftOut{{"$leftOut", true}};
// Refers to a script function. When the host calls it, the arguments arrive in Page::callbacks.
const QJsonObject kCallback{{"$function", 0}};

// The script engine's end of a page in a main window, with the test as the script.
class Page
{
public:
    // The members are built in the order of their declaration: the callback list exists before the
    // session that fills it, and the session before the object that it creates. The lambda holds
    // on to this address, so a Page must not be moved.
    explicit Page(QWidget *window)
        : m_session(new VxWebViewContainer(window), "test",
                    [this](const QJsonObject &message) { callbacks << message["arguments"].toArray(); })
        , m_extension(m_session.run({{"operation", "create"}, {"name", "glyphora"}}).toObject())
    {}

    QJsonObject call(const QString &name, const QJsonArray &arguments = {})
    {
        return callOn(m_extension, name, arguments);
    }

    // The "$object" value is how the session recognises an object it handed out earlier. An answer
    // that is not an object comes back as an empty one, which refusal() does not take for a
    // success.
    QJsonObject callOn(const QJsonObject &object, const QString &name, const QJsonArray &arguments = {},
                       const QString &operation = "call")
    {
        const QJsonObject request{{"operation", operation},
                                  {"object", object["$object"]},
                                  {"name", name},
                                  {"arguments", arguments}};
        return m_session.run(request).toObject();
    }

    // Reading the property, not calling it, yields a downloader.
    QJsonObject newDownloader() { return callOn(m_extension, "Downloader", {}, "read"); }

    QList<QJsonArray> callbacks;

private:
    standin::ScriptSession m_session;
    QJsonObject m_extension;
};

// Empty for a success.
QString refusal(const QJsonObject &answer)
{
    // A code of -1 means success. An answer without a message becomes "no answer", so a call that
    // got no proper reply cannot pass for a success.
    return answer["code"] == -1 ? QString() : answer["errMsg"].toString("no answer");
}

QString newFontId()
{
    // Counts through the whole run, so each call registers a font under a new name and no test
    // meets a font that another has downloaded.
    static int count = 0;
    return QString::number(idOf(service().addFont(QString("Batch Face %1").arg(++count), {{"vip", false}})));
}

// Slows a download down so far that it is still running when the test acts on it. init() clears
// the fault again.
void stall(const QString &id)
{
    service().addFault("/files/fonts/" + id, {{"bytesPerSecond", 50}});
}

// Deletes now what has been handed to deleteLater(), which processing events alone can leave
// waiting.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class MissingFontScriptTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        QCoreApplication::setApplicationName("orb");
        // Moves the core library out of the profile, which is why the resource shop is refused
        // below.
        QFile::rename(TestProfile::current().useOwnAddonsFolder() + "/vplumecore",
                      TestProfile::current().path("removed"));
    }

private:
    // Starts the download before asking for the toast, since a toast needs a queue that is still
    // going. The QPointer turns null when the toast is deleted, which is what several tests look
    // for.
    QPointer<VOlFMissFontDownloadToast> startWithToast(const QJsonArray &ids, const QJsonObject &downloader)
    {
        m_page->callOn(downloader, "start", {ids, false, kCallback});
        m_page->call("showDownloadToastOnActiveDocView", {downloader, true});
        return findMissFontDownloadToast(m_window.get());
    }

    // Declared before the page, so that the page goes first even without cleanup().
    std::unique_ptr<VxMainWindow> m_window;
    std::unique_ptr<Page> m_page;
    QString m_docId;

private slots:
    void initTestCase() { standin::registerScriptExtension("glyphora", createOnlineFontsJsObject); }

    void init()
    {
        service().clearFaults();
        m_window = std::make_unique<VxMainWindow>();
        // One missing and one present family. The id replaces "DOC" in the rows of
        // refusesBadCalls().
        m_docId = documentIdString(openDocument(*m_window, {"Absent Face", "DejaVu Sans"}));
        m_window->show();
        m_page = std::make_unique<Page>(m_window.get());
    }

    void cleanup()
    {
        // The page's web view is a child of the window, so the page has to let go of it first.
        m_page.reset();
        m_window.reset();
    }

    // Qt Test builds the rows before init() has opened a document, so they cannot contain its id
    // and say "DOC" instead.
    void refusesBadCalls_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QJsonArray>("arguments");
        QTest::addColumn<QString>("reason");
        const auto row = [](const char *function, const QJsonArray &arguments, const char *reason) {
            // The reason is part of the tag because some functions have several rows.
            QTest::addRow("%s: %s", function, reason) << function << arguments << reason;
        };
        const char *exportImages = "ExportActiveSlideMissingFontImages";
        row("replaceFont", {"nobody", "A", "B", false}, "getActiveDocument failed");
        row("replaceFont", {"DOC", "A", "", false}, "replaceFont or displayFont cannot be empty");
        row("refreshFontView", {"DOC", QJsonArray()}, "installedFonts cannot be empty");
        // One bad index spoils the whole list, although 1 is a valid page. In the next row 9 is an
        // acceptable index, but the document has no such page.
        row(exportImages, {"DOC", QJsonArray{1, 0}, kLeftOut, kLeftOut}, "invalid index in index list");
        row(exportImages, {"DOC", QJsonArray{9}, kLeftOut, kLeftOut}, "no images exported");
        row("installFont", {"DOC", "7", "/no/such.ttf", true}, "Failed to install font");
        row("uninstallFont", {"7", "Absent Face"}, "Failed to uninstall font");
        row("showDownloadToastOnActiveDocView", {7, true}, "Invalid arguments, downloader must be an object");
        row("showDownloadToastOnActiveDocView", {kCallback, true}, "Invalid downloader object");
        // Refused because no dialog has been opened.
        row("closeMissFontModalWidget", {}, "widget in close");
        // This profile has no core library.
        row("openPlumeResourceShop", {"entry", "font", "orb"}, "resource shop not available");
    }

    void refusesBadCalls()
    {
        QFETCH(QString, function);
        QFETCH(QJsonArray, arguments);
        // The first element of an empty array is an undefined value, so a row without arguments
        // passes through unchanged.
        if (arguments.first() == "DOC")
            arguments[0] = m_docId;
        QTEST(refusal(m_page->call(function, arguments)), "reason");
    }

    // The same unusable font is offered from two places. A refusal deletes the file in the
    // service's download folder but must leave a file that belongs to someone else.
    void refusedInstallRemovesOnlyTheServicesOwnDownload()
    {
        const QString id = newFontId();
        const QString downloaded =
            vrt::dirs::officeHome() + "/plumeFonts/fontsdk/cache/download/" + id + ".ttf";
        const QString elsewhere = TestProfile::current().path("elsewhere.ttf");
        // Too long to be a file name, so the host cannot put it into its folder.
        const QByteArray refused = testfonts::renamed(QString("Long Name ").repeated(31) + "Ab");
        // The font's name has 312 characters, 31 times ten plus two, while file systems commonly
        // stop at 255.
        writeFile(elsewhere, refused);

        // A refusal with the service's folder not yet there leaves it so.
        const QString serviceFolder = vrt::dirs::officeHome() + "/plumeFonts/fontsdk";
        // Also succeeds if the folder does not exist.
        QVERIFY(QDir(serviceFolder).removeRecursively());
        QCOMPARE(refusal(m_page->call("installFont", {m_docId, id, elsewhere, false})),
                 "Failed to install font");
        QVERIFY(!QFileInfo::exists(serviceFolder));

        writeFile(downloaded, refused);
        for (const QString &path : {downloaded, elsewhere})
            QCOMPARE(refusal(m_page->call("installFont", {m_docId, id, path, false})),
                     "Failed to install font");
        QVERIFY(!QFile::exists(downloaded));
        QVERIFY(QFile::exists(elsewhere));
    }

    void takesOnlyAWholeNumberAsImageWidth()
    {
        const auto widthWith = [this](const QJsonValue &width) {
            // The page index is given as a string here and is accepted, unlike the width.
            const QJsonObject answer = m_page->call("ExportActiveSlideMissingFontImages",
                                                    {m_docId, QJsonArray{"1"}, kLeftOut, width});
            // If any part of the answer is missing, the picture is null and its width 0, which
            // fails the checks below.
            const QString png = answer["result"]["images"][0].toString();
            return QImage::fromData(QByteArray::fromBase64(png.toLatin1()), "PNG").width();
        };
        QVERIFY(qAbs(widthWith(200) - 200) <= 1);
        const int natural = widthWith(kLeftOut);
        QVERIFY(natural > 500);
        // A width of the wrong type, or with a fraction, is neither refused nor rounded: the
        // picture comes out as if no width had been given.
        QCOMPARE(widthWith("200"), natural);
        QCOMPARE(widthWith(200.5), natural);
    }

    void startsAnewAfterCancelOrFailure()
    {
        const QJsonObject downloader = m_page->newDownloader();
        const auto start = [&](const QString &id) {
            return refusal(m_page->callOn(downloader, "start", {QJsonArray{id}, false}));
        };
        const QString slow = newFontId();
        stall(slow);
        QCOMPARE(start(slow), "");
        QCOMPARE(refusal(m_page->callOn(downloader, "pause")), "");
        // A paused download still counts as running.
        QCOMPARE(start(slow), "Downloader in running");
        QCOMPARE(refusal(m_page->callOn(downloader, "cancel")), "");
        QCOMPARE(refusal(m_page->callOn(downloader, "cancel")), "Downloader not running");

        const QString unknownId = "404";
        QCOMPARE(start(unknownId), "");
        // An unknown id is noticed only after the start has succeeded. The condition tries to
        // start again until the failure has ended the first run, and the try that succeeds is
        // itself the new start.
        QVERIFY(eventually([&] { return start(slow).isEmpty(); }));
    }

    void toastOutlivesItsDownloader_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("callbackArguments");
        QTest::newRow("success") << "exact match download success" << 2;
        QTest::newRow("failure") << "download failed" << 1;
        // Cancelling after one finished download reports that one. Only a complete success passes
        // a second argument to the callback.
        QTest::newRow("cancel") << "download 1" << 1;
    }

    void toastOutlivesItsDownloader()
    {
        const QByteArray end = QTest::currentDataTag();
        const QString second = end == "failure" ? "404" : newFontId();
        if (end == "cancel")
            stall(second);
        // The empty id is dropped, so the total is 2 and not 3.
        const auto toast = startWithToast({newFontId(), "", second}, m_page->newDownloader());
        QCOMPARE(toast->text(), "downloading(0%/2%)");
        if (end == "cancel") {
            // The first font has arrived and the second is stalled, so the click comes reliably in
            // the middle.
            QVERIFY(eventually([&] { return toast->text() == "downloading(1%/2%)"; }));
            toast->findChild<VLiteButton *>(VOlFMissFontDownloadToast::kCancelButton)->click();
        }
        QVERIFY(eventually([this] { return !m_page->callbacks.isEmpty(); }));
        // Gives the finished queue the chance to be deleted, which the toast has to survive.
        runDeferredDeletes();

        QVERIFY(toast && toast->isVisible());
        QTEST(toast->text(), "text");
        // Cancelling is not a failure: the first argument is false only in the "failure" row.
        QCOMPARE(m_page->callbacks[0][0].toBool(), end != "failure");
        QTEST(m_page->callbacks[0].size(), "callbackArguments");
    }

    void toastGoesWithItsDownloaderWhileDownloadingOrHidden()
    {
        auto toast = startWithToast({newFontId()}, m_page->newDownloader());
        // Replacing the page drops the downloader while its download is under way, and the toast
        // has to go with it.
        m_page = std::make_unique<Page>(m_window.get());
        runDeferredDeletes();
        QVERIFY(!toast);

        toast = startWithToast({"404"}, m_page->newDownloader());
        toast->hide();
        QVERIFY(eventually([this] { return !m_page->callbacks.isEmpty(); }));
        runDeferredDeletes();
        // A second round, for whatever is handed to deleteLater() only during the first.
        runDeferredDeletes();
        QVERIFY(!toast);
    }

    void presentationShowsTheToastOnItsSlide()
    {
        VxView *view = Document::fromHtml(DocumentKind::Presentation, "<p>slide</p>", "Deck")->widget();
        m_window->addView(view);
        const auto toast = startWithToast({newFontId()}, m_page->newDownloader());
        // For a presentation the toast is a child of the slide view itself.
        QVERIFY(toast && toast->parentWidget() == view);
    }

    void queueThatHasEndedGetsNoToast_data()
    {
        QTest::addColumn<QString>("steering");
        QTest::newRow("cancelled") << "cancel";
        QTest::newRow("failed") << "";
    }

    void queueThatHasEndedGetsNoToast()
    {
        QFETCH(QString, steering);
        const QJsonObject downloader = m_page->newDownloader();
        // Both rows use an unknown id. The callback tells when the queue has ended, whether
        // through "cancel" or by failing on its own.
        m_page->callOn(downloader, "start", {QJsonArray{"404"}, false, kCallback});
        if (!steering.isEmpty())
            m_page->callOn(downloader, steering);
        // Not through eventually(), which would delete the queue.
        for (const QDeadlineTimer patience(kPatienceMs);
             m_page->callbacks.isEmpty() && !patience.hasExpired();)
            QCoreApplication::processEvents();
        QVERIFY(refusal(m_page->call("showDownloadToastOnActiveDocView", {downloader, true}))
                    .startsWith("downloader not found"));
        QVERIFY(!findMissFontDownloadToast(m_window.get()));
    }

    // No browser starts as long as the event loop does not run.
    void dialogThatIsReopenedAtOnceStaysOpen()
    {
        // Opens, closes and opens again without letting events run in between.
        for (const char *function :
             {"showMissFontModalWidget", "closeMissFontModalWidget", "showMissFontModalWidget"})
            QCOMPARE(refusal(m_page->call(function, {"#/route"})), "");
        // A deletion left over from the close must not hit the dialog that was opened again.
        runDeferredDeletes();
        const auto dialogs = m_window->findChildren<VxMissFontModalWidget *>();
        QVERIFY(dialogs.size() == 1 && dialogs.first()->isVisible());
    }

    // Text that starts with "#" or "?" is appended as it is. Anything else goes behind "#", so
    // "/../../x" ends up in the fragment and cannot change which file is loaded.
    void routeNamesNoOtherFile()
    {
        const QString page = missFontPageUrl({});
        QVERIFY(page.endsWith("/entry.html"));
        QCOMPARE(missFontPageUrl("#/a"), page + "#/a");
        QCOMPARE(missFontPageUrl("?a#/b"), page + "?a#/b");
        QCOMPARE(missFontPageUrl("/../../x"), page + "#/../../x");
    }

    // Without a screen size the dialog is 960 by 648, and it stays so at 1366 by 728, where 70
    // percent would be 956 by 509. At 1505 by 1005 it is 70 percent rounded down: 1053.5 becomes
    // 1053 and 703.5 becomes 703. At 1920 by 800 that would be 1344 by 560, but 1152 by 756 is
    // expected.
    void sizesTheDialogByTheScreen()
    {
        QCOMPARE(VxMissFontModalWidget::logicalSizeFor({}), QSize(960, 648));
        QCOMPARE(VxMissFontModalWidget::logicalSizeFor({1366, 728}), QSize(960, 648));
        QCOMPARE(VxMissFontModalWidget::logicalSizeFor({1505, 1005}), QSize(1053, 703));
        QCOMPARE(VxMissFontModalWidget::logicalSizeFor({1920, 800}), QSize(1152, 756));
    }

    void shadowShowsUnlessItsHostIsTransparent()
    {
        QWidget host;
        host.resize(200, 200);
        auto *shadow = new VxMissFontShadowBorder(&host);
        host.show();
        const auto alphaBelowHost = [shadow] {
            QImage image(shadow->size(), QImage::Format_ARGB32);
            // A new image has undefined contents, so without this the alpha could come from
            // anywhere.
            image.fill(Qt::transparent);
            // The empty flags leave out the window background and the children, so what is
            // measured is the shadow's own painting.
            shadow->render(&image, {}, {}, {});
            return qAlpha(image.pixel(shadow->width() / 2, shadow->height() - 55));
        };
        QVERIFY(alphaBelowHost() > 0);
        host.setWindowOpacity(0);
        QCOMPARE(alphaBelowHost(), 0);
    }

    void commandTakesOverALoadedPageAndRebuildsADeletedOne()
    {
        VxTpOnlineFontCommand command(m_window.get(), nullptr);
        // Created before the command needs it; the command has to use this widget and move it into
        // the pane.
        const QPointer<QWidget> loadedAhead = createMissFontWebWidget(m_window.get());
        auto *pane = new QWidget(m_window.get());
        QCOMPARE(command.createExtendedWidget(pane), loadedAhead.data());
        QCOMPARE(loadedAhead->parentWidget(), pane);

        // Deletes the web widget along with its parent, so the command must notice and build
        // another for the next pane.
        delete pane;
        const std::unique_ptr<QWidget> nextPane(new QWidget(m_window.get()));
        const QWidget *rebuilt = command.createExtendedWidget(nextPane.get());
        QCOMPARE(rebuilt, nextPane->findChild<VxMissFontWebWidget *>());
        QVERIFY(rebuilt);
    }
};

GLYPHORA_TEST_MAIN(MissingFontScriptTest, VxApplication)
#include "missingfontscripttest.moc"
