#include "fontservice/renamedfont.h"
#include "support/patience.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray fetch(const QJsonValue &address)
{
    return service().call("GET", address.toString().mid(service().url().size())).body;
}

QString md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// What a reader sees of the name in a preview picture.
QImage headingOf(const QJsonObject &font)
{
    return QImage::fromData(fetch(font["cloud_font_data"]["font_big_preview"])).copy(0, 40, 708, 130);
}

bool mapsAnyOf(const QRawFont &font, const QString &text)
{
    const QVector<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [&font](uint character) {
        return !QChar::isSpace(character) && font.supportsCharacter(character);
    });
}

// Empty when the file passes, or when Debian's opentype-sanitizer is not installed.
QString sanitizerComplaint(const QByteArray &font)
{
    const QString sanitizer = QStandardPaths::findExecutable("ots-sanitize");
    QTemporaryFile file;
    if (sanitizer.isEmpty() || !file.open() || file.write(font) != font.size() || !file.flush())
        return {};
    QProcess check;
    check.start(sanitizer, {file.fileName()});
    check.waitForFinished();
    return check.exitCode() == 0 ? QString() : check.readAllStandardError() + check.readAllStandardOutput();
}

} // namespace

class FontServiceTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        const QString addons = TestProfile::current().useOwnAddonsFolder();
        writeFile(addons + "/demo/res/index.html", "<p>page</p>");
        writeFile(addons + "/demo/secret.txt", "secret");
        QFile::link(addons + "/demo/secret.txt", addons + "/demo/res/link.txt");
        service().stop();
        service().start();
    }

private slots:
    void cleanup() { service().clearFaults(); }

    void listsEachFamilyOnceAndSkipsBrokenFiles()
    {
        const QList<QJsonObject> before = service().fonts();
        writeFile(service().fontsFolder() + "/broken.ttf", "not a font");
        service().stop();
        service().start();
        QCOMPARE(service().fonts(), before);

        QStringList names;
        for (const QJsonObject &font : before)
            names << font["name"].toString();
        QCOMPARE(names.removeDuplicates(), 0);
        QCOMPARE(service().font("Lato")["md5"].toString(),
                 md5(readFile(testfonts::catalogueFolder() + "/Lato-Regular.ttf")));
        QCOMPARE(service().font("Lato Black")["bold_name"].toString(), "Lato");
    }

    void servesFilesSubsetsAndPictures()
    {
        const QJsonObject font = service().addFont("得意", {{"id", 7}}, "SmileySans-Oblique.ttf");
        QCOMPARE(font["id"].toInt(), 7);
        QCOMPARE(md5(fetch(font["download_url"])), font["md5"].toString());
        QVERIFY(service().call("GET", "/files/fonts/7.zip").body.startsWith("PK"));

        const QRawFont subset(fetch(font["cloud_font_data"]["font_preview_url"]), 16);
        QVERIFY(subset.supportsCharacter(QChar(u'得')));
        QVERIFY(!subset.supportsCharacter(QChar(u'永')));

        const QImage picture = QImage::fromData(fetch(font["cloud_font_data"]["font_big_preview"]));
        QVERIFY(!picture.isNull());
        QImage blank = picture;
        blank.fill(picture.pixelColor(0, 0));
        QVERIFY(picture != blank);
    }

    void cutsAndDrawsFontsOfOtherScripts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("hasLatin");
        QTest::newRow("Tamil") << "NotoSansTamil-Regular.ttf"
                               << "தமிழ்" << false;
        QTest::newRow("slanted Tamil") << "NotoSerifTamilSlanted-Regular.ttf"
                                       << "தமிழ்" << false;
        QTest::newRow("Tamil signs") << "NotoSansTamilSupplement-Regular.ttf"
                                     << QString::fromUcs4(U"\U00011FC0\U00011FD5") << false;
        QTest::newRow("Arabic") << "NotoSansArabic-Regular.ttf"
                                << "عربي" << false;
        QTest::newRow("Devanagari") << "NotoSansDevanagari-Regular.ttf"
                                    << "हिन्दी" << false;
        QTest::newRow("symbols") << "unrespon.ttf"
                                 << "BRK" << true;
    }

    void cutsAndDrawsFontsOfOtherScripts()
    {
        QFETCH(QString, file);
        QFETCH(QString, letters);
        QFETCH(bool, hasLatin);
        const QString source = testfonts::otherScriptsFolder() + '/' + file;
        QVERIFY2(QFile::exists(source), "./check unpacks fonts-noto-core and fonts-aenigma for this test");
        const QString name = "Other Script";
        const QString path = service().fontsFolder() + "/other.ttf";
        writeFile(path, fontservice::renamedFont(readFile(source), name));
        service().rescan();
        const QJsonObject font = service().font(name);

        // A subset that is sent is a sound font with glyphs for the text.
        const QString subsets = "/files/subsets/" + QString::number(font["id"].toVariant().toLongLong());
        for (const QString &text : {name, letters}) {
            const auto reply =
                service().call("GET", subsets + ".subset?text=" + QUrl::toPercentEncoding(text));
            QCOMPARE(reply.status == 200, text == letters || hasLatin);
            if (reply.status != 200)
                continue;
            QVERIFY2(mapsAnyOf(QRawFont(reply.body, 16), text), qPrintable(text));
            QCOMPARE(sanitizerComplaint(reply.body), QString());
        }

        // A font without Latin letters has its name written in the interface font.
        const QImage heading = headingOf(font);
        writeFile(path, fontservice::renamedFont(readFile("/usr/share/fonts/truetype/liberation/"
                                                          "LiberationSans-Regular.ttf"),
                                                 name));
        service().rescan();
        QCOMPARE(heading == headingOf(service().font(name)), !hasLatin);
        QFile::remove(path);
        service().rescan();
    }

    void doesNotServeAFileThatHasGone()
    {
        const QString path = testfonts::write(service().fontsFolder(), "Fleeting", "Swift.ttf");
        service().rescan();
        const QString file = QUrl(service().font("Fleeting")["download_url"].toString()).path();
        QCOMPARE(service().call("GET", file).status, 200);
        QVERIFY(QFile::remove(path));
        QCOMPARE(service().call("GET", file).status, 404);
    }

    // A page's catalogue comes while a font file is still being read.
    void aSlowFileHoldsUpNoOtherAnswer()
    {
        const QString path = testfonts::write(service().fontsFolder(), "Stalled", "Swift.ttf");
        service().rescan();
        const QString file = QUrl(service().font("Stalled")["download_url"].toString()).path();
        // A pipe that nobody writes to stands for a file on a slow disk.
        QVERIFY(QFile::remove(path));
        QCOMPARE(mkfifo(QFile::encodeName(path), 0600), 0);
        auto stalled = std::async(std::launch::async, [&file] { return service().call("GET", file); });
        // A writer can open the pipe at once only when the service has opened it to read.
        int writer = -1;
        QVERIFY(
            eventually([&] { return (writer = open(QFile::encodeName(path), O_WRONLY | O_NONBLOCK)) >= 0; }));

        auto catalogue =
            std::async(std::launch::async, [] { return service().call("GET", "/catalogue?keyword=Lato"); });
        const bool cameMeanwhile =
            catalogue.wait_for(std::chrono::milliseconds(kPatienceMs)) == std::future_status::ready;
        close(writer);
        QVERIFY(cameMeanwhile);
        QCOMPARE(catalogue.get().status, 200);
        QCOMPARE(stalled.get().status, 200);
        QVERIFY(QFile::remove(path));
        service().rescan();
    }

    void downloadsNeedAValidToken()
    {
        const QString target = "/download/v1/cloudfont?id=19272267674";
        QCOMPARE(service().call("GET", target).status, 401);
        QCOMPARE(service().call("GET", target, {}, "guessed").status, 401);
        QVERIFY(service().signIn("nobody").isEmpty());

        const QString token = service().signIn("1001");
        service().stop();
        service().start();
        QCOMPARE(service().call("GET", target, {}, token).data()["name"].toString(), "Kaushan Script");
        QCOMPARE(service().requests("/download").value(0).user, "1001");
        QVERIFY(!readFile(TestProfile::current().path("service-accounts.json")).contains(token.toLatin1()));

        service().call("POST", "/account/signout", {}, token);
        QCOMPARE(service().call("GET", target, {}, token).status, 401);
    }

    void servesNothingOutsideThePages_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("a page") << "/addons/demo/res/index.html" << 200;
        QTest::newRow("parent folder") << "/addons/demo/res/../secret.txt" << 404;
        QTest::newRow("encoded parent folder") << "/addons/demo/res/%2e%2e%2fsecret.txt" << 404;
        QTest::newRow("link") << "/addons/demo/res/link.txt" << 404;
        QTest::newRow("unknown module") << "/addons/none/res/etc/passwd" << 404;
    }

    void servesNothingOutsideThePages()
    {
        QFETCH(QString, target);
        QTEST(service().call("GET", target).status, "status");
    }

    void actsOutFaults()
    {
        const QJsonObject font = service().font("Swift");
        const int size = font["file_size"].toInt();
        const auto fetchWith = [&font](QJsonObject effects) {
            effects["times"] = 1;
            service().addFault("/files/fonts", effects);
            return fetch(font["download_url"]);
        };
        QVERIFY(fetchWith({{"status", 500}}).contains("error"));
        QCOMPARE(fetchWith({{"cutShort", true}}).size(), size / 2);
        QCOMPARE(fetchWith({{"body", "no font"}}), "no font");
        const QByteArray altered = fetchWith({{"wrongDigest", true}});
        QVERIFY(md5(altered) != font["md5"].toString());
        QVERIFY(QRawFont(altered, 16).isValid());

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(fetchWith({{"delayMs", 100}, {"bytesPerSecond", size * 5}}).size(), size);
        QVERIFY(clock.elapsed() >= 295);
        QCOMPARE(md5(fetch(font["download_url"])), font["md5"].toString());
    }

    void refusesAnEmptyFolderInOneLine()
    {
        const QTemporaryDir empty;
        QProcess program;
        program.start(TestProfile::buildFolder() + "/bin/glyphora-fontservice",
                      {"--fonts", empty.path(), "--profile", empty.path()});
        QVERIFY(program.waitForFinished());
        QVERIFY(program.exitCode() != 0);
        QCOMPARE(program.readAllStandardError(),
                 "glyphora-fontservice: no font files in " + empty.path().toUtf8() + '\n');
    }
};

GLYPHORA_TEST_MAIN(FontServiceTest, QGuiApplication)
#include "fontservicetest.moc"
