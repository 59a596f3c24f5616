/*
 * Follows one controller from its first use to the end of the application, with two host libraries
 * renamed away so that calls which need them have to fail with an answer. It covers failed
 * installs and downloads, arguments the bridge fills in, the preview picture and the stored recent
 * fonts. The slots build on each other: the recent list made in one is what quitting stores in the
 * last, after which the controller no longer exists.
 */
#include "controller/controllerfixture.h"

#include "controller/download/volfbatchdownloader.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/settings.h"
#include "host/look/look.h"
#include "host/vrt/hostconfig.h"
#include "recent/volfontrecentfontmanager.h"

using Answer = std::function<void(bool)>;

namespace {

QString storedRecentFonts()
{
    return commonPluginSettingValue("glyphora", "RecentOlFonts").toString();
}

} // namespace

// One controller from its start to the application's end, on a host that has lost two of its libraries.
class ControllerLifeTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        useClassicDropDown();
        const QString addons = TestProfile::current().useOwnAddonsFolder();
        for (const QString &library : {QString("vplumebase"), QString("vplumeresapply")})
            QVERIFY(QDir(addons).rename(library, library + ".away"));
    }

private slots:
    void missingServicesFailInsteadOfHanging()
    {
        QVERIFY(!controller().installFont("Absent", {}, true));
        QVERIFY(TestProfile::current().log().contains("result {}, errorcode 6"));
        QVERIFY(!controller().requestDocFontList({"Absent"}, nullptr));

        QSignalSpy finished(&downloads(), &VOlFontDownloaderMgr::downloadFontFinished);
        downloads().downloadFont(nullptr, 1, false, {}, {});
        // The signal has to come from the event loop and not from within downloadFont(). The batch
        // below differs: it reports during start() and can be started again.
        QVERIFY(finished.isEmpty() && finished.wait(kPatienceMs));

        VOlfBatchDownloader batch(nullptr, {"1", "2"}, false);
        QSignalSpy failed(&batch, &VOlfBatchDownloader::sigFailed);
        batch.start();
        QCOMPARE(failed.size(), 1);
        batch.start();
        QCOMPARE(failed.size(), 2);
    }

    void hiddenFontDialogEntryStillGetsItsAnswer()
    {
        standin::remoteconfig::setValue(standin::remoteconfig::kHiddenEntries, "cmd/onlineFont", true);
        bool answer = false;
        // The callback's type is spelled out because invokeMethod() compares type names as text,
        // and the alias Answer is a different text. The flag starts as false, so true shows that
        // the callback ran before the call returned.
        QVERIFY(
            callBridge("canFontsApplyContinue", Q_ARG(QVariantMap, {}),
                       QArgument<Answer>("std::function<void(bool)>", [&answer](bool ok) { answer = ok; })));
        QVERIFY(answer);
    }

    void previewPictureFollowsADarkSkin()
    {
        controller().addFontInfo("Pictured", 77, false, 0);
        look::setDark(true);
        QVERIFY(controller().loadFontPreviewImage("Pictured").isNull());

        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
        // Black at half opacity has to come back light with its alpha still 128, and the second
        // pixel has to stay transparent: the skin changes the colour and leaves alpha alone.
        picture.setPixelColor(0, 0, QColor(0, 0, 0, 128));
        QVERIFY(picture.save(menuListImagePath("77")));
        const QImage dark = controller().loadFontPreviewImage("Pictured");
        QVERIFY(dark.pixelColor(0, 0).lightness() > 128);
        QCOMPARE(dark.pixelColor(0, 0).alpha(), 128);
        QCOMPARE(dark.pixelColor(1, 0).alpha(), 0);
    }

    void storedRecentFontsSurviveAnEarlyChange()
    {
        int id = 0;
        for (const char *name : {"A", "B", "C", "D", "E"}) {
            controller().addFontInfo(name, ++id, false, 0);
            writeFile(privateFontFilePath(name), testfonts::renamed(name));
        }
        const QString stored = "A;B;;A;Unknown;Pictured;C";
        setCommonPluginSettingValue("glyphora", "RecentOlFonts", stored);
        // Saving before the list has been changed must not replace the stored text, not even to
        // tidy its duplicates and gaps.
        controller().recentFontManager()->save();
        QCOMPARE(storedRecentFonts(), stored);

        for (const char *name : {"D", "Unknown", "B", "E"})
            VxRecentFontManager::instance()->addRecentFont(name);
        // D goes to the front, Unknown is ignored, B moves up instead of appearing twice, and E
        // comes first. A is the one other stored name that still fits, giving four.
        QCOMPARE(controller().recentFontManager()->recentFonts(), (QStringList{"E", "B", "D", "A"}));
    }

    // What the host passes in for an answer stays as it was where there is nothing to give.
    void bridgeAnswersInTheHostsOutArguments()
    {
        bool accessible = true;
        QVERIFY(callBridge("checkFontAccessible", Q_ARG(QString, "A"), Q_ARG(bool &, accessible)));
        QVERIFY(!accessible);

        QObject given;
        QObject *section = &given;
        QVERIFY(callBridge("createOnlineFonts", Q_ARG(VxGalleryFontComboBox *, nullptr),
                           Q_ARG(QObject *&, section)));
        QCOMPARE(section, &given);

        QWidget stale;
        QWidget *store = &stale;
        QVERIFY(callBridge("getFontsDlg", Q_ARG(QWidget *&, store)));
        QVERIFY(!store);
    }

    void quittingStoresTheListsAndEndsTheController()
    {
        const QPointer<VOlFontController> living = &controller();
        living->loadNewFontNames();
        living->onSetFontHightLight("A", true);
        living->onSetFontHightLight("B", true);
        // A quit before exec() would have no effect, so it is queued for the loop to run.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();

        QVERIFY(VOlFontController::isAppQuitting() && !VOlFontController::instance());
        // instance() is null at once, but the object itself may go a little later, through the
        // event loop.
        QTRY_VERIFY(!living);
        QCOMPARE(storedRecentFonts(), "E;B;D;A");
        QCOMPARE(commonPluginSettingValue("glyphora", "NewFonts"), "A;B");
        // With no controller left the bridge still takes the call and leaves the argument as it
        // was.
        bool accessible = true;
        QVERIFY(callBridge("checkFontAccessible", Q_ARG(QString, "A"), Q_ARG(bool &, accessible))
                && accessible);
    }
};

GLYPHORA_TEST_MAIN(ControllerLifeTest, VxApplication)
#include "controllerlifetest.moc"
