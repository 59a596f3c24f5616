/*
 * Checks that settings and cached JSON outlive the process that wrote them. The test starts its
 * own executable again with --store; that child writes three values and returns from main without
 * running any test. The parent waits for it to end and then reads the same keys back, so both must
 * see the same stored data.
 */
#include "foundation/settings.h"
#include "support/testprofile.h"

#include <QtTest>

namespace {

// Non-Latin text, a comma, quotes and a number in one array, so that a slip in encoding or quoting
// shows in the comparison.
const QJsonObject kDocument{{"data", QJsonArray{"楷体, \"quoted\"", 3}}};

void storeValues()
{
    setPluginSettingValue("zedadedor/plugins/glyphora/v2/guidebubble", true);
    setCommonPluginSettingValue("glyphora", "NewFonts", QStringList{"A", "B"});
    writeCacheJson("RecentFonts/orb", kDocument);
}

} // namespace

class RestartTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatAnEarlierRunStored()
    {
        // Without this check, a document already in the cache could pass for the child's.
        QVERIFY(readCacheJson("RecentFonts/orb").isEmpty());
        QCOMPARE(QProcess::execute(QCoreApplication::applicationFilePath(), {"--store"}), 0);
        QVERIFY(pluginSettingValue("zedadedor/plugins/glyphora/v2/guidebubble").toBool());
        QCOMPARE(commonPluginSettingValue("glyphora", "NewFonts").toStringList(), (QStringList{"A", "B"}));
        QCOMPARE(readCacheJson("RecentFonts/orb"), kDocument);
    }
};

int main(int argc, char **argv)
{
    TestProfile profile;
    QCoreApplication application(argc, argv);
    if (application.arguments().contains("--store")) {
        storeValues();
        return 0;
    }
    RestartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "restarttest.moc"
