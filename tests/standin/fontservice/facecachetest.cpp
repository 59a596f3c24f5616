#include "fontservice/facecache.h"
#include "support/patience.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <future>

using fontservice::FaceCache;
using fontservice::Font;

namespace {

// A collection of two faces from fonts-wqy-microhei, which the build installs.
constexpr char kCollection[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr qint64 kUnbounded = qint64(1) << 40;

} // namespace

// Fonts of distinct sizes, so that the cache's size tells which of them it holds.
class FaceCacheTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    QVector<Font> m_fonts;

    qint64 sizeOf(const QVector<int> &held) const
    {
        qint64 size = 0;
        for (int index : held)
            size += m_fonts[index].size;
        return size;
    }

private slots:
    void initTestCase()
    {
        for (const char *name : {"Aster", "Birch Wide", "Cedar Widest"}) {
            Font font;
            font.name = name;
            // A longer name makes a larger file.
            font.path = testfonts::write(m_folder.path(), QString(name).repeated(40), "Swift.ttf");
            font.size = QFileInfo(font.path).size();
            m_fonts << font;
        }
        QVERIFY(m_fonts[0].size < m_fonts[1].size && m_fonts[1].size < m_fonts[2].size);
    }

    void letsGoOfTheLeastRecentlyUsedFirst()
    {
        FaceCache cache(sizeOf({0, 1, 2}) - 1, kUnbounded, kUnbounded);
        std::weak_ptr<const fontservice::FontFace> first = cache.faceOf(m_fonts[0]);
        cache.faceOf(m_fonts[1]);
        QCOMPARE(cache.size(), sizeOf({0, 1}));
        // The first is used again, so the second is the one to go.
        QCOMPARE(cache.faceOf(m_fonts[0]), first.lock());
        cache.faceOf(m_fonts[2]);
        QCOMPARE(cache.size(), sizeOf({0, 2}));
        QVERIFY(!first.expired());
        cache.faceOf(m_fonts[1]);
        QCOMPARE(cache.size(), sizeOf({1, 2}));
        QVERIFY(first.expired());
    }

    void keepsTheLastFileWhateverItsSize()
    {
        FaceCache cache(1, kUnbounded, kUnbounded);
        std::weak_ptr<const fontservice::FontFace> last = cache.faceOf(m_fonts[2]);
        QCOMPARE(cache.size(), sizeOf({2}));
        QCOMPARE(cache.faceOf(m_fonts[2]), last.lock());
        cache.faceOf(m_fonts[0]);
        QCOMPARE(cache.size(), sizeOf({0}));
        QVERIFY(last.expired());
    }

    // A face in use when its file is let go is not read a second time for the next request.
    void sharesAFileThatIsStillInUse()
    {
        FaceCache cache(1, kUnbounded, kUnbounded);
        const std::shared_ptr<const fontservice::FontFace> used = cache.faceOf(m_fonts[0]);
        cache.faceOf(m_fonts[1]);
        QCOMPARE(cache.size(), sizeOf({1}));
        QCOMPARE(cache.sizeInUse(), sizeOf({0, 1}));
        QCOMPARE(cache.faceOf(m_fonts[0]), used);
        QCOMPARE(cache.size(), sizeOf({0}));
    }

    // What is in use counts too: a request that would pass the bound waits until a user lets go.
    void waitsForRoomBesideWhatIsInUse()
    {
        FaceCache cache(1, sizeOf({1, 2}), kUnbounded);
        std::shared_ptr<const fontservice::FontFace> used = cache.faceOf(m_fonts[2]);
        cache.faceOf(m_fonts[0]);
        QCOMPARE(cache.sizeInUse(), sizeOf({2, 0}));
        // The held file that nobody uses makes room at once.
        cache.faceOf(m_fonts[1]);
        QCOMPARE(cache.sizeInUse(), sizeOf({2, 1}));

        const std::shared_ptr<const fontservice::FontFace> second = cache.faceOf(m_fonts[1]);
        auto waiting = std::async(std::launch::async, [&] { return cache.faceOf(m_fonts[0]) != nullptr; });
        QVERIFY(waiting.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout);
        QCOMPARE(cache.sizeInUse(), sizeOf({2, 1}));
        used.reset();
        QVERIFY(waiting.get());
        QCOMPARE(cache.sizeInUse(), sizeOf({1, 0}));
    }

    // Packed copies are kept for as long as their clients read: beyond their share one is refused after a
    // short wait, and they keep neither their file nor a download of another file waiting.
    void keepsCopiesWithinTheirShare()
    {
        const qint64 copy = m_fonts[0].size;
        FaceCache cache(1, sizeOf({1}) + 2 * copy, 2 * copy);
        // Declared first, so that the clients let go before a download still waiting is waited for.
        std::future<std::optional<FaceCache::Served>> download;
        std::vector<std::shared_ptr<FaceCache::Made>> slowClients;
        for (int i = 0; i < 2; ++i) {
            const std::optional<FaceCache::Served> packing = cache.fileOf(m_fonts[0], copy);
            QVERIFY(packing && !packing->isBusy && packing->made);
            slowClients.push_back(packing->made);
        }
        QVERIFY(cache.fileOf(m_fonts[0], copy)->isBusy);
        // A copy that turns out smaller than foreseen gives back the rest of its share.
        slowClients.front()->shrinkTo(0);
        {
            const std::optional<FaceCache::Served> third = cache.fileOf(m_fonts[0], copy);
            QVERIFY(third && !third->isBusy);
            slowClients.push_back(third->made);
        }

        download = std::async(std::launch::async, [&] { return cache.fileOf(m_fonts[1]); });
        QVERIFY(download.wait_for(std::chrono::milliseconds(kPatienceMs)) == std::future_status::ready);
        const std::optional<FaceCache::Served> other = download.get();
        QVERIFY(other && !other->isBusy);
        QCOMPARE(other->bytes.size(), m_fonts[1].size);

        slowClients.clear();
        QCOMPARE(cache.sizeInUse(), m_fonts[1].size);
        QVERIFY(!cache.fileOf(m_fonts[0], copy)->isBusy);
    }

    // Each face of a collection is cut once, counted in the cache and shared by every download of it.
    void countsAndSharesTheFacesCutFromACollection()
    {
        const qint64 collectionSize = QFileInfo(kCollection).size();
        FaceCache cache(kUnbounded, kUnbounded, kUnbounded);
        Font face;
        face.path = kCollection;
        face.faceIndex = 1;
        const QByteArray cut = cache.fileOf(face).value().bytes;
        QVERIFY(cut.startsWith(QByteArray("\0\1\0\0", 4)));
        QCOMPARE(cache.size(), collectionSize + cut.size());
        QCOMPARE(cache.fileOf(face)->bytes.constData(), cut.constData());

        face.faceIndex = 0;
        const QByteArray other = cache.fileOf(face).value().bytes;
        QVERIFY(other != cut);
        QCOMPARE(cache.size(), collectionSize + cut.size() + other.size());
        // What a request makes of the file, such as a zip, is in use until the request lets go.
        const qint64 inUse = cache.sizeInUse();
        std::optional<FaceCache::Served> packing = cache.fileOf(face, 1000);
        QCOMPARE(cache.sizeInUse(), inUse + 1000);
        packing.reset();
        QCOMPARE(cache.sizeInUse(), inUse);
        // A plain font file is served as it was read.
        QCOMPARE(cache.fileOf(m_fonts[0])->bytes.constData(), cache.fileOf(m_fonts[0])->bytes.constData());
    }

    void readsAFileAgainOnceItHasChanged()
    {
        FaceCache cache(kUnbounded, kUnbounded, kUnbounded);
        const QString path = m_folder.filePath("changing.ttf");
        QVERIFY(QFile::copy(m_fonts[0].path, path));
        Font font = m_fonts[0];
        font.path = path;
        const QByteArray before = cache.fileOf(font).value().bytes;
        QVERIFY(QFile::remove(path) && QFile::copy(m_fonts[1].path, path));
        const QByteArray after = cache.fileOf(font).value().bytes;
        QCOMPARE(after.size(), m_fonts[1].size);
        QCOMPARE(cache.size(), m_fonts[1].size);
        QVERIFY(after != before);
    }
};

GLYPHORA_TEST_MAIN(FaceCacheTest, QCoreApplication)
#include "facecachetest.moc"
