/*
 * Checks that a manager uploads font uses by itself, with no call that asks for a sync. The period
 * is set before the first manager exists; the test then reports fonts one at a time and waits for
 * each to reach the server.
 */
#include "foundation/settings.h"
#include "recent/recentfixture.h"
#include "recent/volrecentfontrecordmgr.h"

// A program of its own, because the period is read once in a process.
class PeriodicSyncTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setCommonPluginSettingValue("glyphora", "RecentFontSyncLogic/debugSyncTimeSec", 1);
    }

    void uploadsUnaskedAgainAndAgain_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("readsTheList");
        // Pushing in the background sends uses but leaves the account's list unread, while sync
        // reads it too.
        QTest::newRow("in the background") << "PushOnBackground" << kCarla << false;
        QTest::newRow("with sync on") << "LocalEnbaled" << kBo << true;
    }

    void uploadsUnaskedAgainAndAgain()
    {
        QFETCH(QString, setting);
        QFETCH(QString, user);
        setCommonPluginSettingValue("glyphora", QString("RecentFontSyncLogic/%1/%2").arg(user, setting),
                                    true);
        QVERIFY(signInAs(user));
        resetService();
        VOlRecentFontRecordMgr manager;

        for (const QString font : {"DejaVu Sans", "DejaVu Serif", "Liberation Mono"}) {
            manager.onRecentFontAdd(font);
            // Waiting before the next font is added makes the three fonts need three uploads.
            QVERIFY(eventually([&] { return uploadedUses(font) > 0; }));
        }
        // Still 1 after the later uploads, so a use that was sent is not sent again.
        QCOMPARE(uploadedUses("DejaVu Sans"), 1);
        const auto isInTheAccountsList = [](const RecentFontRecordPtr &record) {
            return record->font_name == "Fira Code";
        };
        const RecentFontRecordList shown = manager.viewRecords();
        QTEST(std::any_of(shown.begin(), shown.end(), isInTheAccountsList), "readsTheList");
    }
};

GLYPHORA_TEST_MAIN(PeriodicSyncTest, VxApplication)
#include "periodicsynctest.moc"
