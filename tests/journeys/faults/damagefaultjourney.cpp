/*
 * Checks that a session still works on a profile which an earlier one left broken. Both tests run
 * that earlier session as a phase in another process through runPhase() and then go on with the
 * same profile here. One phase kills itself in mid-download; the other ends normally, after which
 * its files are cut or overwritten. What a phase has seen can reach its test only through the
 * profile, hence the file "kept". Each test ends with a full download.
 */
#include "faultjourney.h"

#include <QDirIterator>

#include <csignal>

namespace {

QSet<QString> filesBelow(const QString &folder)
{
    QSet<QString> found;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        found << files.next();
    return found;
}

} // namespace

// A session begins with what a killed process or a bad disk has left.
class DamageFaultJourney : public FaultJourney
{
    Q_OBJECT

private slots:
    void processIsKilledInMidDownload_data() { addRoads(); }

    void processIsKilledInMidDownload()
    {
        QFETCH(QString, roadName);
        QVERIFY(!runPhase("phaseKilled:" + roadName));
        const QStringList kept = QString(readFile(profile().path("kept"))).split('\n');
        // An empty text splits into one empty string, so this fails unless the phase got as far as
        // writing its list.
        QVERIFY(kept.contains(kLocalFont));
        service().clearFaults();
        startOnWord(roadName == "classic");
        QCOMPARE(keptFonts(), kept);
        // Without downloaded families or font files, belongings() comes down to the document's
        // text and fonts, so a partial file left by the killed process would show up here.
        QCOMPARE(belongings(document()), document()->plainText() + ", " + document()->usedFonts().join(", "));
        downloadsAndApplies(*Road::make(roadName, *this));
    }

    void phaseKilled_data() { addRoads(); }

    void phaseKilled()
    {
        QFETCH(QString, roadName);
        const std::unique_ptr<Road> road = startFor(roadName);
        const QStringList kept = keptFonts();
        service().addFault(kFontFiles, {{"bytesPerSecond", 2000}});
        road->open();
        road->download([&] {
            waitForRequest(kFontFiles);
            // Nothing runs after SIGKILL, so the list has to be written before it.
            writeFile(profile().path("kept"), kept.join('\n').toUtf8());
            raise(SIGKILL);
        });
    }

    void storesAreDamaged_data()
    {
        QTest::addColumn<QString>("roadName");
        QTest::addColumn<bool>("garbage");
        for (const char *road : {"menulist", "classic"}) {
            QTest::addRow("%s-cut", road) << road << false;
            QTest::addRow("%s-garbage", road) << road << true;
        }
    }

    // Every file that a session leaves behind: settings, stores, caches, the account and the font itself.
    void storesAreDamaged()
    {
        QFETCH(QString, roadName);
        QFETCH(bool, garbage);
        const QSet<QString> before = filesBelow(profile().path());
        QVERIFY(runPhase("phaseOrdinarySession:" + roadName));
        const QRegularExpression notOurs("/(logs|fontconfig|mesa[^/]*)/|/service[^/]*$|/remote-config");
        int damaged = 0;
        for (const QString &file : filesBelow(profile().path()) - before) {
            if (file.contains(notOurs))
                continue;
            const QByteArray bytes = readFile(file);
            // The length is given because the third byte is a NUL, where the literal would
            // otherwise end.
            writeFile(file,
                      garbage ? QByteArray("\xff[\0=@\n\"{", 8).repeated(40) : bytes.left(bytes.size() / 2));
            ++damaged;
        }
        QVERIFY(damaged > 3);
        downloadsAndApplies(*startFor(roadName));
    }

    void phaseOrdinarySession_data() { addRoads({"menulist", "classic"}); }

    void phaseOrdinarySession()
    {
        QFETCH(QString, roadName);
        downloadsAndApplies(*startFor(roadName));
    }
};

GLYPHORA_JOURNEY_MAIN(DamageFaultJourney)
#include "damagefaultjourney.moc"
