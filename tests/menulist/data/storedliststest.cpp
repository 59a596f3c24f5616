/*
 * Checks that stored pins and font sets survive, and that requests report failure, when the host's
 * services are missing. The services' folder is renamed before the application starts, and each
 * test then compares what the managers leave in the cache or hand to their callbacks.
 */
#include "foundation/fonts/fontlists.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/settings.h"
#include "menulist/data/ai/volfairecommendonlinefontmgr.h"
#include "menulist/data/datafixture.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/data/volfpinfontmgr.h"

#include <QDir>

// A run in which the host's font and HTTP services cannot be loaded.
class StoredListsTest : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this before it creates the application, so the folder is gone before anything
    // can load from it.
    static void initMain()
    {
        QVERIFY(QDir(TestProfile::current().useOwnAddonsFolder()).rename("vplumebase", "vplumebase.away"));
    }

private slots:
    void initTestCase() { QVERIFY(!hostFontService()); }

    void pinsSurvive()
    {
        // Each call below uses a new manager, so both changes pass through storage: New goes to
        // the front, Dropped leaves, and Kept stays though no service can confirm it.
        writeCachedFontList("PinFonts/orb", {fontNamed("Kept"), fontNamed("Dropped")});
        VOlfPinFontMgr().pinFont(fontNamed("New"));
        VOlfPinFontMgr().unpinFont(fontNamed("Dropped"));
        QCOMPARE(readCacheJson("PinFonts/orb").value("data").toArray(),
                 fontListToJsonArray({fontNamed("New"), fontNamed("Kept")}));
    }

    void fontsOfUserSetsSurvive()
    {
        const QJsonObject set{{"title", "Mine"}, {"lstFonts", fontListToJsonArray({fontNamed("Kept", "7")})}};
        const QJsonObject stored{{"items", QJsonArray{set}}};
        writeCacheJson("VOlfFontsSetMgr/Local/orb", stored);
        QCOMPARE(VOlfFontsSetMgr().localFontsSets().size(), 1);
        // Reading the sets must not write them back without their fonts.
        QCOMPARE(readCacheJson("VOlfFontsSetMgr/Local/orb"), stored);
    }

    void requestsFailInsteadOfHanging()
    {
        int failures = 0;
        VOlfOnlineFontMgr online;
        VOlfFontsSetMgr sets;
        // The second round shows that a failed request does not leave the next one waiting.
        for (int attempt = 0; attempt < 2; ++attempt) {
            online.requestFonts({}, [&] { ++failures; });
            sets.requestCloudFontsSets({}, [&] { ++failures; });
        }
        // Compared without running the event loop: all four callbacks must have run before the
        // requests returned. The one below may answer later.
        QCOMPARE(failures, 4);

        QString error;
        VOlfAiRecommendOnlineFontMgr ai;
        ai.requestRecommend({}, [&](const QString &reason) { error = reason; });
        QTRY_COMPARE_WITH_TIMEOUT(error, "service_error", kPatienceMs);
    }
};

GLYPHORA_TEST_MAIN(StoredListsTest, VxApplication)
#include "storedliststest.moc"
