/*
 * Checks how VOlfBatchDownloader handles a batch of fonts: how many run at once, cancelling,
 * pausing, failure and retry, the file cache and an id that is a path. Most tests attach a
 * Watcher, which turns the batch's signals into counters, and then wait with eventually() for a
 * state. The fixture's service() supplies the fonts, can be given faults and records the requests
 * made to it. The ids come from one shared list and are handed out once, so a test does not meet a
 * file that another has already fetched.
 */
#include "controller/controllerfixture.h"

#include "controller/download/volfbatchdownloader.h"
#include "foundation/host/vrt/vdirs.h"

#include <optional>

using Result = IVPlumeFontDownload::Result;

namespace {

// Follows a batch by its signals.
struct Watcher : QObject
{
    // Attach it before start(), or the first signals are missed. Apart from `running`, the
    // counters are not reset by a cancel or a new start, so they add up over the life of the
    // batch.
    explicit Watcher(VOlfBatchDownloader &batch)
    {
        using Batch = VOlfBatchDownloader;
        connect(&batch, &Batch::sigSingleStart, this, [this](const QString &id) {
            started << id;
            mostAtOnce = std::max(mostAtOnce, ++running);
        });
        connect(&batch, &Batch::sigSingleFinished, this, [this] { --running; });
        // A cancel ends all running tasks at once, so the count is cleared instead of being
        // lowered task by task.
        connect(&batch, &Batch::sigCancel, this, [this] { running = 0; });
        connect(&batch, &Batch::sigProgress, this, [this](int finished) { progress << finished; });
        connect(&batch, &Batch::sigFailed, this, [this] { ++failures; });
        connect(&batch, &Batch::sigSuccess, this, [this](const QList<Result> &all) { results = all; });
    }

    QStringList started;
    QList<int> progress;
    // Unset until sigSuccess arrives, which tells a batch still under way from one with an empty
    // result.
    std::optional<QList<Result>> results;
    int running = 0;
    int mostAtOnce = 0;
    int failures = 0;
};

// Where the downloader is expected to keep the file of an id. Tests read from this path and also
// plant files there.
QString cachePath(const QString &id)
{
    return vrt::dirs::officeHome() + "/plumeFonts/fontsdk/cache/download/" + id + ".ttf";
}

} // namespace

class BatchDownloadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(signIn());
        for (const QJsonObject &font : service().fonts())
            m_unusedIds << QString::number(idOf(font));
    }
    // Runs after every test, a failed one too, so a fault cannot spill over into the next.
    void cleanup() { service().clearFaults(); }

    void runsThreeAtATime()
    {
        const QStringList ids = takeIds(5);
        // Seven entries go in, but the empty one and the repeated one must be dropped: five start,
        // in the order given.
        VOlfBatchDownloader batch(nullptr, ids + QStringList{"", ids.first()}, false);
        const Watcher watcher(batch);
        batch.start();
        QVERIFY(eventually([&] { return watcher.results.has_value(); }));
        QCOMPARE(watcher.started, ids);
        QCOMPARE(watcher.mostAtOnce, 3);
        // The first report is 0, then one follows for each finished font.
        QCOMPARE(watcher.progress, (QList<int>{0, 1, 2, 3, 4, 5}));
        for (const Result &result : *watcher.results)
            QVERIFY(QFile::exists(result.path));
    }

    void goesOnAfterCancelAndPause()
    {
        VOlfBatchDownloader batch(nullptr, takeIds(5), false);
        const Watcher watcher(batch);
        batch.start();
        batch.cancel();
        batch.start();
        batch.pause();
        QVERIFY(eventually([&] { return batch.taskCount() == 3; }));
        // The start and the restart after the cancel begin three tasks each, 3 + 3 = 6. The pause
        // lets the running three finish but keeps the other two of the five waiting.
        QCOMPARE(watcher.started.size(), 6);

        batch.start();
        QVERIFY(eventually([&] { return batch.isFinished(); }));
        QCOMPARE(watcher.results->size(), 5);
        // Neither a cancel nor a pause may count as a failure.
        QCOMPARE(watcher.failures, 0);
    }

    void failureHaltsOnceAndStartRetries()
    {
        const QStringList ids = takeIds(4);
        // Every font file now answers with status 500 until the faults are cleared.
        service().addFault("/files/fonts/", {{"status", 500}});
        VOlfBatchDownloader batch(nullptr, ids, false);
        const Watcher watcher(batch);
        batch.start();
        QVERIFY(eventually([&] { return watcher.running == 0; }));
        // Three downloads run into the fault, yet the batch reports it once and does not start the
        // fourth.
        QCOMPARE(watcher.failures, 1);
        QCOMPARE(watcher.started, ids.mid(0, 3));

        service().clearFaults();
        // The same batch object is started again; it must finish without being rebuilt.
        batch.start();
        QVERIFY(eventually([&] { return batch.isFinished(); }));
    }

    void cachedFileIsFetchedAgainOnlyWhenDamaged_data()
    {
        QTest::addColumn<int>("padding");
        QTest::newRow("small") << 0;
        // As large as a font of Chinese or Japanese.
        QTest::newRow("over 5 MiB") << 6 * 1024 * 1024;
    }

    void cachedFileIsFetchedAgainOnlyWhenDamaged()
    {
        QFETCH(int, padding);
        QString id = takeIds(1).first();
        if (padding > 0) {
            // A font finds its tables by offset, so the zeros at the end only add size. The padded
            // font is a new one to the service, hence the rescan and the new id.
            writeFile(service().fontsFolder() + "/large.ttf",
                      testfonts::renamed("Large Cached") + QByteArray(padding, '\0'));
            service().rescan();
            id = QString::number(idOf(service().font("Large Cached")));
        }
        const auto runBatch = [&id] {
            // Forgets earlier requests, so that the checks after a run see only what that run
            // asked for.
            service().clearRequests();
            VOlfBatchDownloader batch(nullptr, {id}, false);
            const Watcher watcher(batch);
            batch.start();
            return eventually([&] { return batch.isFinished(); })
                   && watcher.results->first().path == cachePath(id);
        };
        QVERIFY(runBatch());
        const QByteArray whole = readFile(cachePath(id));
        QVERIFY(!service().requests("/files/fonts").isEmpty());

        // The second run must be served from the cache, without a request for a font file.
        QVERIFY(runBatch());
        QVERIFY(service().requests("/files/fonts").isEmpty());

        // The cache holds the installed font's own file, so cutting one cuts both.
        QVERIFY(QFile::resize(cachePath(id), whole.size() / 2));
        // The halved file must be noticed and fetched again, until it equals the first download
        // byte for byte.
        QVERIFY(runBatch());
        QVERIFY(!service().requests("/files/fonts").isEmpty());
        QCOMPARE(readFile(cachePath(id)), whole);
    }

    void cancelledBatchIgnoresALookUpThatCannotBeStopped()
    {
        const QString id = takeIds(1).first();
        // With the file already in the cache, the batch has something to find locally. Its answer
        // may come after the cancel and must not add a task.
        writeFile(cachePath(id), testfonts::renamed("Cancelled"));
        VOlfBatchDownloader batch(nullptr, {id}, false);
        batch.start();
        batch.cancel();
        QVERIFY(allRepliesArrive());
        QCOMPARE(batch.taskCount(), 0);
    }

    void idThatIsAPathFailsInsteadOfFindingAFile()
    {
        // The server would find a font for the first half of this id.
        const QString id = takeIds(1).first() + ":/../../elsewhere";
        // For an id 123 this makes the folder "123:" inside the download folder. Only with that
        // folder in place can the file system resolve "123:/../../elsewhere.ttf", which leads to
        // elsewhere.ttf one level above the download folder. The file planted there exists, so a
        // failure shows that the id was refused and not merely that nothing was found.
        QDir().mkpath(QFileInfo(cachePath(id.section('/', 0, 0))).path() + '/' + id.section('/', 0, 0));
        writeFile(cachePath(id), testfonts::renamed("Elsewhere"));
        VOlfBatchDownloader batch(nullptr, {id}, false);
        const Watcher watcher(batch);
        batch.start();
        QVERIFY(eventually([&] { return watcher.failures == 1; }));
        QCOMPARE(batch.taskCount(), 0);
    }

private:
    // Gives fewer ids when the list runs short. A full run takes 5 + 5 + 4 + 2 + 1 + 1 = 18, the 2
    // being one for each row of the cache test, so the service needs at least that many fonts.
    QStringList takeIds(int count)
    {
        const QStringList ids = m_unusedIds.mid(0, count);
        m_unusedIds = m_unusedIds.mid(count);
        return ids;
    }

    QStringList m_unusedIds;
};

GLYPHORA_TEST_MAIN(BatchDownloadTest, VxApplication)
#include "batchdownloadtest.moc"
