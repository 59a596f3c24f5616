// The font service's transport, run in the test's own process, so that what a reply keeps alive and how the
// server stops can be seen from here.

#include "fontservice/server.h"
#include "fontservice/service.h"
#include "support/loopback.h"
#include "support/patience.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <future>

using namespace fontservice;

namespace {

// The road of pictures to recognise, which is heavy and takes the largest bodies but one.
constexpr char kRecognition[] = "/proxy/cloudfont/pc/v1/ttf_recognize";

// A file from this size on is a large font's, whose subsets, pictures and plain downloads have roads of their
// own.
constexpr qint64 kLargeFileBytes = qint64(4) << 20;

// A service of one font, or of two with a large one, with no routes but the control ones and those that a
// test adds.
struct Served
{
    explicit Served(bool withLargeFont = false)
    {
        testfonts::write(folder.filePath("fonts"), "Only");
        // A font still loads with a hole at its end, which takes no room on the disk.
        if (withLargeFont)
            QFile::resize(testfonts::write(folder.filePath("fonts"), "Large"), kLargeFileBytes);
        service = std::make_unique<Service>(
            Folders{folder.filePath("fonts"), folder.filePath("profile"), folder.filePath("addons")});
        server = std::make_unique<Server>(*service);
        port = server->bind(0);
        started = port > 0 && server->start();
    }

    QTemporaryDir folder;
    std::unique_ptr<Service> service;
    std::unique_ptr<Server> server;
    int port = -1;
    bool started = false;
};

int connectTo(int port)
{
    return connectToLoopback(port);
}

bool sendAll(int connection, const QByteArray &bytes)
{
    return send(connection, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
}

// What comes until the head's end, or until the server closes or says nothing for the time.
QByteArray readHead(int connection, int waitMs = kPatienceMs)
{
    QByteArray head;
    pollfd readable{connection, POLLIN, 0};
    char byte = 0;
    while (!head.endsWith("\r\n\r\n") && poll(&readable, 1, waitMs) == 1
           && recv(connection, &byte, 1, 0) == 1)
        head += byte;
    return head;
}

// Counts what comes until the server closes.
qint64 readToEnd(int connection)
{
    qint64 count = 0;
    pollfd readable{connection, POLLIN, 0};
    char buffer[65536];
    ssize_t size = 0;
    while (poll(&readable, 1, kPatienceMs) == 1 && (size = recv(connection, buffer, sizeof buffer, 0)) > 0)
        count += size;
    return count;
}

// Whether the server closes the connection, whatever it sends before, within the time.
bool endsWithin(int connection, int waitMs)
{
    pollfd readable{connection, POLLIN, 0};
    char buffer[65536];
    while (poll(&readable, 1, waitMs) == 1) {
        if (recv(connection, buffer, sizeof buffer, 0) <= 0)
            return true;
    }
    return false;
}

// Whether the server has closed the connection: waits for that, a second at a time, and each time sends
// the byte, if any.
bool closesWithin(int connection, int seconds, const QByteArray &byteAtATime = {})
{
    pollfd readable{connection, POLLIN, 0};
    for (int second = 0; second < seconds; ++second) {
        if (poll(&readable, 1, 1000) == 1) {
            char buffer[4096];
            if (recv(connection, buffer, sizeof buffer, MSG_DONTWAIT) <= 0)
                return true;
        }
        if (!byteAtATime.isEmpty() && !sendAll(connection, byteAtATime.left(1)))
            return true;
    }
    return false;
}

int statusOf(const QByteArray &head)
{
    return head.startsWith("HTTP/1.1 ") ? head.mid(9, 3).toInt() : 0;
}

QByteArray get(const QByteArray &path)
{
    return "GET " + path + " HTTP/1.1\r\nHost: localhost\r\n\r\n";
}

QByteArray post(const QByteArray &path, const QByteArray &body)
{
    return "POST " + path + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The head and the body of the answer; the request must ask to close the connection.
QByteArray answerOn(int port, const QByteArray &request)
{
    const int connection = connectTo(port);
    QByteArray answer;
    if (sendAll(connection, request)) {
        pollfd readable{connection, POLLIN, 0};
        char buffer[65536];
        ssize_t size = 0;
        while (poll(&readable, 1, kPatienceMs) == 1
               && (size = recv(connection, buffer, sizeof buffer, 0)) > 0)
            answer.append(buffer, int(size));
    }
    close(connection);
    return answer;
}

int statusOn(int port, const QByteArray &request)
{
    const int connection = connectTo(port);
    const int status = sendAll(connection, request) ? statusOf(readHead(connection)) : 0;
    close(connection);
    return status;
}

// The answers that have come on each connection so far, a head each.
struct Heads
{
    explicit Heads(const std::vector<int> &connections) : connections(connections), heads(connections.size())
    {}

    int count(int status)
    {
        char byte = 0;
        for (size_t i = 0; i < connections.size(); ++i) {
            while (!heads[i].endsWith("\r\n\r\n") && recv(connections[i], &byte, 1, MSG_DONTWAIT) == 1)
                heads[i] += byte;
        }
        return int(std::count_if(heads.begin(), heads.end(), [status](const QByteArray &head) {
            return head.endsWith("\r\n\r\n") && statusOf(head) == status;
        }));
    }

    const std::vector<int> &connections;
    std::vector<QByteArray> heads;
};

} // namespace

class ServerTest : public QObject
{
    Q_OBJECT
private slots:
    // The library sends a reply's bytes after the worker has let go of them, so the reply's owner, such as
    // the face cache's file, must live with the response.
    void keepsAReplysOwnerUntilItIsSent()
    {
        Served served;
        QVERIFY(served.started);
        auto owner = std::make_shared<int>(0);
        const std::weak_ptr<int> watched = owner;
        served.service->route("GET", "/owned", Access::Anyone, [&owner](const Request &) {
            Reply reply{QByteArray(8 << 20, 'x'), "application/octet-stream"};
            reply.owner = std::exchange(owner, nullptr);
            return reply;
        });
        const int connection = connectTo(served.port);
        QVERIFY(sendAll(connection, get("/owned")));
        QCOMPARE(statusOf(readHead(connection)), 200);
        QVERIFY(!watched.expired());
        QCOMPARE(readToEnd(connection), qint64(8 << 20));
        QVERIFY(eventually([&] { return watched.expired(); }));
        close(connection);
    }

    // A throttled answer being sent and a delayed one waiting for its time, when the server stops.
    void stopsWithAnswersInFlight()
    {
        Served served;
        QVERIFY(served.started);
        served.service->route("GET", "/big", Access::Anyone, [](const Request &) {
            return Reply{QByteArray(1 << 20, 'x'), "text/plain"};
        });
        QCOMPARE(
            statusOn(served.port, post("/control/faults", R"({"path": "/big", "bytesPerSecond": 10000})")),
            200);
        QCOMPARE(statusOn(served.port, post("/control/faults",
                                            R"({"path": "/big", "contains": "late", "delayMs": 600000})")),
                 200);
        const int throttled = connectTo(served.port);
        QVERIFY(sendAll(throttled, get("/big")));
        QCOMPARE(statusOf(readHead(throttled)), 200);
        const int delayed = connectTo(served.port);
        QVERIFY(sendAll(delayed, get("/big?at=late")));
        // Its answer is made, and waits for its time.
        QVERIFY(eventually([&] {
            return answerOn(served.port, "GET /control/requests HTTP/1.1\r\nConnection: close\r\n\r\n")
                       .count("\"/big\"")
                   == 2;
        }));

        QElapsedTimer clock;
        clock.start();
        served.server.reset();
        QVERIFY2(clock.elapsed() < kPatienceMs, qPrintable(QString("%1 ms").arg(clock.elapsed())));
        // The throttled answer is cut short; the delayed one goes out at once.
        QVERIFY(readToEnd(throttled) < (1 << 20));
        QVERIFY(endsWithin(delayed, kPatienceMs));
        close(throttled);
        close(delayed);
    }

    // Each promises nearly the whole bound of the picture road and sends a byte of it: two fit, whichever
    // they are.
    void boundsWhatBodiesHoldTogether()
    {
        Served served;
        QVERIFY(served.started);
        const qint64 promised = Service::bodyBound(kRecognition) - (1 << 20);
        const QByteArray head =
            QByteArray("POST ") + kRecognition
            + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(promised) + "\r\n\r\nx";
        std::vector<int> begun;
        for (int i = 0; i < 12; ++i) {
            begun.push_back(connectTo(served.port));
            QVERIFY(sendAll(begun.back(), head));
        }
        Heads heads(begun);
        QVERIFY(eventually([&] { return heads.count(503) == 10; }));
        // A body that does not fit beside them is refused too, before it is sent, and taken once they have
        // gone.
        const auto offer = [&served] {
            constexpr int kSize = 3 << 20;
            const int connection = connectTo(served.port);
            sendAll(connection,
                    "POST /deliver/nowhere HTTP/1.1\r\nHost: x\r\nExpect: 100-continue\r\nContent-Length: "
                        + QByteArray::number(kSize) + "\r\n\r\n");
            int status = statusOf(readHead(connection));
            if (status == 100 && sendAll(connection, QByteArray(kSize, 'x')))
                status = statusOf(readHead(connection));
            close(connection);
            return status;
        };
        QCOMPARE(offer(), 503);
        for (const int connection : begun)
            close(connection);
        QVERIFY(eventually([&] { return offer() == 404; }));
    }

    // A picture whose recognition has not finished still holds its share.
    void countsTheBodiesOfRequestsUnderWay()
    {
        // These outlive the server, whose workers use them until it has stopped.
        QSemaphore finish;
        std::atomic<bool> begun{false};
        Served served;
        QVERIFY(served.started);
        served.service->route("POST", kRecognition, Access::Anyone, [&finish, &begun](const Request &) {
            return Reply::deferred([&finish, &begun] {
                begun = true;
                finish.acquire();
                return Reply::ok();
            });
        });
        const auto letGo = qScopeGuard([&finish] { finish.release(); });
        const qint64 size = Service::bodyBound(kRecognition) - (1 << 20);
        const QByteArray head =
            QByteArray("POST ") + kRecognition
            + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: " + QByteArray::number(size) + "\r\n\r\n";
        const int waiting = connectTo(served.port);
        QVERIFY(sendAll(waiting, head + QByteArray(int(size), 'x')));
        QVERIFY(eventually([&] { return begun.load(); }));
        std::vector<int> promised;
        for (int i = 0; i < 2; ++i) {
            promised.push_back(connectTo(served.port));
            QVERIFY(sendAll(promised.back(), head + 'x'));
        }
        // One of them fits beside the body under way, whichever it is.
        Heads heads(promised);
        QVERIFY(eventually([&] { return heads.count(503) == 1; }));
        for (const int connection : promised)
            close(connection);
        close(waiting);
    }

    void endsABodyThatStopsComing()
    {
        Served served;
        QVERIFY(served.started);
        const int connection = connectTo(served.port);
        QVERIFY(
            sendAll(connection, "POST /account/signin HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n{"));
        QVERIFY(closesWithin(connection, 30, " "));
        close(connection);
    }

    void endsAHeadThatTrickles()
    {
        Served served;
        QVERIFY(served.started);
        const int connection = connectTo(served.port);
        QVERIFY(sendAll(connection, "GET /account/list HTTP/1.1\r\n"));
        QVERIFY(closesWithin(connection, 30, "X"));
        close(connection);
    }

    // With few descriptors the limit is low; heads begun and left fill it, and a new client still gets in.
    void makesRoomForANewClientAtTheLimit()
    {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        const rlimit before = files;
        files.rlim_cur = std::min<rlim_t>(files.rlim_max, 400);
        setrlimit(RLIMIT_NOFILE, &files);
        Served served;
        setrlimit(RLIMIT_NOFILE, &before);
        QVERIFY(served.started);
        served.service->route("GET", "/ping", Access::Anyone, [](const Request &) { return Reply::ok(); });
        std::vector<int> slow;
        for (int i = 0; i < 200; ++i) {
            slow.push_back(connectTo(served.port));
            QVERIFY(slow.back() >= 0 && sendAll(slow.back(), "GET /ping HTTP/1.1\r\n"));
        }
        QElapsedTimer clock;
        clock.start();
        const int status = statusOn(served.port, get("/ping"));
        const qint64 waited = clock.elapsed();
        for (const int connection : slow)
            close(connection);
        QCOMPARE(status, 200);
        QVERIFY2(waited < 1000, qPrintable(QString("%1 ms").arg(waited)));
    }

    // A listing that meets a changed file lets others go on while that file is read: a lease on the file
    // holds its reading until the lease is let go.
    void describesOtherFontsWhileAChangedFileIsRead()
    {
        Served served;
        QVERIFY(served.started);
        const QString fonts = served.folder.filePath("fonts");
        testfonts::write(fonts, "Other");
        served.service->catalogue().scan();
        served.service->route("GET", "/described", Access::Anyone, [&served](const Request &request) {
            const Font *font = served.service->catalogue().byName(request.query.value("name"));
            return font ? Reply::ok(served.service->toJson(*font)) : Reply::error(404, "no such font");
        });
        // Changed, and found to be a font still, but not yet read for its digest.
        const QString changed = testfonts::write(fonts, "Only");
        QVERIFY(served.service->catalogue().byName("Only"));

        signal(SIGIO, SIG_IGN);
        const int leased = open(QFile::encodeName(changed).constData(), O_RDWR | O_CLOEXEC);
        QVERIFY(leased >= 0 && fcntl(leased, F_SETLEASE, F_WRLCK) == 0);
        auto letGo = qScopeGuard([leased] {
            fcntl(leased, F_SETLEASE, F_UNLCK);
            close(leased);
        });
        const int reading = connectTo(served.port);
        QVERIFY(sendAll(reading, get("/described?name=Only")));
        // The reading has begun once its opening breaks the lease.
        QVERIFY(eventually([leased] { return fcntl(leased, F_GETLEASE) != F_WRLCK; }));
        QCOMPARE(statusOn(served.port, get("/described?name=Other")), 200);
        pollfd answered{reading, POLLIN, 0};
        QCOMPARE(poll(&answered, 1, 0), 0);

        letGo.dismiss();
        fcntl(leased, F_SETLEASE, F_UNLCK);
        close(leased);
        const QByteArray answer = readHead(reading);
        QCOMPARE(statusOf(answer), 200);
        close(reading);
    }

    void answersLightRequestsBesideHeavyOnes_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("heavy");
        // Answered beside the heavy requests; "%1" stands for the small font's id and "%2" for the large
        // one's.
        QTest::addColumn<QString>("light");
        // Waiting for a worker of the heavy road.
        QTest::addColumn<int>("queued");
        QTest::newRow("recognitions") << "POST" << kRecognition << "/ping" << 32;
        QTest::newRow("zips") << "GET"
                              << "/files/fonts/%1.zip"
                              << "/ping" << 128;
        QTest::newRow("subsets of a large font") << "GET"
                                                 << "/files/subsets/%2.subset"
                                                 << "/files/subsets/%1.subset" << 128;
        QTest::newRow("subsets of a large font for the dialog")
            << "GET"
            << "/proxy/preview-font/subset/pc?fid=%2"
            << "/proxy/preview-font/subset/pc?fid=%1" << 128;
        QTest::newRow("previews of a large font") << "GET"
                                                  << "/files/previews/%2.png"
                                                  << "/files/previews/%1.png" << 128;
        QTest::newRow("plain downloads of a large font") << "GET"
                                                         << "/files/fonts/%2.ttf"
                                                         << "/files/fonts/%1.ttf" << 128;
        QTest::newRow("names of a large font") << "GET"
                                               << "/files/menulist/%2.png"
                                               << "/files/previews/%1.png" << 128;
    }

    // Requests of a heavy road that do not finish hold their share of the workers and its queue; the rest are
    // refused at once, and a light request is answered beside them all.
    void answersLightRequestsBesideHeavyOnes()
    {
        QFETCH(QString, method);
        QFETCH(QString, heavy);
        QFETCH(QString, light);
        QFETCH(int, queued);
        // More than the light road's workers, and more than the heavy road takes.
        const int heavyCount = queued + 100;
        // These outlive the server, whose workers use them until it has stopped.
        QSemaphore finish;
        std::atomic<int> running{0};
        Served served(true);
        QVERIFY(served.started);
        const Catalogue &catalogue = served.service->catalogue();
        QVERIFY(catalogue.byName("Only") && catalogue.byName("Large"));
        const QString ids[] = {QString::number(catalogue.byName("Only")->id),
                               QString::number(catalogue.byName("Large")->id)};
        for (QString *target : {&heavy, &light})
            target->replace("%1", ids[0]).replace("%2", ids[1]);
        const auto pathOf = [](const QString &target) { return target.section('?', 0, 0); };
        const auto targetOf = [](const Request &request) {
            QStringList items;
            for (auto item = request.query.begin(); item != request.query.end(); ++item)
                items << item.key() + '=' + item.value();
            return items.isEmpty() ? request.path : request.path + '?' + items.join('&');
        };
        // The heavy requests wait; the light one, which may take the same route, does not.
        const auto answer = [&, light](const Request &request) {
            return targetOf(request) == light ? Reply::ok() : Reply::deferred([&] {
                ++running;
                finish.acquire();
                return Reply::ok();
            });
        };
        served.service->route(method, QRegularExpression::escape(pathOf(heavy)), Access::Anyone, answer);
        if (pathOf(light) != pathOf(heavy))
            served.service->route("GET", QRegularExpression::escape(pathOf(light)), Access::Anyone, answer);
        // Whatever fails, the workers are let go before the server stops.
        const auto letGo = qScopeGuard([&finish, heavyCount] { finish.release(heavyCount); });
        const QByteArray request = method == "POST" ? post(heavy.toLatin1(), "{}") : get(heavy.toLatin1());
        std::vector<int> connections;
        for (int i = 0; i < heavyCount; ++i) {
            connections.push_back(connectTo(served.port));
            QVERIFY(sendAll(connections.back(), request));
        }
        // Those beyond the workers and the queue are refused, and so every one has been taken.
        Heads heads(connections);
        QVERIFY(eventually(
            [&] { return heads.count(503) > 0 && heads.count(503) + running == heavyCount - queued; }));
        const int refused = heads.count(503);
        const int lightStatus = statusOn(served.port, get(light.toLatin1()));
        finish.release(heavyCount);
        QVERIFY(eventually([&] { return heads.count(200) == heavyCount - refused; }));
        for (const int connection : connections)
            close(connection);
        QCOMPARE(lightStatus, 200);
    }
};

GLYPHORA_TEST_MAIN(ServerTest, QCoreApplication)
#include "servertest.moc"
