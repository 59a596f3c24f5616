/*
 * Tests the host's download road from end to end: the libraries that fetch and apply a resource,
 * the font service, the font table with its files and records, and the HTTP call beneath them. A
 * controllable service plays the catalogue and can be told to fail, while OtherServer and
 * EndlessServer send bytes that it would not. The helpers at the top start a task and wait in the
 * event loop until it has answered, so the tests read in sequence. Fonts, records, settings and
 * the login outlive a test, which is why many end in a scope guard and init() signs in anew.
 */
#include "foundation/host/nuo/vft.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vplumeresapply/ivplumeresapply.h"
#include "foundation/host/vplumeresnetwork/ivplumeresnetwork.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxonlinefontcontroller.h"
#include "host/documents/document.h"
#include "host/nuo/fontfile.h"
#include "host/nuo/fonttable.h"
#include "host/session/httpcall.h"
#include "host/vrt/hostconfig.h"
#include "host/vrt/profile.h"
#include "standin/services/hostlibraries.h"
#include "support/patience.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLibrary>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>

#include <fontconfig/fontconfig.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <atomic>
#include <limits>
#include <thread>

namespace {

using Failure = DownloadFailInfo;

// Both answers stay empty until one callback has run, so a test can tell success from failure and
// either from silence.
struct Outcome
{
    std::optional<DownloadSuccessInfo> success;
    std::optional<Failure> failure;
    int lastPercent = 0;
};

// The callbacks write into a local variable by reference, which holds because the function does
// not return before one of them has answered.
Outcome download(const ResDownloadRequest &request)
{
    Outcome outcome;
    hostExport<GetIVPlumeResNetworkFn>("vplumeresnetwork", "GetIVPlumeResNetwork")()->requestResource(
        request, [&](const QString &, const DownloadSuccessInfo &info) { outcome.success = info; },
        [&](const QString &, int percent) { outcome.lastPercent = percent; },
        [&](const QString &, const Failure &info) { outcome.failure = info; });
    // An answer has to come later, from the event loop. A caller that is answered inside its own
    // call may not have finished setting itself up.
    if (outcome.success || outcome.failure)
        qFatal("answered from inside the call");
    waitUntil([&] { return outcome.success || outcome.failure; });
    return outcome;
}

// The fields stand in the order in which the tests unpack them: the reply, then the failure.
struct CallOutcome
{
    std::optional<QByteArray> reply;
    std::optional<Failure> failure;
};

// Makes the call and waits for its answer; neither of the two when none comes.
CallOutcome answerTo(const standin::HttpCall::Request &request)
{
    CallOutcome outcome;
    // The call belongs to the application, not to this function; the guarded pointer turns null if
    // the call is deleted earlier.
    const QPointer call = new standin::HttpCall(request, QCoreApplication::instance());
    QObject::connect(call, &standin::HttpCall::succeeded, call,
                     [&](const QByteArray &bytes) { outcome.reply = bytes; });
    QObject::connect(call, &standin::HttpCall::failed, call,
                     [&](const Failure &info) { outcome.failure = info; });
    // No answer in time: the call is deleted, as its two connections write into the local outcome,
    // which is about to go. They have the call as their context and end with it.
    if (!eventually([&] { return outcome.reply || outcome.failure; }))
        delete call;
    return outcome;
}

IVPlumeFontDownload::Result run(const ComPtr<IVPlumeFontDownload> &task)
{
    std::optional<IVPlumeFontDownload::Result> result;
    // Set before the start, so that no answer can be missed.
    task->setFinishedCallback([&](const IVPlumeFontDownload::Result &answer) { result = answer; });
    task->start();
    waitUntil([&] { return result.has_value(); });
    return *result;
}

// Runs one search among the installed fonts and waits for it. When the query cannot be made, the
// list is empty, as if nothing had been found.
QList<PlumeFont> foundLocally(const QString &keyword)
{
    ComPtr<IVPlumeFontQuery> query;
    if (FAILED(hostFontService()->createLocalQuery(keyword, query.put())))
        return {};
    std::optional<IVPlumeFontQuery::Result> result;
    query->start([&](const IVPlumeFontQuery::Result &answer) { result = answer; });
    waitUntil([&] { return result.has_value(); });
    return result->fonts;
}

// Compares the name exactly, with its case, and returns a copy, so the caller's list may go.
std::optional<PlumeFont> named(const QList<PlumeFont> &fonts, const QString &name)
{
    const auto font =
        std::find_if(fonts.begin(), fonts.end(), [&](const PlumeFont &each) { return each.name == name; });
    return font == fonts.end() ? std::nullopt : std::optional<PlumeFont>(*font);
}

// Returns the code of the apply library, where 0 is success; what it writes into the result map is
// dropped.
int apply(const QVariantMap &params)
{
    QVariantMap result;
    return hostExport<GetIVPlumeResApplyFn>("vplumeresapply", "GetIVPlumeResApply")()->apply(
        {{"type", "online_font"}}, params, result);
}

QString idOf(const QJsonObject &font)
{
    // By way of a 64-bit integer, so that a long id keeps all its digits, where a floating-point
    // number might be written with an exponent.
    return QString::number(font["id"].toVariant().toLongLong());
}

// A request for a font, to be unpacked and checked. The digest stays empty, and a test that wants
// one sets it. An empty url still counts as an address in the list, so tests that go by id clear
// the list first.
ResDownloadRequest fontRequest(const QString &url, const QString &path)
{
    ResDownloadRequest request;
    request.resourceKey = "cloudfont";
    request.resourceArgs.urls << url;
    request.saveArgs.installFilePath = path;
    request.saveArgs.bUnzip = true;
    request.saveArgs.bCheckMd5 = true;
    return request;
}

// An archive in memory in which each entry has the same content. The names are written as given,
// even those that point out of the folder.
QByteArray zipOf(const QStringList &entryNames, const QByteArray &content)
{
    QBuffer buffer;
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    for (const QString &name : entryNames) {
        QuaZipFile entry(&zip);
        entry.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        entry.write(content);
        // An archive takes one open entry at a time.
        entry.close();
    }
    // The directory of the archive is written on closing, so the buffer may be read only after
    // this.
    zip.close();
    return buffer.data();
}

// Somebody else's server, which answers every request with the same bytes. Without announcing their
// length, it closes the connection after them.
class OtherServer : public QTcpServer
{
public:
    explicit OtherServer(const QByteArray &body, bool announcesLength = true)
    {
        // Without a port the system picks a free one, which url() then reads, so several servers
        // can run side by side.
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this, body, announcesLength] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QIODevice::readyRead, this, [this, socket, body, announcesLength] {
                // A request may come in several pieces. Each is kept for the tests to look at, and
                // the answer waits for the last.
                const QByteArray arrived = socket->readAll();
                received += arrived;
                if (!isWhole(socket, arrived))
                    return;
                const QByteArray length =
                    announcesLength
                        ? "Content-Length: "
                              + QByteArray::number(announcedBytes < 0 ? body.size() : announcedBytes)
                        : QByteArray("Connection: close");
                // A null rawAnswer means the usual answer, built from the body and the length
                // chosen above. Any other is sent as it stands.
                const QByteArray answer =
                    rawAnswer.isNull() ? "HTTP/1.1 200 OK\r\n" + length + "\r\n\r\n" + body : rawAnswer;
                socket->write(answer.left(sentBytes < 0 ? answer.size() : sentBytes));
                // Closes only after the bytes already written have left, so the client gets the
                // whole answer and then the end.
                if (!announcesLength)
                    socket->disconnectFromHost();
            });
        });
    }

    QString url() const { return QString("http://127.0.0.1:%1/file").arg(serverPort()); }

    QByteArray received;
    // Of each answer, when not all: the rest never comes, and the connection stays open.
    int sentBytes = -1;
    // What the answer announces instead of its length.
    qint64 announcedBytes = -1;
    // The whole answer, head and all, instead.
    QByteArray rawAnswer;

private:
    // Whether the request that the socket has brought so far is whole: its head, and the body it announces.
    bool isWhole(QTcpSocket *socket, const QByteArray &arrived)
    {
        // The pieces that came before are kept on the socket itself, so connections do not mix.
        const QByteArray before = socket->property("request").toByteArray();
        const QByteArray request = before + arrived;
        const int headEnd = request.indexOf("\r\n\r\n");
        const QRegularExpression length("\r\ncontent-length:\\s*(\\d+)",
                                        QRegularExpression::CaseInsensitiveOption);
        // A request without the header, such as a GET, captures nothing, and that reads as a body
        // of 0.
        const int bodySize = length.match(request.left(headEnd)).captured(1).toInt();
        // The blank line takes 4 bytes. With a head that ends at 100 and a body of 600, the
        // request is whole from 704 bytes on. Without a blank line it never is.
        const bool whole = headEnd >= 0 && request.size() >= headEnd + 4 + bodySize;
        // Nothing kept from before means that this is the first piece of a request, the only one
        // that goes into the list.
        if (before.isEmpty())
            arrivedAtOnce << whole;
        // Cleared once whole, so that the next question on the same connection starts afresh.
        socket->setProperty("request", whole ? QByteArray() : request);
        return whole;
    }

public:
    // For each request, whether its first piece held all of it.
    QList<bool> arrivedAtOnce;
};

// A file that takes its time to write, as a busy disk may, so that the network brings it faster.
class SlowFile : public QBuffer
{
protected:
    qint64 writeData(const char *data, qint64 size) override
    {
        // Two milliseconds for each write add up over a large file, whatever the size of the
        // pieces.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return QBuffer::writeData(data, size);
    }
};

// A server that answers every request with a head, or with the start of an answer, and then with the same
// block of bytes for as long as the connection stays open, up to a bound. It counts what it sends.
class EndlessServer : public QTcpServer
{
public:
    // 64 MiB. A client that never stops reading would otherwise keep the test going for ever.
    static constexpr qint64 kMostBytes = 64 << 20;

    EndlessServer(const QByteArray &start, const QByteArray &block)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this, start, block] {
            QTcpSocket *socket = nextPendingConnection();
            // Writes only while less than one block waits in the socket. So `sent` stays close to
            // what the system has taken, instead of counting bytes that pile up in this process.
            const auto feed = [this, socket, block] {
                while (socket->bytesToWrite() < block.size() && sent < kMostBytes)
                    sent += socket->write(block);
            };
            connect(socket, &QIODevice::readyRead, this, [this, socket, start, feed] {
                socket->readAll();
                // Only the first bytes of a connection start an answer; the rest of the request
                // would otherwise start it again in the middle.
                if (socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                sent += socket->write(start);
                feed();
            });
            // Whenever bytes have left, the next block goes in. This keeps the stream going after
            // the first fill.
            connect(socket, &QIODevice::bytesWritten, this, feed);
        });
    }

    QString url() const { return QString("http://127.0.0.1:%1/file").arg(serverPort()); }

    qint64 sent = 0;
};

} // namespace

class HostDownloadTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // A test may leave a fault behind or sign out, so each one starts from a working service
        // and a user who is signed in.
        service().clearFaults();
        signIn("1001");
    }

    void downloadsInstallsDrawsAndRemovesAFont()
    {
        const QString name = "Journey Serif";
        const QString id = idOf(service().addFont(name, {{"vip", true}, {"business", false}}));
        // A document with its text selected, as the font is later applied to the selection.
        Document *document = Document::fromHtml(DocumentKind::Writer, "<p>Some words</p>", "test");
        document->selectAll();
        const auto fonts = hostFontService();
        // Made before the install, so that it hears of both the install and the removal: '+' or
        // '-', the id, then the name.
        FontEvents events;

        ComPtr<IVPlumeFontDownload> task;
        QCOMPARE(fonts->createFontDownload(id, task.put()), S_OK);
        const auto result = run(task);
        QCOMPARE(result.code, 0);
        QCOMPARE(result.font.name, name);
        QCOMPARE(result.font.type, int(PlumeFont::Vip));
        // A finished download is only a file. The font counts as installed after installFont()
        // alone.
        QVERIFY(!fonts->isFontInstalled(name));

        QCOMPARE(fonts->installFont(id, result.path), S_OK);
        QCOMPARE(events.heard, QStringList{'+' + id + ' ' + name});
        // Installing what is already there succeeds as well.
        QCOMPARE(fonts->installFont(id, result.path), S_OK);
        QCOMPARE(VFT_GetFamily(VxOnlineFontController::indexOfFont(name)), name);
        // The font is in the host's table but not among the system's, and its file lies where the
        // add-on would look for it.
        QVERIFY(!VFT_GetSystemFontNames().contains(name));
        QCOMPARE(VFT_GetPrivateFontFilePath(name), VOlFontPath::getOnlineFontPath(name));

        QCOMPARE(apply({{"applyAction", IVPlumeResApply::ApplyToSelection}, {"fontName", name}}), 0);
        QCOMPARE(document->currentFontFamily(), name);
        // Asks the font engine which face it really takes. The name in the document alone would
        // also be right if another font were drawn in its place.
        QCOMPARE(QRawFont::fromFont(QFont(document->drawnFamily(name))).familyName(), name);
        document->close();

        // The id and the name have to belong together: with another font's id the removal is
        // refused, and the next line can still remove it.
        QVERIFY(FAILED(fonts->uninstallFont("1", name)));
        QCOMPARE(fonts->uninstallFont(id, name), S_OK);
        QCOMPARE(events.heard.last(), '-' + id + ' ' + name);
        QCOMPARE(VxOnlineFontController::indexOfFont(name), -1);
        QVERIFY(!QFile::exists(VOlFontPath::getOnlineFontPath(name)));
        // The download goes along with the installed copy, so the font cannot come back from it.
        QVERIFY(!QFile::exists(result.path));
        // A system font is not the service's to remove.
        QVERIFY(FAILED(fonts->removeFontByName(VFT_GetSystemFontNames().first())));
    }

    // Two catalogue fonts may differ in case alone: each is installed and drawn as itself, and a name in
    // neither case finds one of them.
    void twinsInCaseAreEachTheirOwnFont()
    {
        const QStringList twins{"Twinface", "TwinFace"};
        // Two different font files, so that a mix-up shows in what is drawn and not just in the
        // name.
        const QStringList sources{"Swift.ttf", "Comfortaa-Regular.ttf"};
        const auto fonts = hostFontService();
        standin::FontTable *table = standin::FontTable::instance();
        QStringList ids;
        for (int i = 0; i < 2; ++i) {
            ids << idOf(service().addFont(twins[i], {{"vip", false}}, sources[i]));
            // In the second turn the first twin is already there, and a lookup without regard to
            // case would take it for this one.
            QVERIFY(!fonts->isFontInstalled(twins[i]));
            ComPtr<IVPlumeFontDownload> task;
            QCOMPARE(fonts->createFontDownload(ids[i], task.put()), S_OK);
            QCOMPARE(fonts->installFont(ids[i], run(task).path), S_OK);
            QVERIFY(fonts->isFontInstalled(twins[i]));
        }
        const auto uninstall = qScopeGuard([&] {
            for (int i = 0; i < 2; ++i)
                fonts->uninstallFont(ids[i], twins[i]);
        });
        for (int i = 0; i < 2; ++i) {
            QVERIFY(table->containsExactly(twins[i]));
            QCOMPARE(table->nameAt(table->indexOf(twins[i])), twins[i]);
            // The "maxp" table holds the number of glyphs, among other limits, and so tells the
            // two faces apart without their names.
            const QByteArray own =
                QRawFont(readFile(testfonts::catalogueFolder() + '/' + sources[i]), 12).fontTable("maxp");
            QCOMPARE(QRawFont::fromFont(table->face(twins[i])).fontTable("maxp"), own);
        }
        // Neither twin is written like this, so either of them is a right answer.
        QVERIFY(twins.contains(table->nameAt(table->indexOf("TWINFACE"))));

        QCOMPARE(fonts->uninstallFont(ids[0], twins[0]), S_OK);
        QVERIFY(!fonts->isFontInstalled(twins[0]));
        // With the first twin gone, its name has no exact match and finds the other one.
        QCOMPARE(table->nameAt(table->indexOf(twins[0])), twins[1]);
    }

    // The system's fonts are found as local fonts, and a catalogue font that was installed after an earlier
    // search with what the catalogue says of it.
    void localSearchDescribesWhatItFinds()
    {
        const QString systemFont = VFT_GetSystemFontNames().first();
        const std::optional<PlumeFont> local = named(foundLocally(systemFont), systemFont);
        QVERIFY(local);
        // The catalogue does not know a system font, so there is no id.
        QVERIFY(local->id.isEmpty());
        QCOMPARE(local->type, int(PlumeFont::Local));

        const QString name = "Searched Serif";
        const QString id = idOf(service().addFont(name, {{"vip", true}, {"business", false}}));
        const auto fonts = hostFontService();
        ComPtr<IVPlumeFontDownload> task;
        QCOMPARE(fonts->createFontDownload(id, task.put()), S_OK);
        // Installed after the search above, so a list kept from that time would not have it.
        QCOMPARE(fonts->installFont(id, run(task).path), S_OK);
        const auto uninstall = qScopeGuard([&] { fonts->uninstallFont(id, name); });
        // Part of the name, in another case, is enough to find the font.
        const std::optional<PlumeFont> installed = named(foundLocally("searched"), name);
        QVERIFY(installed);
        QCOMPARE(installed->id, id);
        QCOMPARE(installed->type, int(PlumeFont::Vip));
    }

    void installsUnderTheCataloguesNameAndSurvivesARename()
    {
        const QString path = VOlFontPath::getPrivateFontPath() + "Listed Name_{1}.ttf";
        // The file calls itself "Inner Name" inside, while the catalogue lists it as "Listed
        // Name". The font has to be found under the listed one.
        writeFile(path, testfonts::renamed("Inner Name"));
        QCOMPARE(apply({{"applyAction", IVPlumeResApply::InstallFile},
                        {"fontName", "Listed Name"},
                        {"fontFilePath", path}}),
                 0);
        // The add-on moves the file after the install. The font must stay usable, and the table
        // must name a path that exists.
        QVERIFY(QFile::rename(path, VOlFontPath::getOnlineFontPath("Listed Name")));
        QCOMPARE(QRawFont::fromFont(QFont("Listed Name")).familyName().toLower(), "inner name");
        QVERIFY(QFile::exists(VFT_GetPrivateFontFilePath("Listed Name")));
    }

    // As the web engine does for a page that is being drawn.
    void fontsComeAndGoWhileAnotherThreadSearchesThem()
    {
        // Loaded by name while the test runs; decltype takes each signature from the header, so
        // the casts match the functions.
        QLibrary fontconfig("fontconfig", 1);
        const auto parse = reinterpret_cast<decltype(&FcNameParse)>(fontconfig.resolve("FcNameParse"));
        const auto dropSet =
            reinterpret_cast<decltype(&FcFontSetDestroy)>(fontconfig.resolve("FcFontSetDestroy"));
        const auto dropPattern =
            reinterpret_cast<decltype(&FcPatternDestroy)>(fontconfig.resolve("FcPatternDestroy"));
        std::atomic_bool isOver = false;
        std::thread searcher([&] {
            // Parsed once and used for each search; the thread that made the pattern also destroys
            // it.
            FcPattern *pattern = parse(reinterpret_cast<const FcChar8 *>("serif:lang=zh"));
            for (FcResult result; !isOver; std::this_thread::yield())
                dropSet(FcFontSort(nullptr, pattern, FcFalse, nullptr, &result));
            dropPattern(pattern);
        });
        // A failing check returns from the test at once. Destroying a thread that still runs would
        // end the program, so it is stopped and joined on each way out.
        const auto stop = qScopeGuard([&] {
            isOver = true;
            searcher.join();
        });

        standin::FontTable *table = standin::FontTable::instance();
        QStringList names;
        for (int number = 0; number < 30; ++number) {
            names << QString("Passing %1").arg(number);
            QVERIFY(table->install(names.last(),
                                   testfonts::write(TestProfile::current().path("passing"), names.last())));
        }
        for (const QString &name : qAsConst(names)) {
            QVERIFY(table->remove(name));
            // A fresh QFontDatabase after each removal: the family has to be gone from Qt as well,
            // not just from the table.
            QVERIFY(!QFontDatabase().hasFamily(name));
        }
    }

    // The host's font table, and with it the Font dialog, is one list: downloaded fonts stand among the
    // others.
    void fontTableIsOneSortedList()
    {
        standin::FontTable *table = standin::FontTable::instance();
        // Picked to land near the start, the middle and the end of the list, the last one in small
        // letters.
        const QStringList added{"Aaa First Added", "Mmm Middle Added", "zzz last added"};
        for (const QString &name : added)
            QVERIFY(table->install(name, testfonts::write(TestProfile::current().path("sorted"), name)));
        const auto removeAll = qScopeGuard([&] {
            for (const QString &name : added)
                table->remove(name);
        });
        const auto verifyOrder = [&] {
            QStringList sorted = table->families();
            // Compares as the user's language sorts, not by character codes, where capital letters
            // would all come before small ones.
            std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
                return QString::localeAwareCompare(a, b) < 0;
            });
            QCOMPARE(table->families(), sorted);
            QCOMPARE(VFT_GetFamilyCount(), sorted.size());
            for (int index = 0; index < sorted.size(); ++index) {
                const QString &name = sorted[index];
                const bool isPrivate = table->privateFamilies().contains(name);
                QCOMPARE(VFT_GetFamily(index), name);
                // The index is found without regard to case.
                QCOMPARE(VxOnlineFontController::indexOfFont(name.toUpper()), index);
                QCOMPARE(_nuo_VFT_Is_PrivateFont(name), isPrivate);
                QCOMPARE(VFT_CreateLibrary()->family(index)->isPrivate, isPrivate);
                // One question asked in several ways: each function has to agree with the table on
                // which fonts are private.
                QCOMPARE(!VFT_GetSysFamily(name), isPrivate);
            }
        };
        QVERIFY(!VFT_GetSystemFontNames().isEmpty());
        // Picks out this test's own three, as fonts of other tests may be there. Their order shows
        // that the private list is sorted too.
        QCOMPARE(table->privateFamilies().filter(" added", Qt::CaseInsensitive), added);
        verifyOrder();
        // A check that fails inside the lambda returns from the lambda only, so the test has to
        // look and stop by itself.
        if (QTest::currentTestFailed())
            return;
        // Taking one from the middle shifts the indexes of those after it, so the whole list is
        // compared again.
        QVERIFY(table->remove(added[1]));
        QCOMPARE(VxOnlineFontController::indexOfFont(added[1]), -1);
        verifyOrder();
    }

    void refusesToInstall_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("no font") << "Broken" << QByteArray("<html>");
        // The start is that of a real font, but 300 bytes do not hold its tables.
        QTest::newRow("cut font") << "Broken" << testfonts::renamed("Broken").left(300);
        QTest::newRow("name leaves the folder") << "../Escape" << testfonts::renamed("Escape");
    }

    void refusesToInstall()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        const QString path = TestProfile::current().path("candidate.ttf");
        writeFile(path, content);
        QVERIFY(
            apply({{"applyAction", IVPlumeResApply::InstallFile}, {"fontName", name}, {"fontFilePath", path}})
            != 0);
        QCOMPARE(VxOnlineFontController::indexOfFont(name), -1);
        // For "../Escape" this path leads out of the folder, to the place where the file would
        // land if the name were used as it is.
        QVERIFY(!QFile::exists(VOlFontPath::getPrivateFontPath() + name + ".ttf"));
    }

    // The user is told only that an install failed; the log says why.
    void fontServiceRefusalsAreLogged_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("cause");
        // One row has a bad id and a good name, the other a good id and a bad name, so the log has
        // to tell the two causes apart.
        QTest::newRow("no font's id") << "0"
                                      << "Refused Face"
                                      << "its id is no font's";
        QTest::newRow("unsafe name") << "987654321"
                                     << "Refused/Face"
                                     << "its name cannot be a file's name";
    }

    void fontServiceRefusalsAreLogged()
    {
        QFETCH(QString, id);
        QFETCH(QString, family);
        QFETCH(QString, cause);
        const QString path = TestProfile::current().path("refused.ttf");
        // The file itself is a proper font, so the refusal can only come from the id or the name.
        writeFile(path, testfonts::renamed(family));
        QVERIFY(FAILED(hostFontService()->installFont(id, path)));
        QVERIFY(!standin::FontTable::instance()->contains(family));
        // The line has to name the id, the file and the cause.
        QVERIFY(TestProfile::current().log().contains(
            QString("font %1 was not installed from %2: %3").arg(id, path, cause)));
    }

    // A font is loaded before its file is put in place and recorded: one whose file or record cannot be
    // written must not stay loaded, nor leave its file behind; once the way is free it installs.
    void fontThatCannotBePlacedOrRecordedIsNotInstalled_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("file") << VOlFontPath::getOnlineFontPath("Blocked Place");
        QTest::newRow("record") << standin::profile::path("installed-fonts/fonts.ini");
    }

    void fontThatCannotBePlacedOrRecordedIsNotInstalled()
    {
        QFETCH(QString, blocked);
        const QString name = "Blocked Place";
        standin::FontTable *table = standin::FontTable::instance();
        const QString aside = blocked + ".aside";
        const QString font = testfonts::write(TestProfile::current().path("blocked"), name);
        // What is already there, such as the record file of earlier tests, is put aside first;
        // when there is nothing, that is fine too.
        QVERIFY(!QFile::exists(blocked) || QFile::rename(blocked, aside));
        // A folder of that name stands in the way: no file can be written there until it is gone.
        QVERIFY(QDir().mkpath(blocked));
        const auto unblock = [&] {
            QDir(blocked).removeRecursively();
            // Does nothing when no file was put aside.
            QFile::rename(aside, blocked);
        };
        auto cleanUp = qScopeGuard([&] {
            // First the files, then the table: it reads the records again, which have to be back
            // in place by then.
            unblock();
            table->syncPrivateFonts();
        });
        QVERIFY(!table->install(name, font));
        // The failure must show in the table, in Qt and on the disk alike.
        QVERIFY(!table->contains(name));
        QVERIFY(!QFontDatabase().hasFamily(name));
        // Asks for a file, not just for something that exists: in the first row the blocking
        // folder has this very path.
        QVERIFY(!QFileInfo(VOlFontPath::getOnlineFontPath(name)).isFile());
        QVERIFY(TestProfile::current().log().contains(blocked + " cannot be written"));

        // The registry that failed is read afresh.
        cleanUp.dismiss();
        // Only the way is cleared, with no sync of the table, so the install has to recover by
        // itself.
        unblock();
        QVERIFY(table->install(name, font));
        QVERIFY(table->remove(name));
    }

    // Of a collection whose faces share a family, the face that the name stands for is the one that is drawn.
    void drawsTheFaceOfACollectionThatTheNameStandsFor_data()
    {
        QTest::addColumn<QByteArrayList>("faces");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expected");
        // Name 1 is the family and 2 the style; 16 and 17 are the same for a larger family. The
        // last number is the weight.
        const QByteArray regular = testfonts::withNames({{1, "Pair"}, {2, "Regular"}}, 400);
        const QByteArray light = testfonts::withNames({{1, "Pair"}, {2, "Light"}}, 300);
        const QByteArray bold = testfonts::withNames({{1, "Pair"}, {2, "Bold"}}, 700);
        // In its own family this face is "Pair Light", Regular, and it belongs to "Pair" only by
        // its names 16 and 17.
        const QByteArray ownLight =
            testfonts::withNames({{1, "Pair Light"}, {2, "Regular"}, {16, "Pair"}, {17, "Light"}}, 300);
        QTest::newRow("regular first") << QByteArrayList{regular, light} << "Pair" << 0;
        QTest::newRow("regular second") << QByteArrayList{light, regular} << "Pair" << 1;
        // Regular wins over both light and bold, even from the last place.
        QTest::newRow("bold first") << QByteArrayList{bold, light, regular} << "Pair" << 2;
        QTest::newRow("a face's own family") << QByteArrayList{regular, ownLight} << "Pair Light" << 1;
        // "Pair" is the second face's own family and just another name of the first, so the order
        // in the file does not decide.
        QTest::newRow("another face's own family") << QByteArrayList{ownLight, regular} << "Pair" << 1;
        // A face whose own family the name is comes before one nearer regular that has it as another name.
        const QByteArray book =
            testfonts::withNames({{1, "Pair Book"}, {2, "Regular"}, {16, "Pair"}, {17, "Book"}}, 400);
        QTest::newRow("own family before nearer regular") << QByteArrayList{book, bold} << "Pair" << 1;
    }

    void drawsTheFaceOfACollectionThatTheNameStandsFor()
    {
        QFETCH(QByteArrayList, faces);
        QFETCH(QString, name);
        QFETCH(int, expected);
        const QByteArray collection = testfonts::collectionOf(faces);
        // The digest of the face that should be chosen, taken from its file alone. The collection
        // has to give the same one for this name.
        const QByteArray digest = standin::nameTableDigestOf(faces[expected], name);
        QCOMPARE(standin::nameTableDigestOf(collection, name), digest);

        standin::FontTable *table = standin::FontTable::instance();
        const QString path = TestProfile::current().path("collection/pair.ttc");
        writeFile(path, collection);
        QVERIFY(table->install(name, path));
        const auto remove = qScopeGuard([&] { table->remove(name); });
        // The faces differ in their names, so the digest of the "name" table tells which one is
        // drawn.
        QCOMPARE(QCryptographicHash::hash(QRawFont::fromFont(table->face(name)).fontTable("name"),
                                          QCryptographicHash::Md5),
                 digest);
    }

    // As another application, or the next start, finds the fonts: a file that another font has replaced is
    // damaged, and stays missing until it is installed again.
    void takesInOnlyTheFontsThatTheirRecordsName_data()
    {
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("isTaken");
        const QString file = "Recorded Face.ttf";
        const QByteArray regular = testfonts::withNames({{1, "Inner Face"}, {2, "Regular"}});
        const QByteArray bold = testfonts::withNames({{1, "Inner Face"}, {2, "Bold"}}, 700);
        // A full record: the file, the family inside it and the style. The record's key is the
        // name that the font was installed under.
        const QVariant record = QStringList{file, "Inner Face", "Regular"};
        QTest::newRow("recorded face") << record << regular << true;
        // Same family, but the record says Regular and the file is Bold, so it is not the font
        // that was installed.
        QTest::newRow("another face of the family") << record << bold << false;
        QTest::newRow("another family") << record << testfonts::renamed("Other Face") << false;
        // With no style recorded, any face of the family will do.
        QTest::newRow("record without a style") << QVariant(QStringList{file, "Inner Face"}) << bold << true;
        // The older form is only the file's name, so the family inside has to be the name of the
        // record.
        QTest::newRow("older record, own name")
            << QVariant(file) << testfonts::renamed("Recorded Face") << true;
        QTest::newRow("older record, another family")
            << QVariant(file) << testfonts::renamed("Other Face") << false;
    }

    void takesInOnlyTheFontsThatTheirRecordsName()
    {
        QFETCH(QVariant, record);
        QFETCH(QByteArray, file);
        QFETCH(bool, isTaken);
        const QString name = "Recorded Face";
        standin::FontTable *table = standin::FontTable::instance();
        const QString path = VOlFontPath::getPrivateFontPath() + "Recorded Face.ttf";
        writeFile(path, file);
        // Opens the host's own record file beside the host. sync() writes this side's changes and
        // reads the other's, so it stands on each border between the two.
        QSettings registry(standin::profile::path("installed-fonts/fonts.ini"), QSettings::IniFormat);
        registry.setValue(name, record);
        registry.sync();
        // Both the table's entry and the raw file and record go, whatever state a failed check
        // leaves; the last sync makes the table forget them.
        const auto removeAll = qScopeGuard([&] {
            table->remove(name);
            registry.remove(name);
            registry.sync();
            QFile::remove(path);
            table->syncPrivateFonts();
        });

        table->syncPrivateFonts();
        QCOMPARE(table->contains(name), isTaken);
        if (isTaken)
            return;
        // The roads that mend a damaged font install it again, and its record tells its face from the others.
        QVERIFY(table->install(name, testfonts::write(TestProfile::current().path("mended"), name)));
        QCOMPARE(standin::familyNameOfFile(path), name);
        registry.sync();
        // Keeps the record that the install wrote, to put it back beside another font.
        const QVariant mended = registry.value(name);
        registry.remove(name);
        registry.sync();
        table->syncPrivateFonts();
        // Without its record the font is no longer taken in, although its file is still there.
        QVERIFY(!table->contains(name));
        // Same family and same file name, but Bold. The record put back below must refuse it,
        // which shows that an install also records the style.
        writeFile(path, testfonts::withNames({{1, name}, {2, "Bold"}}, 700));
        registry.setValue(name, mended);
        registry.sync();
        table->syncPrivateFonts();
        QVERIFY(!table->contains(name));
    }

    // As an older version left the records of a font that the catalogue renamed.
    void recordOfAnIdIsTheInstalledFonts()
    {
        // Sorts after "Aa New Name", so a lookup that took the first record of the id would give
        // the wrong one.
        const QString installed = "Zz Installed Name";
        standin::FontTable *table = standin::FontTable::instance();
        QVERIFY(table->install(installed, testfonts::write(TestProfile::current().path("twice"), installed)));
        VOlFontFontDataMgr records;
        // The records are saved to disk, so they have to be removed and saved again, or later
        // tests would find them.
        const auto remove = qScopeGuard([&] {
            table->remove(installed);
            records.removeOnlineFontDatas(installed);
            records.removeOnlineFontDatas("Aa New Name");
            records.save();
        });
        const QStringList renamed{"Bb Old Name", "Bb New Name"};
        const auto removeRenamed = qScopeGuard([&] {
            for (const QString &name : renamed)
                records.removeOnlineFontDatas(name);
            records.save();
        });
        const auto add = [&](const QString &name, qint64 id) {
            VOlFontFontData data;
            data.m_fontName = name;
            data.m_fontID = id;
            records.addOnlineFontDatas(name, data);
        };
        // Two records share one id, and only the second name is installed.
        for (const QString &name : {QString("Aa New Name"), installed})
            add(name, 77012);
        // Another pair with one id, neither of them installed.
        for (const QString &name : renamed)
            add(name, 77013);
        // The cast picks the lookup by id; the one further down goes by name.
        QCOMPARE(records.getFontData(qint64(77012)).m_fontName, installed);

        // Of an installed font only its own record stays, and of one that is not installed a single one.
        records.removeDuplicates();
        QCOMPARE(records.getFontData("Aa New Name").m_fontName, QString());
        QCOMPARE(records.getFontID(installed), 77012);
        // Which of the two stays is left open: it has to be exactly one.
        QCOMPARE(int(std::count_if(renamed.begin(), renamed.end(),
                                   [&](const QString &name) { return records.getFontID(name) == 77013; })),
                 1);
    }

    void authorisedDownloadNeedsALogin()
    {
        const QJsonObject font = service().font("Swift");
        // Neither folder exists yet; the download has to make them.
        ResDownloadRequest request = fontRequest({}, TestProfile::current().path("new/folder/granted.ttf"));
        request.resourceArgs.urls.clear();
        // With an id and no address, the service has to grant the download, and for that it wants
        // a login.
        request.resourceArgs.id = idOf(font);

        const Outcome granted = download(request);
        QVERIFY(granted.success);
        QCOMPARE(granted.lastPercent, 100);
        QCOMPARE(granted.success->md5, font["md5"].toString());
        QCOMPARE(granted.success->extra["bold_name"].toString(), font["bold_name"].toString());

        standin::Session::instance()->signOut();
        // An outcome without a failure gives the default one, so a missing refusal shows as a
        // wrong code.
        QCOMPARE(download(request).failure.value_or(Failure()).httpStatusCode, 401);
    }

    void unpacksAFontFromTheSecondAddress()
    {
        const QJsonObject font = service().font("Swift");
        // The first address does not exist, so the request has to move on to the second, which is
        // an archive.
        ResDownloadRequest request =
            fontRequest(service().url("/missing"), TestProfile::current().path("z.ttf"));
        request.resourceArgs.urls << service().url("/files/fonts/" + idOf(font) + ".zip");
        request.resourceArgs.md5 = font["md5"].toString();
        QVERIFY(download(request).success);
        // The size is that of the font from the catalogue, so what was stored is the unpacked file
        // and not the archive.
        QCOMPARE(readFile(request.saveArgs.installFilePath).size(), font["file_size"].toInt());
    }

    void failureLeavesTheOldFile_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("withDigest");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("digestError");
        // The code alone would not tell a wrong digest from a file that is no font, as both are
        // BadFile; the flag does.
        QTest::newRow("wrong digest")
            << QJsonObject{{"wrongDigest", true}} << true << int(Failure::BadFile) << true;
        QTest::newRow("no font") << QJsonObject{{"body", "<html>"}} << false << int(Failure::BadFile)
                                 << false;
        // A transfer that ends early counts as a network error, not as a bad file.
        QTest::newRow("cut short") << QJsonObject{{"cutShort", true}} << false << int(Failure::NetworkError)
                                   << false;
        QTest::newRow("refused") << QJsonObject{{"status", 503}} << true << int(Failure::HttpError) << false;
    }

    void failureLeavesTheOldFile()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, withDigest);
        const QJsonObject font = service().font("Swift");
        const QString path = TestProfile::current().path("kept/old.ttf");
        // The file that must survive. The new one may take its place only after it has passed each
        // check.
        writeFile(path, "old");
        service().addFault("/files/fonts", fault);

        ResDownloadRequest request = fontRequest(font["download_url"].toString(), path);
        // Without a digest the other checks have to catch the fault by themselves.
        request.resourceArgs.md5 = withDigest ? font["md5"].toString() : QString();
        const Failure failure = download(request).failure.value_or(Failure());
        QTEST(failure.errorCode, "code");
        QTEST(failure.bMd5Err, "digestError");
        QCOMPARE(readFile(path), "old");
        // Hidden files are listed too, so a half-written file left beside the old one would show.
        QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"old.ttf"});
        QVERIFY(!failure.description.isEmpty());
        QVERIFY(TestProfile::current().log().contains(path + ": " + failure.description));
    }

    // As when the disk is full: the user sees only that it failed, and the log tells why.
    void downloadThatCannotBeStoredLogsWhy()
    {
        const QString path = TestProfile::current().path("no-room/font.ttf");
        // A folder where the file should go, so that writing it has to fail.
        QVERIFY(QDir().mkpath(path));
        const Failure failure =
            download(fontRequest(service().font("Swift")["download_url"].toString(), path))
                .failure.value_or(Failure());
        QCOMPARE(failure.description, "the file cannot be written");
        QVERIFY(TestProfile::current().log().contains(path + ": the file cannot be written"));
    }

    void stopsATransferThatPassesItsPromise_data()
    {
        QTest::addColumn<bool>("announcesLength");
        // By how many bytes the file is larger than the request says; 0 means that it is just as
        // large.
        QTest::addColumn<int>("overPromise");
        QTest::addColumn<bool>("unzip");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("fails");
        QTest::newRow("announced") << true << 200000 << true << false << true;
        QTest::newRow("unannounced") << false << 200000 << true << false << true;
        QTest::newRow("as promised") << false << 0 << true << false << false;
        // The promise may be the font's while its archive arrives, which weighs a little more.
        QTest::newRow("an archive's promise") << false << 1 << true << false << false;
        // A file that is not unpacked is bound by its size exactly, as a picture or a subset is by its most.
        QTest::newRow("a maximum, announced") << true << 1 << false << false << true;
        QTest::newRow("a maximum, unannounced") << false << 1 << false << false << true;
        QTest::newRow("a maximum, reached") << false << 0 << false << false << false;
        // The request itself promises enough here. The service grants another, smaller font and
        // then sends this one, so the limit has to come from the grant.
        QTest::newRow("granted") << true << 0 << true << true << true;
    }

    // Whatever its digest: the transfer stops before the whole has arrived.
    void stopsATransferThatPassesItsPromise()
    {
        QFETCH(bool, announcesLength);
        QFETCH(int, overPromise);
        QFETCH(bool, unzip);
        QFETCH(bool, granted);
        QFETCH(bool, fails);
        const QByteArray font = testfonts::renamed("Heavy", "Lato-Regular.ttf");
        const OtherServer server(font, announcesLength);
        const QString path = TestProfile::current().path("promised/heavy.ttf");
        ResDownloadRequest request = fontRequest(server.url(), path);
        request.saveArgs.bUnzip = unzip;
        // With overPromise at 1, a file one byte larger than promised arrives. It passes when it
        // is to be unpacked and fails when it is not.
        request.resourceArgs.resSize = font.size() - overPromise;
        if (granted) {
            request.resourceArgs.urls.clear();
            request.resourceArgs.id = idOf(service().font("Swift"));
            // Used up after one answer, so it cannot reach a later download.
            service().addFault("/files/fonts", {{"base64Body", QString(font.toBase64())}, {"times", 1}});
        }

        const Outcome outcome = download(request);
        QCOMPARE(outcome.success.has_value(), !fails);
        // A failure made by default has the code -1, which stands for none here.
        QCOMPARE(outcome.failure.value_or(Failure()).errorCode, fails ? int(Failure::BadFile) : -1);
        QVERIFY(!outcome.failure.value_or(Failure()).bMd5Err);
        // After a failure the folder is empty, with no partial file in it.
        QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden),
                 fails ? QStringList() : QStringList{"heavy.ttf"});
        // The rows share the folder, and a file left here would spoil the next one's list.
        QFile::remove(path);
    }

    // The allowance for an archive's weight is added to the promise without passing the largest number.
    void takesAFileWithinTheLargestPromise()
    {
        const QByteArray font = testfonts::renamed("Heavy", "Lato-Regular.ttf");
        const OtherServer server(font, true);
        const QString path = TestProfile::current().path("promised/heavy.ttf");
        ResDownloadRequest request = fontRequest(server.url(), path);
        request.saveArgs.bUnzip = true;
        // One below the largest number: adding even 2 would overflow, and a bound that had turned
        // negative would refuse any file.
        request.resourceArgs.resSize = std::numeric_limits<qint64>::max() - 1;

        const Outcome outcome = download(request);
        QVERIFY(outcome.success.has_value());
        QCOMPARE(readFile(path), font);
        QFile::remove(path);
    }

    void checksTheDigestOfAFileThatArrivesInPieces_data()
    {
        QTest::addColumn<bool>("rightDigest");
        QTest::newRow("right digest") << true;
        QTest::newRow("wrong digest") << false;
    }

    // More than the reply keeps at a time, so that the file arrives in several pieces.
    void checksTheDigestOfAFileThatArrivesInPieces()
    {
        QFETCH(bool, rightDigest);
        const QByteArray font = testfonts::renamed("Pieces", "gbsn00lp.ttf");
        const OtherServer server(font);
        const QString path = TestProfile::current().path("pieces/font.ttf");
        ResDownloadRequest request = fontRequest(server.url(), path);
        const QString digest =
            QCryptographicHash::hash(rightDigest ? font : font.left(1 << 20), QCryptographicHash::Md5)
                .toHex();
        request.resourceArgs.md5 = digest;

        const Outcome outcome = download(request);
        QCOMPARE(outcome.success.value_or(DownloadSuccessInfo()).md5, rightDigest ? digest : QString());
        // This also tells the digest's failure from any other.
        QCOMPARE(outcome.failure.value_or(Failure()).bMd5Err, !rightDigest);
        // A file that is not there reads as empty, hence 0 for the refused one.
        QCOMPARE(readFile(path).size(), rightDigest ? font.size() : 0);
        QFile::remove(path);
    }

    void silentTransferFailsSoon_data()
    {
        QTest::addColumn<int>("sentBytes");
        // With 0 not even the head arrives; with 4096 the transfer has begun and then stops.
        QTest::newRow("no answer") << 0;
        QTest::newRow("part of the file") << 4096;
    }

    // A connection that brings nothing more, whether the server is stuck or the connection is lost without
    // a word, fails long before the time-out that the add-on gives a font.
    void silentTransferFailsSoon()
    {
        QFETCH(int, sentBytes);
        // Half a second of silence is allowed instead of the usual span, so the test does not have
        // to wait for it.
        standin::remoteconfig::setValue(standin::remoteconfig::kHost, "SilenceMs", 500);
        // The setting holds for the whole process; an empty value takes it back, on a failed check
        // too.
        const auto restore = qScopeGuard(
            [] { standin::remoteconfig::setValue(standin::remoteconfig::kHost, "SilenceMs", {}); });
        OtherServer server(testfonts::renamed("Silent"));
        server.sentBytes = sentBytes;
        const QString path = TestProfile::current().path("silent/font.ttf");
        ResDownloadRequest request = fontRequest(server.url(), path);
        // Two minutes, so it has to be the silence that ends the transfer, not this limit.
        request.commonArgs.timeout = 120000;

        QCOMPARE(download(request).failure.value_or(Failure()).errorCode, int(Failure::NetworkError));
        QCOMPARE(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList());
        // The same server now answers in full, and the same request succeeds: the failure leaves
        // nothing behind that stops a second try.
        server.sentBytes = -1;
        QVERIFY(download(request).success);
        QFile::remove(path);
    }

    void archivesStayInTheirFolder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sub-folder") << "a/b.txt" << true;
        // From zip/target this leads to zip/escape.txt, the very path that the absolute row names,
        // so one check at the end serves both.
        QTest::newRow("parent") << "a/../../escape.txt" << false;
        QTest::newRow("absolute") << TestProfile::current().path("zip/escape.txt") << false;
    }

    void archivesStayInTheirFolder()
    {
        QFETCH(QString, entry);
        QFETCH(bool, accepted);
        const OtherServer server(zipOf({entry}, "content"));
        ResDownloadRequest request = fontRequest(server.url(), TestProfile::current().path("zip/target"));
        // Not a font this time: the archive is unpacked as a folder at the install path.
        request.resourceKey = "wordart";

        QCOMPARE(download(request).failure.value_or(Failure()).bUnzipErr, !accepted);
        if (accepted)
            QCOMPARE(readFile(request.saveArgs.installFilePath + '/' + entry), "content");
        QVERIFY(!QFile::exists(TestProfile::current().path("zip/escape.txt")));
    }

    void archiveThatDoesNotFitChangesNothing()
    {
        const QString folder = TestProfile::current().path("occupied/target");
        QDir().mkpath(folder);
        writeFile(folder + "/a", "old");
        // A file called "c" where the archive needs a folder "c", so its last entry cannot be
        // placed.
        writeFile(folder + "/c", "in the way");
        const OtherServer server(zipOf({"a", "b", "c/d"}, "new"));
        ResDownloadRequest request = fontRequest(server.url(), folder);
        request.resourceKey = "wordart";

        QVERIFY(download(request).failure);
        // By then "a" could have been replaced and "b" added; both have to be as before.
        QCOMPARE(readFile(folder + "/a"), "old");
        QVERIFY(!QFile::exists(folder + "/b"));
        // No folder used for unpacking stays beside the target either.
        QCOMPARE(QDir(folder + "/..").entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"target"});
    }

    void guestDownloadAnswersWhenItsWindowCloses()
    {
        standin::Session::instance()->signOut();
        // A font for members, so a guest is asked to sign in first.
        service().addFont("Members Only", {{"vip", true}});
        auto window = std::make_unique<QWidget>();
        window->show();
        // The sign-in dialog opens over the active window, so there has to be one.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ComPtr<IVPlumeFontDownload> task;
        hostFontService()->createFontDownload(idOf(service().font("Members Only")), task.put());
        // A list and not a single code, so a second answer would show.
        QList<int> codes;
        task->setFinishedCallback([&](const auto &result) { codes << result.code; });
        task->start();
        QTRY_VERIFY(window->findChild<QWidget *>("signInDialog"));

        // The dialog is a child of the window and goes with it, without the user having answered.
        // The task still owes its caller an answer.
        window.reset();
        QTRY_COMPARE(codes, QList<int>{Failure::HttpError});
    }

    void keepsCredentialsAndLocalFilesToItself()
    {
        const QString path = TestProfile::current().path("other.ttf");
        const OtherServer server(testfonts::renamed("Other"));
        QVERIFY(download(fontRequest(server.url(), path)).success);
        // The user is signed in here, so there is a login that could have gone along with the
        // request.
        QVERIFY(!server.received.toLower().contains("cookie"));

        // The file exists and could be read, so it is the kind of address that is refused.
        const Outcome local = download(fontRequest("file://" + path, path + ".copy"));
        QCOMPARE(local.failure.value_or(Failure()).errorCode, int(Failure::BadRequest));
    }

    void cancelledTaskStaysSilent()
    {
        const QString id = idOf(service().font("Swift"));
        ComPtr<IVPlumeFontDownload> cancelled, subset;
        hostFontService()->createFontDownload(id, cancelled.put());
        bool answered = false;
        cancelled->setFinishedCallback([&](const auto &) { answered = true; });
        cancelled->start();
        // Cancelled before any event is handled, so no answer can have come before.
        cancelled->cancel();

        // The text has characters with a meaning in an address. The "b" stands after the "&", so
        // it is in the font only if the text was sent encoded.
        hostFontService()->createSubsetDownload(id, "a&b +", subset.put());
        const QRawFont glyphs(run(subset).path, 12);
        // A font with "z" would be the whole one rather than the subset.
        QVERIFY(glyphs.supportsCharacter(QChar('b')) && !glyphs.supportsCharacter(QChar('z')));
        // Waiting for the subset kept the event loop running, so an answer of the cancelled task
        // had time to come.
        QVERIFY(!answered);
        // An id has to be a number; one that would change the address is refused before any
        // request.
        QCOMPARE(hostFontService()->createFontDownload("../1", subset.put()), E_INVALIDARG);
    }

    // A question with a body reaches the service whole, and is answered, while the GUI thread is still busy,
    // as it is when a list paints right after it has asked for its rows.
    void questionGoesOutWhileTheEventLoopIsBusy()
    {
        const QString route = "/deliver/page/v1/floor";
        // Requests of earlier tests would otherwise count as this one.
        service().clearRequests();
        auto *call = new standin::HttpCall(standin::HttpCall::post(route, {{"limit", 3}}), this);
        QSignalSpy answered(call, &standin::HttpCall::succeeded);
        QElapsedTimer clock;
        clock.start();
        const auto arrived = [&route] {
            const QList<ServiceControl::Request> requests = service().requests(route);
            // The body is compared too, so a question that has only sent its head does not count.
            return !requests.isEmpty() && requests.first().json() == QJsonObject{{"limit", 3}};
        };
        // Busy: no event is handled until the service has the request.
        while (!arrived() && clock.elapsed() < kPatienceMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        QVERIFY(arrived());
        // Only now does the event loop run and deliver the answer; the spy has listened since the
        // call was made.
        QVERIFY(answered.wait());
        QVERIFY(!standin::HttpCall::dataOf(answered.first().first().toByteArray()).isUndefined());
    }

    void answersHaveOneBound_data()
    {
        // 16777216 bytes. Each verb is tried just at the bound, one byte past it, and with a
        // length that is announced but never sent.
        constexpr qint64 bound = 16 << 20;
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<bool>("announcesLength");
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("GET at the bound") << QByteArray("GET") << true << qint64(-1) << bound;
        // Nothing follows the head, so the refusal has to come from the announced length alone.
        QTest::newRow("GET that announces more") << QByteArray("GET") << true << bound + 1 << qint64(0);
        QTest::newRow("GET that brings more") << QByteArray("GET") << false << qint64(-1) << bound + 1;
        QTest::newRow("POST at the bound") << QByteArray("POST") << false << qint64(-1) << bound;
        QTest::newRow("POST that announces more")
            << QByteArray("POST") << true << qint64(64 << 20) << qint64(0);
        QTest::newRow("POST that brings more") << QByteArray("POST") << false << qint64(-1) << bound + 1;
    }

    // An answer kept in memory, whichever road it takes, is refused once it announces or brings more than
    // the bound, without waiting for the rest.
    void answersHaveOneBound()
    {
        QFETCH(QByteArray, verb);
        QFETCH(bool, announcesLength);
        QFETCH(qint64, announced);
        QFETCH(qint64, sent);
        OtherServer server(QByteArray(int(sent), 'x'), announcesLength);
        server.announcedBytes = announced;
        standin::HttpCall::Request request;
        request.url = QUrl(server.url());
        request.verb = verb;
        // Only the POST has a body.
        request.body = verb == "POST" ? QByteArray("{}") : QByteArray();
        const auto [answer, failure] = answerTo(request);

        QVERIFY(answer || failure);
        // An announced length is always too large in these rows, so what fits is what was sent
        // without one, up to the bound itself.
        const bool fits = announced < 0 && sent <= 16 << 20;
        QCOMPARE(answer.value_or(QByteArray()).size(), fits ? sent : 0);
        QCOMPARE(failure.value_or(Failure()).errorCode, fits ? -1 : int(Failure::BadFile));
    }

    // The body leaves with the head, so that it never waits for the server to acknowledge the head: a
    // server's stack may delay that by 40 ms or more on a connection that it keeps.
    void questionLeavesInOnePiece()
    {
        OtherServer server("{}");
        // Three in a row, as a kept connection is where the delay would show, and the first
        // question has none yet.
        for (int question = 0; question < 3; ++question) {
            standin::HttpCall::Request request;
            request.url = QUrl(server.url());
            request.verb = "POST";
            request.body = QByteArray(600, 'b');
            auto *call = new standin::HttpCall(request, this);
            QSignalSpy answered(call, &standin::HttpCall::succeeded);
            QVERIFY(answered.wait());
        }
        // One entry for each question, true if its first piece already held head and body.
        QCOMPARE(server.arrivedAtOnce, QList<bool>({true, true, true}));
    }

    void questionTakesEveryFormOfAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("body");
        // Two chunks, the second with an extension after its size that has to be skipped, make
        // "hello world".
        QTest::newRow("in chunks") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                                 "5\r\nhello\r\n6;name=value\r\n world\r\n0\r\n\r\n")
                                   << false << -1 << QByteArray("hello world");
        // With neither a length nor chunks, the end of the connection is the end of the body.
        QTest::newRow("until closed")
            << QByteArray("HTTP/1.0 200 OK\r\n\r\nhello") << true << -1 << QByteArray("hello");
        // The body of a refusal is kept with the failure, as it may say why.
        QTest::newRow("refused") << QByteArray("HTTP/1.1 503 Busy\r\nContent-Length: 4\r\n\r\nbusy") << false
                                 << int(Failure::HttpError) << QByteArray("busy");
        // Four of nine bytes, then the end. The next row sends the same but stays open, so there
        // the silence has to end it.
        QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf") << true
                                   << int(Failure::NetworkError) << QByteArray();
        QTest::newRow("silent") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf") << false
                                << int(Failure::NetworkError) << QByteArray();
        QTest::newRow("no HTTP") << QByteArray("SMTP ready\r\n\r\n") << false << int(Failure::NetworkError)
                                 << QByteArray();
        // Past 64 bits, a length is past every bound; Qt's own reading takes it as 0.
        for (const char *length : {"99999999999999999999", "9223372036854775808", "18446744073709551615"})
            QTest::addRow("a length of %s", length)
                << "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray(length) + "\r\n\r\n{}" << false
                << int(Failure::BadFile) << QByteArray();
        // A number followed by anything else is no length, and its readable part may not be used.
        QTest::newRow("a length with letters")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2x\r\n\r\n{}") << false
            << int(Failure::NetworkError) << QByteArray();
        // With two lengths nobody can tell where the body ends, so neither is taken.
        QTest::newRow("lengths that differ")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}") << false
            << int(Failure::NetworkError) << QByteArray();
        // The size is hexadecimal: 1000001 is 16777217, one byte past the bound, and refused
        // before its data arrives.
        QTest::newRow("a chunk past the bound")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1000001\r\n{}") << false
            << int(Failure::BadFile) << QByteArray();
        // The size says 2, but three bytes come before the line ends.
        QTest::newRow("a chunk longer than it says")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}}\r\n0\r\n\r\n")
            << false << int(Failure::NetworkError) << QByteArray();
    }

    void questionTakesEveryFormOfAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, closes);
        QFETCH(int, code);
        QFETCH(QByteArray, body);
        standin::remoteconfig::setValue(standin::remoteconfig::kHost, "SilenceMs", 500);
        const auto restore = qScopeGuard(
            [] { standin::remoteconfig::setValue(standin::remoteconfig::kHost, "SilenceMs", {}); });
        // With a raw answer the flag only decides whether the server closes the connection
        // afterwards.
        OtherServer server({}, !closes);
        server.rawAnswer = answer;
        standin::HttpCall::Request request;
        request.url = QUrl(server.url());
        // Another verb than in the tests of the bound, this time with a body.
        request.verb = "PUT";
        request.body = "{}";
        const auto [reply, failure] = answerTo(request);

        QVERIFY(reply || failure);
        QCOMPARE(failure.value_or(Failure()).errorCode, code);
        // The check above has made sure that one of the two is there, so the failure can be read
        // when there is no reply.
        QCOMPARE(reply ? *reply : failure->content, body);
    }

    void questionStopsAnAnswerWithoutEnd_data()
    {
        const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
        QTest::addColumn<QByteArray>("verb");
        QTest::addColumn<bool>("intoAFile");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QByteArray>("body");
        const auto addRows = [&](const QByteArray &verb, bool intoAFile) {
            // Names the row and fills in the first two columns; the caller streams the other four
            // into what it returns.
            const auto row = [&](const char *name) -> QTestData & {
                return QTest::addRow("%s%s, %s", verb.data(), intoAFile ? " into a file" : "", name)
                       << verb << intoAFile;
            };
            // A header line that never ends.
            row("a head line") << QByteArray("HTTP/1.1 200 OK\r\nX-Long: ") << QByteArray(8192, 'a')
                               << "the reply's head is too long" << QByteArray();
            // Here each line is short and complete, 10 bytes long, so only the sum of them can be
            // too much.
            row("headers") << QByteArray("HTTP/1.1 200 OK\r\n") << QByteArray("X-One: 1\r\n").repeated(512)
                           << "the reply's head is too long" << QByteArray();
            // Digits without end: the size is never complete, so there is never a number to
            // compare with a bound.
            row("a chunk's size") << chunked << QByteArray(8192, '1') << "the reply's chunks are broken"
                                  << QByteArray();
            row("a chunk's extension")
                << chunked + "2;" << QByteArray(8192, 'a') << "the reply's chunks are broken" << QByteArray();
            // The two bytes of the chunk are followed by spaces where the line should end.
            row("a chunk's end") << chunked + "2\r\n{}" << QByteArray(8192, ' ')
                                 << "the reply's chunks are broken" << QByteArray();
            // The body is whole at its last chunk, whatever follows.
            row("trailers") << chunked + "2\r\n{}\r\n0\r\n"
                            << QByteArray("X-Trailer: 1\r\n").repeated(512) << QString() << QByteArray("{}");
        };
        // A file as the target is tried with GET only.
        addRows("PUT", false);
        addRows("GET", false);
        addRows("GET", true);
        // Only a successful answer goes into the file; a refusal is kept for its words.
        QTest::newRow("GET into a file, a refusal")
            << QByteArray("GET") << true << QByteArray("HTTP/1.1 500 Broken\r\nConnection: close\r\n\r\n")
            << QByteArray(65536, 'x') << "the reply is larger than 1048576 bytes" << QByteArray();
    }

    // A server that never ends a line is stopped within a few kilobytes, long before the call's time runs
    // out, and so is one whose head or chunk never ends.
    void questionStopsAnAnswerWithoutEnd()
    {
        QFETCH(QByteArray, verb);
        QFETCH(bool, intoAFile);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, block);
        QFETCH(QString, failure);
        QFETCH(QByteArray, body);
        EndlessServer server(start, block);
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        standin::HttpCall::Request request;
        request.url = QUrl(server.url());
        request.verb = verb;
        // Well beyond the time that the tests are patient for, so the call's own limit cannot be
        // what stops the answer.
        request.timeoutMs = 10 * kPatienceMs;
        // Without a sink the reply stays in memory and comes with the signal; with one it goes
        // into the buffer.
        request.sink = intoAFile ? &file : nullptr;
        const auto [reply, failed] = answerTo(request);

        QVERIFY(reply || failed);
        // On success this is empty, which is what the rows with trailers expect.
        QCOMPARE(failed.value_or(Failure()).description, failure);
        QCOMPARE(reply && intoAFile ? file.data() : reply.value_or(QByteArray()), body);
        // What the system's buffers hold, and no more.
        QVERIFY2(server.sent < EndlessServer::kMostBytes / 4, qPrintable(QString::number(server.sent)));
    }

    // What arrives faster than it is written waits in the system rather than in memory, and then comes in
    // its order.
    void fileArrivesWholeWhateverItsPace()
    {
        QByteArray content(24 << 20, Qt::Uninitialized);
        // The top byte of a product that wraps at 32 bits: 0 for the first byte, 158 for the
        // second, 60 for the third. Neighbouring pieces differ, so one that is lost or swapped
        // shows.
        for (int at = 0; at < content.size(); ++at)
            content[at] = char((at * 2654435761u) >> 24);
        const OtherServer server(content);
        SlowFile file;
        file.open(QIODevice::WriteOnly);
        standin::HttpCall::Request request;
        request.url = QUrl(server.url());
        request.sink = &file;
        // Just the size of the file, 24 MiB: more than the bound for answers in memory, which does
        // not hold for a file.
        request.maxBytes = content.size();
        auto *call = new standin::HttpCall(request, this);
        QSignalSpy succeeded(call, &standin::HttpCall::succeeded);
        QSignalSpy progressed(call, &standin::HttpCall::progressed);

        QVERIFY(succeeded.wait(kPatienceMs));
        // The size first, as it tells more than the comparison below when a piece is missing.
        QCOMPARE(file.data().size(), content.size());
        QVERIFY(file.data() == content);
        QCOMPARE(progressed.last().first().toInt(), 100);
    }

    void callAbandonedAsItFailsWarnsOfNothing()
    {
        // The delay leaves time to block the event loop before the refusal arrives.
        service().addFault("/catalogue", {{"status", 500}, {"delayMs", 300}});
        service().clearRequests();
        const QPointer call = new standin::HttpCall(standin::HttpCall::get("/catalogue"), this);
        // From here on the service has the question and its refusal is on the way.
        waitUntil([] { return !service().requests("/catalogue").isEmpty(); });
        // Blocks the event loop until the first refusal has arrived too.
        service().call("GET", "/catalogue");
        service().call("GET", "/catalogue");

        // Static, as a message handler is a plain function and its lambda can capture nothing.
        static QStringList warnings;
        const QtMessageHandler former = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { warnings << text; });
        // The refusal has arrived but was not handled yet, so the call goes in the middle of its
        // failure.
        delete call;
        // Whatever was still queued for the call is delivered now, while warnings are still
        // collected.
        QCoreApplication::processEvents();
        // Put back before the comparison, so that a failure is reported in the usual way.
        qInstallMessageHandler(former);
        QCOMPARE(warnings, QStringList());
    }
};

GLYPHORA_TEST_MAIN(HostDownloadTest, VxApplication)
#include "hostdownloadtest.moc"
