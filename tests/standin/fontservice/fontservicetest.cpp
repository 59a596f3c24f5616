/*
 * Checks a running font service from outside, over HTTP on the loopback address; three tests also
 * start its program themselves and judge what it prints. A typical test writes a font into the
 * service's folder, asks for a rescan, looks the family up by name, and fetches the addresses that
 * its entry gives. The helpers above the class build input, such as fonts with patched tables or
 * pictures with a changed head, and measure answers, such as rows with ink or the service's
 * memory. The tests share one service and one folder, so what a test leaves behind is seen by
 * those after it; hence the file removals and rescans at their ends.
 */
#include "fontservice/renamedfont.h"
#include "support/loopback.h"
#include "support/patience.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtEndian>

#include <quazip.h>
#include <quazipfile.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Decides whether keepsItsMemoryWithinTheFolderWhateverItServes() enforces its bound or only
// prints what it measured. GCC defines __SANITIZE_ADDRESS__, while Clang answers through
// __has_feature. These are the flags of this test's own build, so the value is right for the
// service only while both are built alike.
constexpr bool kServiceUsesTheSystemAllocator = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This question has an #if of its own because a preprocessor that does not know __has_feature
// could not parse the call, even behind a defined() in the same condition.
constexpr bool kServiceUsesTheSystemAllocator = false;
#else
constexpr bool kServiceUsesTheSystemAllocator = true;
#endif
#else
constexpr bool kServiceUsesTheSystemAllocator = true;
#endif

// The catalogue gives whole URLs, while call() is given a path and query, so the service's own URL
// is cut off the front. The status is dropped: after a refusal the caller gets the error's body,
// as actsOutFaults() relies on.
QByteArray fetch(const QJsonValue &address)
{
    return service().call("GET", address.toString().mid(service().url().size())).body;
}

// Lower-case hex, the form that the catalogue's "md5" field is compared with.
QString md5(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// What a reader sees of the name in a preview picture.
QImage headingOf(const QJsonObject &font)
{
    // The band covers rows 40 to 169 and so ends above row 185, where inkOfRows() begins to look.
    // Two headings can thus be compared pixel by pixel, whatever samples are drawn below them.
    return QImage::fromData(fetch(font["cloud_font_data"]["font_big_preview"])).copy(0, 40, 708, 130);
}

// One mapped character is enough, so a text that the font covers only in part still counts. Spaces
// are passed over, since mapping one says nothing about the letters. The text is taken as UCS-4 so
// that a character beyond the basic plane, such as U+11FC0, is asked about whole and not as two
// surrogates.
bool mapsAnyOf(const QRawFont &font, const QString &text)
{
    const QVector<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [&font](uint character) {
        return !QChar::isSpace(character) && font.supportsCharacter(character);
    });
}

// A collection of two faces from fonts-wqy-microhei, which the build installs.
constexpr char kCollection[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// The first face also supplies the glyphs that drawsTheSampleOfWhatTheFontCovers() cuts its fonts
// from, so it has to cover all the sample texts there.
const QStringList kCollectedFaces{"WenQuanYi Micro Hei", "WenQuanYi Micro Hei Mono"};

// Where a table of a font file of its own begins.
int tableAt(const QByteArray &font, const char *tag)
{
    // The file's head is 12 bytes with the number of tables at byte 4, and a record of 16 bytes
    // follows for each table: tag, checksum, offset, length. The third record, for example, begins
    // at 12 + 16 * 2 = 44, and its offset is at 52. That offset counts from the start of the file.
    const int count = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < count; ++i) {
        const char *record = font.constData() + 12 + 16 * i;
        if (qstrncmp(record, tag, 4) == 0)
            return int(qFromBigEndian<quint32>(record + 8));
    }
    // Ends the whole test program, so callers use the result without checking it.
    qFatal("The font has no %s table", tag);
}

// Overwrites two bytes in place, so no table moves and the directory's offsets stay right. The
// write goes through data(), which detaches the array first: other copies of the same font keep
// their bytes.
void setWord(QByteArray &font, const char *tag, int offset, quint16 value)
{
    qToBigEndian(value, font.data() + tableAt(font, tag) + offset);
}

// The style as OS/2 and head tell it: weight class, width class, fsSelection and macStyle.
QByteArray withStyle(QByteArray font, const QVector<int> &style)
{
    // Takes exactly four values, in the order of the writes below. For example {700, 5, 0x20,
    // 0x01} is a bold face of normal width, with the bold bit set both in fsSelection and in
    // macStyle. The font comes by value, so the caller's copy keeps its style.
    setWord(font, "OS/2", 4, quint16(style[0]));
    setWord(font, "OS/2", 6, quint16(style[1]));
    setWord(font, "OS/2", 62, quint16(style[2]));
    setWord(font, "head", 44, quint16(style[3]));
    return font;
}

// A renamed font whose PostScript name is given in a language besides English.
QByteArray withNameIn(QByteArray font, quint16 windowsLanguage)
{
    // The name table starts with a head of 6 bytes, its count at byte 2, and then has records of
    // 12 bytes each. In a record the language is at byte 4 and the kind of name at byte 6, where 6
    // stands for the PostScript name.
    const int table = tableAt(font, "name");
    const int count = qFromBigEndian<quint16>(font.constData() + table + 2);
    for (int i = 0; i < count; ++i) {
        // Only the language number of such a record changes. The strings and their offsets stay,
        // so the font keeps its names and only claims another language for one of them.
        char *record = font.data() + table + 6 + 12 * i;
        if (qFromBigEndian<quint16>(record + 6) == 6)
            qToBigEndian(windowsLanguage, record + 4);
    }
    return font;
}

// Reads the first entry and ignores others. Whatever fails gives an empty array, which then
// differs from the file that a caller compares it with. The three objects point at one another in
// the order of their declaration, so they must be destroyed in reverse, as they are here.
QByteArray unpacked(const QByteArray &zipped)
{
    QBuffer buffer;
    buffer.setData(zipped);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
        return {};
    QuaZipFile entry(&zip);
    return entry.open(QIODevice::ReadOnly) ? entry.readAll() : QByteArray();
}

// Which of a preview's three sample rows have ink, such as "110".
QString inkOfRows(const QImage &picture)
{
    // Each pair is the first pixel row of a band and the row after its last. The gaps between them
    // belong to no band. The picture has to reach row 399, because pixel() has no meaningful
    // result outside it.
    const std::pair<int, int> rows[] = {{185, 250}, {255, 318}, {340, 400}};
    // The top left corner stands for the background, so nothing may be drawn there.
    const QRgb paper = picture.pixel(0, 0);
    QString ink;
    for (const auto &[top, bottom] : rows) {
        bool inked = false;
        // Both loops stop at the first pixel that differs from the paper, so one such pixel marks
        // the whole band as inked.
        for (int y = top; y < bottom && !inked; ++y) {
            for (int x = 0; x < picture.width() && !inked; ++x)
                inked = picture.pixel(x, y) != paper;
        }
        ink += inked ? '1' : '0';
    }
    return ink;
}

int inkedRows(const QImage &picture)
{
    return int(inkOfRows(picture).count('1'));
}

// The service's own memory, without the files that it maps, in bytes.
qint64 serviceMemory()
{
    // The process number is read anew on each call, because tests stop and start the service and
    // each start makes another process.
    const QJsonObject published =
        QJsonDocument::fromJson(readFile(TestProfile::current().path("service.json"))).object();
    const QByteArray status = readFile(QString("/proc/%1/status").arg(published["pid"].toInt()));
    const QRegularExpressionMatch anonymous = QRegularExpression(R"(RssAnon:\s*(\d+) kB)").match(status);
    // The kernel counts in units of 1024 bytes. -1 means that the process or the line was not
    // found; a caller must rule it out before testing an upper bound, which -1 would pass.
    return anonymous.hasMatch() ? anonymous.captured(1).toLongLong() * 1024 : -1;
}

// Ids can be larger than an int holds, such as 19272267674, for which QJsonValue::toInt() would
// give 0. Going through a 64-bit integer also keeps the digits, where a double would be printed as
// 1.92723e+10.
QString idOf(const QJsonObject &font)
{
    return QString::number(font["id"].toVariant().toLongLong());
}

// Empty when the file passes, or when Debian's opentype-sanitizer is not installed.
QString sanitizerComplaint(const QByteArray &font)
{
    // The check is another process that opens the font by its name, so the bytes have to be
    // flushed to the file first, and the temporary file has to live until the process has ended.
    const QString sanitizer = QStandardPaths::findExecutable("ots-sanitize");
    QTemporaryFile file;
    if (sanitizer.isEmpty() || !file.open() || file.write(font) != font.size() || !file.flush())
        return {};
    QProcess check;
    check.start(sanitizer, {file.fileName()});
    check.waitForFinished();
    return check.exitCode() == 0 ? QString() : check.readAllStandardError() + check.readAllStandardOutput();
}

// For tests that write the bytes of their requests themselves. The caller owns the descriptor and
// must close it or hand it to exchangeOn(), which does so.
int connectToService()
{
    return connectToLoopback(QUrl(service().url()).port());
}

// Sends the bytes, or as many as the service takes before it closes, and gives what it answers until then.
QByteArray exchangeOn(int connection, const QByteArray &request)
{
    // The service may close while the request is still being sent, as when it refuses a body.
    // MSG_NOSIGNAL turns that into an error of send(); otherwise SIGPIPE would end the test
    // program.
    send(connection, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
    QByteArray answer;
    pollfd readable{connection, POLLIN, 0};
    char buffer[16384];
    // The patience counts from the last bytes received, not from the start. An answer on a
    // connection that stays open is returned only after that much silence, which is why the
    // requests sent here ask for "Connection: close".
    while (poll(&readable, 1, kPatienceMs) == 1) {
        const ssize_t size = recv(connection, buffer, sizeof buffer, 0);
        // 0 is the orderly end of the connection and a negative size an error such as a reset.
        // Either way, what came before is kept and returned.
        if (size <= 0)
            break;
        answer.append(buffer, int(size));
    }
    close(connection);
    return answer;
}

// "HTTP/1.1 " has nine characters, so "HTTP/1.1 413 ..." gives 413. An empty answer or another
// beginning gives 0, which no test expects. Only the first status line counts: an interim 100 sent
// ahead of a refusal would show up as 100.
int statusOf(const QByteArray &answer)
{
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

// The checksum that PNG puts after each chunk, worked out bit by bit without a table. The cast to
// quint8 matters where char is signed, since a byte such as 0x80 would otherwise spread ones over
// the upper 24 bits. The term 0 - (crc & 1) is all ones when the lowest bit is set and zero when
// not, so it applies the polynomial only in the first case.
quint32 crc32Of(const QByteArray &bytes)
{
    quint32 crc = 0xffffffff;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

QByteArray png(const QImage &image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return buffer.data();
}

// A small grey picture whose head declares a size of its own, and maybe 16 bits for each of four channels:
// what it holds is read only after that.
QByteArray pictureDeclaring(quint32 width, quint32 height, bool deep = false)
{
    // Starts from a valid picture of one pixel and rewrites its head only. A PNG has 8 bytes of
    // signature and 4 of chunk length, so the head's type is at byte 12, its width at 16, its
    // height at 20, its bit depth at 24 and its colour type at 25.
    QImage grey(1, 1, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray picture = png(grey);
    constexpr int kHeader = 12;
    constexpr int kHeaderData = 13;
    qToBigEndian(width, picture.data() + kHeader + 4);
    qToBigEndian(height, picture.data() + kHeader + 8);
    if (deep) {
        constexpr char kSixteenBits = 16;
        constexpr char kRgba = 6;
        picture[kHeader + 12] = kSixteenBits;
        picture[kHeader + 13] = kRgba;
    }
    // The checksum covers the 4 bytes of the chunk's type and its 13 bytes of data, and stands
    // right after them at byte 29. With the old one left in place, a decoder would reject the head
    // as damaged and the declared size would not be what is tested.
    qToBigEndian(crc32Of(picture.mid(kHeader, 4 + kHeaderData)), picture.data() + kHeader + 4 + kHeaderData);
    return picture;
}

// An icon whose directory says 256 x 256, holding a picture of its own size.
QByteArray iconHolding(const QByteArray &picture)
{
    // 6 bytes of icon head and one directory entry of 16 bytes make 22, so the picture begins at
    // byte 22, the offset written last. The entry's width and height, at bytes 6 and 7, stay 0,
    // which the format reads as 256. Unlike PNG's numbers, an icon's are little-endian.
    QByteArray icon(22, '\0');
    qToLittleEndian<quint16>(1, icon.data() + 2);
    qToLittleEndian<quint16>(1, icon.data() + 4);
    qToLittleEndian<quint16>(1, icon.data() + 10);
    qToLittleEndian<quint16>(32, icon.data() + 12);
    qToLittleEndian<quint32>(quint32(picture.size()), icon.data() + 14);
    qToLittleEndian<quint32>(22, icon.data() + 18);
    return icon + picture;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, and one with a _data partner
// once for each row. A failed QVERIFY or QCOMPARE returns from the slot at once, so clean-up
// placed after it does not run.
class FontServiceTest : public QObject
{
    Q_OBJECT
public:
    // Sets up what is shared by all tests. The own addons folder is chosen before service() is
    // first used here. secret.txt lies beside res, and a link inside res leads to it:
    // servesNothingOutsideThePages() tries to reach it both ways.
    static void initMain()
    {
        const QString addons = TestProfile::current().useOwnAddonsFolder();
        writeFile(addons + "/demo/res/index.html", "<p>page</p>");
        writeFile(addons + "/demo/secret.txt", "secret");
        QFile::link(addons + "/demo/secret.txt", addons + "/demo/res/link.txt");
        QFile::link(kCollection, service().fontsFolder() + "/wqy-microhei.ttc");
        // The restart lets the service read the linked collection and the addons folder at its
        // start, whether or not it was running before.
        service().stop();
        service().start();
    }

private slots:
    // Qt Test calls this after each test and each data row, also after a failed one, so a fault
    // that was not used up cannot hit the next request.
    void cleanup() { service().clearFaults(); }

    // The whole list, its order included, has to be the same after a restart with a file that is
    // no font in the folder. The file is left there, so the later tests run beside it too.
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
        // removeDuplicates() returns how many names it took out, so 0 means that no family is
        // listed twice.
        QCOMPARE(names.removeDuplicates(), 0);
        QCOMPARE(service().font("Lato")["md5"].toString(),
                 md5(readFile(testfonts::catalogueFolder() + "/Lato-Regular.ttf")));
        QCOMPARE(service().font("Lato Black")["bold_name"].toString(), "Lato");
    }

    // The entry is given id 7 and has to keep it, as the fixed path of the zip below relies on.
    // "PK" are the first two bytes of a zip archive.
    void servesFilesSubsetsAndPictures()
    {
        const QJsonObject font = service().addFont("得意", {{"id", 7}}, "SmileySans-Oblique.ttf");
        QCOMPARE(font["id"].toInt(), 7);
        QCOMPARE(md5(fetch(font["download_url"])), font["md5"].toString());
        QVERIFY(service().call("GET", "/files/fonts/7.zip").body.startsWith("PK"));

        // The preview subset is cut to the family's own name, so it has 得 but not 永. The second
        // check shows that the whole font was not sent in its place.
        const QRawFont subset(fetch(font["cloud_font_data"]["font_preview_url"]), 16);
        QVERIFY(subset.supportsCharacter(QChar(u'得')));
        QVERIFY(!subset.supportsCharacter(QChar(u'永')));

        const QImage picture = QImage::fromData(fetch(font["cloud_font_data"]["font_big_preview"]));
        QVERIFY(!picture.isNull());
        // A copy filled with the colour of the corner is what the picture would be with nothing
        // drawn on it, so any difference from it is ink.
        QImage blank = picture;
        blank.fill(picture.pixelColor(0, 0));
        QVERIFY(picture != blank);
    }

    // Each face is a font file of its own, on every road.
    void servesEveryFaceOfACollection()
    {
        // Collects one digest for each face. They must differ at the end, or one face would have
        // been served under both names.
        QStringList digests;
        for (const QString &name : kCollectedFaces) {
            const QJsonObject font = service().font(name);
            QVERIFY2(!font.isEmpty(), qPrintable(name));
            const QByteArray file = fetch(font["download_url"]);
            QCOMPARE(md5(file), font["md5"].toString());
            QCOMPARE(file.size(), font["file_size"].toInt());
            QCOMPARE(QRawFont(file, 16).familyName(), name);
            QCOMPARE(sanitizerComplaint(file), QString());
            // The archive has to hold the very bytes that the plain download gives.
            QCOMPARE(unpacked(service().call("GET", "/files/fonts/" + idOf(font) + ".zip").body), file);
            digests << md5(file);

            const QRawFont subset(fetch(font["cloud_font_data"]["font_preview_url"]), 16);
            QCOMPARE(subset.familyName(), name);
            // Both family names contain a W, so a subset cut to either name must have it. The next
            // request asks for %E6%96%87, which is 文 in UTF-8, a character in neither name.
            QVERIFY(subset.supportsCharacter(QChar('W')));
            const auto dialogSubset =
                service().call("GET", "/proxy/preview-font/subset/pc?fid=" + idOf(font) + "&word=%E6%96%87");
            QVERIFY(QRawFont(dialogSubset.body, 16).supportsCharacter(QChar(u'文')));

            const QImage picture = QImage::fromData(fetch(font["cloud_font_data"]["font_big_preview"]));
            QCOMPARE(inkedRows(picture), 3);
        }
        QCOMPARE(digests.removeDuplicates(), 0);
    }

    // The collection is the only font in the folder, so the program can start only if it looks for
    // fonts inside collections. The profile folder does not exist yet when the program is started.
    void startsOnAFolderOfCollections()
    {
        const QTemporaryDir folder;
        QVERIFY(QFile::link(kCollection, folder.filePath("wqy-microhei.ttc")));
        QProcess program;
        program.start(TestProfile::buildFolder() + "/bin/glyphora-fontservice",
                      {"--fonts", folder.path(), "--profile", folder.filePath("profile")});
        QVERIFY(program.waitForReadyRead(kPatienceMs));
        const QByteArray address = program.readLine();
        // The program would run on by itself, so it is ended before its first line is checked; a
        // failed check then leaves no process behind.
        program.kill();
        program.waitForFinished();
        QVERIFY2(address.startsWith("http://127.0.0.1:"), address.constData());
    }

    // Each pair is written in both orders of paths, so that neither the first nor the last file read wins.
    void servesTheFaceNearestToRegular_data()
    {
        // The four numbers are those of withStyle(): weight class, width class, fsSelection and
        // macStyle. In fsSelection 0x01 is italic, 0x20 bold, 0x40 regular and 0x200 oblique; in
        // macStyle 0x01 is bold, 0x02 italic and 0x20 condensed. "italic in head only" sets
        // nothing but macStyle, so a service that reads OS/2 alone could not tell its two faces
        // apart.
        QTest::addColumn<QVector<int>>("farther");
        QTest::addColumn<QVector<int>>("nearer");
        QTest::newRow("italic") << QVector<int>{400, 5, 0x01, 0x02} << QVector<int>{400, 5, 0x40, 0};
        QTest::newRow("oblique") << QVector<int>{400, 5, 0x200, 0} << QVector<int>{400, 5, 0, 0};
        QTest::newRow("italic in head only") << QVector<int>{400, 5, 0, 0x02} << QVector<int>{400, 5, 0, 0};
        QTest::newRow("bold") << QVector<int>{700, 5, 0x20, 0x01} << QVector<int>{400, 5, 0x40, 0};
        QTest::newRow("medium") << QVector<int>{500, 5, 0, 0} << QVector<int>{400, 5, 0x40, 0};
        QTest::newRow("condensed") << QVector<int>{400, 3, 0, 0x20} << QVector<int>{400, 5, 0x40, 0};
        QTest::newRow("oblique of a condensed family")
            << QVector<int>{400, 4, 0x01, 0x22} << QVector<int>{400, 4, 0x40, 0x20};
        // Slant has to count before weight. The oblique face is 100 away from 400 and the upright
        // one 300, yet the upright one must be served.
        QTest::newRow("bold upright before light oblique")
            << QVector<int>{300, 5, 0x01, 0x02} << QVector<int>{700, 5, 0x20, 0x01};
    }

    void servesTheFaceNearestToRegular()
    {
        QFETCH(QVector<int>, farther);
        QFETCH(QVector<int>, nearer);
        const QString name = "Styled Family";
        const QString folder = service().fontsFolder();
        // Both files carry the same family name and differ only in the four style fields, so the
        // digest in the catalogue tells which of them was chosen.
        const QByteArray other = withStyle(testfonts::renamed(name), farther);
        const QByteArray regular = withStyle(testfonts::renamed(name), nearer);
        for (const bool nearerFirst : {false, true}) {
            writeFile(folder + "/styled-a.ttf", nearerFirst ? regular : other);
            writeFile(folder + "/styled-b.ttf", nearerFirst ? other : regular);
            service().rescan();
            QVERIFY2(service().font(name)["md5"].toString() == md5(regular),
                     nearerFirst ? "nearer first" : "nearer last");
        }
        QVERIFY(QFile::remove(folder + "/styled-a.ttf") && QFile::remove(folder + "/styled-b.ttf"));
        service().rescan();
    }

    // Fonts cut from a collection that writes them all, so that they differ only in what they cover.
    void drawsTheSampleOfWhatTheFontCovers_data()
    {
        // The texts share characters, such as 永 in the simplified and the traditional one, so one
        // mapped character cannot tell the scripts apart. The simplified text has 岁 and 气 where
        // the traditional one has 歲 and 氣.
        const QString latin = "The quick brown fox ABCDEFG abcdefg 0123456789";
        const QString simplified = "永和九年 岁在癸丑天朗气清，惠风和畅";
        const QString korean = "키스의 고유조건은입술끼리 만나야 하고";
        const QString japanese = "色は匂へど 散りぬるを我が世誰ぞ 常ならむ";
        const QString traditional = "永和九年 歲在癸丑天朗氣清，惠風和暢";
        // "covered" is cut into the font, and "heading" is the line expected at the top of its
        // picture. A "nameLanguage" of 0 leaves the names as renamedFont() wrote them; another
        // value is a Windows language number, such as 0x412 for Korean.
        QTest::addColumn<QString>("covered");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("nameLanguage");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("inkedRows");
        QTest::newRow("kana without simplified forms")
            << japanese + "永字" + latin << "Sampled" << 0 << "色は匂へど 散りぬるを"
            << "111";
        QTest::newRow("hangul with kana and hanja")
            << korean + japanese + traditional + latin << "Sampled" << 0 << "키스의 고유조건은"
            << "111";
        QTest::newRow("traditional forms with kana")
            << traditional + "あいうえお" + latin << "Sampled" << 0 << "永和九年 歲在癸丑"
            << "111";
        QTest::newRow("simplified forms with kana")
            << simplified + japanese + latin << "Sampled" << 0 << "永和九年 岁在癸丑"
            << "111";
        QTest::newRow("all, named in Korean") << simplified + korean + japanese + traditional + latin
                                              << "Sampled" << 0x412 << "키스의 고유조건은"
                                              << "111";
        // The glyphs alone allow either Chinese sample here, so the last word of the name has to
        // decide. The row with "Sampled TWIN" covers the same text and expects the simplified
        // heading, since TW there is only part of a word.
        QTest::newRow("both Chinese forms, a Taiwanese name")
            << simplified + traditional + latin << "Sampled TW" << 0 << "永和九年 歲在癸丑"
            << "111";
        QTest::newRow("both Chinese forms, a Hong Kong name")
            << simplified + traditional + latin << "Sampled UMing HK" << 0 << "永和九年 歲在癸丑"
            << "111";
        QTest::newRow("simplified forms with kana, a Japanese name")
            << simplified + japanese + latin << "Sampled JP" << 0 << "色は匂へど 散りぬるを"
            << "111";
        QTest::newRow("a region word only as a word")
            << simplified + traditional + latin << "Sampled TWIN" << 0 << "永和九年 岁在癸丑"
            << "111";
        // A line that the font cannot write is left out, and those below move up.
        QTest::newRow("no Latin") << simplified << "Sampled" << 0 << "永和九年 岁在癸丑"
                                  << "100";
        QTest::newRow("no digits") << simplified + "The quick brown fox"
                                   << "Sampled" << 0 << "永和九年 岁在癸丑"
                                   << "110";
        // This row and the one before it each lack a different Latin line, and both expect "110":
        // the line that is left takes the second place, with no gap as "101" would show.
        QTest::newRow("no pangram") << simplified + "ABCDEFG abcdefg 0123456789"
                                    << "Sampled" << 0 << "永和九年 岁在癸丑"
                                    << "110";
    }

    void drawsTheSampleOfWhatTheFontCovers()
    {
        QFETCH(QString, covered);
        QFETCH(QString, name);
        QFETCH(int, nameLanguage);
        QFETCH(QString, heading);
        // The path of the collection's first face is used to cut both fonts, so the glyphs of the
        // two headings compared below have the same outlines.
        const QString subsets = "/files/subsets/" + idOf(service().font(kCollectedFaces[0]));
        QByteArrayList cuts;
        // Fills cuts in this order: cuts[0] covers the row's text and cuts[1] only the expected
        // heading.
        for (const QString &text : {covered, heading}) {
            const auto reply =
                service().call("GET", subsets + ".subset?text=" + QUrl::toPercentEncoding(text));
            QCOMPARE(reply.status, 200);
            cuts << reply.body;
        }
        QByteArray font = fontservice::renamedFont(cuts[0], name);
        if (nameLanguage)
            font = withNameIn(font, quint16(nameLanguage));
        const QString folder = service().fontsFolder();
        writeFile(folder + "/sampled.ttf", font);
        // A font that covers only the heading has its name, the heading, in the same place.
        writeFile(folder + "/heading.ttf", fontservice::renamedFont(cuts[1], heading));
        service().rescan();

        const QJsonObject sampled = service().font(name);
        // QTEST compares with the row's column of that name.
        QTEST(inkOfRows(QImage::fromData(fetch(sampled["cloud_font_data"]["font_big_preview"]))),
              "inkedRows");
        // An exact comparison of pixels: the sampled font has to draw the same words in the same
        // place as the font that is named after them.
        QVERIFY(headingOf(sampled) == headingOf(service().font(heading)));
        QVERIFY(QFile::remove(folder + "/sampled.ttf") && QFile::remove(folder + "/heading.ttf"));
        service().rescan();
    }

    // "letters" is a text that the font can write at least in part, and "hasLatin" says whether it
    // can also write the family name "Other Script".
    void cutsAndDrawsFontsOfOtherScripts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<bool>("hasLatin");
        QTest::newRow("Tamil") << "NotoSansTamil-Regular.ttf"
                               << "தமிழ்" << false;
        QTest::newRow("slanted Tamil") << "NotoSerifTamilSlanted-Regular.ttf"
                                       << "தமிழ்" << false;
        // These characters lie beyond the basic plane, so they are given as UCS-4 and become
        // surrogate pairs in the QString.
        QTest::newRow("Tamil signs") << "NotoSansTamilSupplement-Regular.ttf"
                                     << QString::fromUcs4(U"\U00011FC0\U00011FD5") << false;
        QTest::newRow("Arabic") << "NotoSansArabic-Regular.ttf"
                                << "عربي" << false;
        QTest::newRow("Devanagari") << "NotoSansDevanagari-Regular.ttf"
                                    << "हिन्दी" << false;
        QTest::newRow("symbols") << "unrespon.ttf"
                                 << "BRK" << true;
        // Webdings maps its characters in a (3,0) subtable only, and has no letters.
        QTest::newRow("symbols of a symbol map") << "webdings.ttf"
                                                 << "Glyphora 0123" << false;
        // The digits are mapped and the Cyrillic letters are not. A text of which only a part can
        // be written must still get a subset.
        QTest::newRow("symbols of a symbol map, and letters that it lacks") << "webdings.ttf"
                                                                            << "0123 Привет" << false;
    }

    void cutsAndDrawsFontsOfOtherScripts()
    {
        QFETCH(QString, file);
        QFETCH(QString, letters);
        QFETCH(bool, hasLatin);
        const QString source = testfonts::otherScriptsFolder() + '/' + file;
        QVERIFY2(QFile::exists(source),
                 "./check unpacks fonts-noto-core, fonts-aenigma and fonts-wine for this test");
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
            // The script's own letters must get a subset in every row, and the Latin name only
            // where the font has Latin. For the Tamil rows "Other Script" is thus refused and
            // "தமிழ்" is sent.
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

    // A symbol font whose map names a glyph past those it has: the subset maps only the glyphs that it keeps.
    void subsetOfASymbolMapPointsOnlyAtItsGlyphs()
    {
        const QString source = testfonts::otherScriptsFolder() + "/webdings.ttf";
        QVERIFY2(QFile::exists(source), "./check unpacks fonts-wine for this test");
        const QString name = "Short Symbols";
        QByteArray font = fontservice::renamedFont(readFile(source), name);
        // The number of glyphs in maxp is set to the index of the glyph for "3". A font with n
        // glyphs has the indexes 0 to n - 1, so that glyph now lies one past the end while the map
        // still names it. The check below makes sure that the glyph for "0" has a lower index and
        // stays within the font.
        const quint32 lastGlyph = QRawFont(font, 16).glyphIndexesForString("3").value(0);
        QVERIFY(lastGlyph > QRawFont(font, 16).glyphIndexesForString("0").value(0));
        setWord(font, "maxp", 4, quint16(lastGlyph));
        const QString path = service().fontsFolder() + "/short.ttf";
        writeFile(path, font);
        service().rescan();
        // Runs however the test is left, also when a check below returns early, so the shortened
        // font does not stay in the folder.
        const auto remove = qScopeGuard([&] {
            QFile::remove(path);
            service().rescan();
        });

        const QString id = QString::number(service().font(name)["id"].toVariant().toLongLong());
        const auto reply = service().call("GET", "/files/subsets/" + id + ".subset?text=0123");
        QCOMPARE(reply.status, 200);
        // Only the digits before "3" are asked about, since its glyph is gone. The sanitizer below
        // would report a map that names a glyph which the subset does not have.
        QVERIFY(mapsAnyOf(QRawFont(reply.body, 16), "012"));
        QCOMPARE(sanitizerComplaint(reply.body), QString());
    }

    // Wine's fonts keep their glyphs as bitmaps, with empty outlines.
    void namesAFontOfBitmapsInTheInterfaceFont_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file :
             {"system.ttf", "courier.ttf", "fixedsys.ttf", "ms_sans_serif.ttf", "small_fonts.ttf"})
            QTest::newRow(file) << file;
    }

    void namesAFontOfBitmapsInTheInterfaceFont()
    {
        QFETCH(QString, file);
        const QString source = testfonts::otherScriptsFolder() + '/' + file;
        QVERIFY2(QFile::exists(source), "./check unpacks fonts-wine for this test");
        const QString name = "Bitmap Face";
        const QString path = service().fontsFolder() + "/bitmaps.ttf";
        writeFile(path, fontservice::renamedFont(readFile(source), name));
        service().rescan();
        const QJsonObject font = service().font(name);
        // An empty address stands for "no preview subset": the font's outlines are empty, so a
        // subset would map the name's letters and show nothing.
        QCOMPARE(font["cloud_font_data"]["font_preview_url"].toString(), QString());
        // Nor is a subset for a piece of the name, as a search asks for, which would draw nothing.
        const QString subsets = QString("/files/subsets/%1.subset").arg(font["id"].toInt());
        QCOMPARE(service().call("GET", subsets + "?text=Bitmap").status, 500);

        // Compared with the heading of Liberation Sans under the same name, as in
        // cutsAndDrawsFontsOfOtherScripts(). This heading has to be fetched before the file is
        // replaced.
        const QImage heading = headingOf(font);
        writeFile(path,
                  fontservice::renamedFont(
                      readFile("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"), name));
        service().rescan();
        QVERIFY(heading == headingOf(service().font(name)));
        QFile::remove(path);
        service().rescan();
    }

    // The path is remembered from the time when the file was there, and no rescan follows the
    // removal. The 404 thus shows that the service notices by itself that the file has gone.
    void doesNotServeAFileThatHasGone()
    {
        const QString path = testfonts::write(service().fontsFolder(), "Fleeting", "Swift.ttf");
        service().rescan();
        const QString file = QUrl(service().font("Fleeting")["download_url"].toString()).path();
        QCOMPARE(service().call("GET", file).status, 200);
        QVERIFY(QFile::remove(path));
        QCOMPARE(service().call("GET", file).status, 404);
    }

    // A file gone, emptied or cut short leaves every list at once, and comes back with a rescan that finds a
    // font there again.
    void listsOnlyWhatItCanServe_data()
    {
        // A keptBytes of -1 deletes the file; other values are the length that it is cut to. 12
        // bytes are a font's head without any of its table records. 20 bytes are the whole head of
        // a collection of two faces, 12 + 2 * 4, whose offsets then point past the end of the
        // file.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("keptBytes");
        QTest::newRow("deleted") << "gone.ttf" << -1;
        QTest::newRow("emptied") << "gone.ttf" << 0;
        QTest::newRow("collection cut to 20 bytes") << "gone.ttc" << 20;
        QTest::newRow("font cut to its head") << "gone.ttf" << 12;
    }

    void listsOnlyWhatItCanServe()
    {
        QFETCH(QString, file);
        QFETCH(int, keptBytes);
        const QString name = "Gone Soon";
        const QString path = service().fontsFolder() + '/' + file;
        const QByteArray font =
            file.endsWith(".ttc")
                ? testfonts::collectionOf({testfonts::renamed(name), testfonts::renamed("Other")})
                : testfonts::renamed(name);
        writeFile(path, font);
        service().rescan();
        // Noted while the family is still listed, since its entry is empty after the file is
        // damaged and the paths below need the id.
        const QString id = idOf(service().font(name));
        const QString download = "/files/fonts/" + id + ".ttf";
        QCOMPARE(service().call("GET", download).status, 200);

        if (keptBytes < 0)
            QVERIFY(QFile::remove(path));
        else
            QVERIFY(QFile::resize(path, keptBytes));
        // No rescan comes between the damage and these checks, so each list and each path has to
        // find out for itself that the file no longer serves.
        QVERIFY(service().font(name).isEmpty());
        const QJsonValue items = service().call("GET", "/catalogue?keyword=Gone").data()["items"];
        QCOMPARE(items.toArray().size(), 0);
        QCOMPARE(service().call("GET", "/deliver/preview/v1/infos?ids=" + id).data().toArray().size(), 0);
        for (const QString &target :
             {download, "/files/fonts/" + id + ".zip", "/files/previews/" + id + ".png"})
            QCOMPARE(service().call("GET", target).status, 404);

        // The download path from before is asked for again, so the family must come back under the
        // id that it had.
        writeFile(path, font);
        service().rescan();
        QCOMPARE(service().call("GET", download).status, 200);
        QVERIFY(QFile::remove(path));
        service().rescan();
    }

    // Another face copied over a served file, as a user may while the service runs.
    void describesAChangedFileAsItIsServed()
    {
        const QString path = testfonts::write(service().fontsFolder(), "Rewritten", "Swift.ttf");
        service().rescan();
        const QString file = QUrl(service().font("Rewritten")["download_url"].toString()).path();
        QCOMPARE(md5(service().call("GET", file).body), service().font("Rewritten")["md5"].toString());

        // The new content is another face with the same family name, and no rescan is asked for.
        // The bytes served, and the digest and size in the catalogue, must all follow the file as
        // it is now.
        writeFile(path, testfonts::renamed("Rewritten", "Lato-Medium.ttf"));
        const QByteArray served = service().call("GET", file).body;
        QCOMPARE(served, readFile(path));
        QCOMPARE(service().font("Rewritten")["md5"].toString(), md5(served));
        QCOMPARE(service().font("Rewritten")["file_size"].toInt(), served.size());

        // A rescan asked for with a bare POST, which has no body and so no length.
        const QByteArray bare =
            "POST /control/rescan HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
        // The request is written by hand so that it has no Content-Length. Its own "Connection:
        // close" lets exchangeOn() return as soon as the answer is complete.
        QCOMPARE(statusOf(exchangeOn(connectToService(), bare)), 200);
        QCOMPARE(service().font("Rewritten")["md5"].toString(), md5(served));
        QVERIFY(QFile::remove(path));
        service().rescan();
    }

    // A page's catalogue comes while a font file is still being read.
    void aSlowFileHoldsUpNoOtherAnswer()
    {
        const QString path = testfonts::write(service().fontsFolder(), "Stalled", "Swift.ttf");
        // Read before the pipe takes the file's place; these are the bytes that are written into
        // the pipe later.
        const QByteArray font = readFile(path);
        service().rescan();
        const QString file = QUrl(service().font("Stalled")["download_url"].toString()).path();
        // A pipe that nobody writes to yet stands for a file on a slow disk.
        QVERIFY(QFile::remove(path));
        QCOMPARE(mkfifo(QFile::encodeName(path), 0600), 0);
        // Asked for on another thread, because the answer cannot come until this thread has
        // written the font into the pipe.
        auto stalled = std::async(std::launch::async, [&file] { return service().call("GET", file); });
        // A writer can open the pipe at once only when the service has opened it to read.
        int writer = -1;
        QVERIFY(
            eventually([&] { return (writer = open(QFile::encodeName(path), O_WRONLY | O_NONBLOCK)) >= 0; }));

        auto catalogue =
            std::async(std::launch::async, [] { return service().call("GET", "/catalogue?keyword=Lato"); });
        // The outcome is kept and checked only after the pipe has been fed. Returning here would
        // leave the download waiting, and the destructor of a future from std::async blocks until
        // its thread has ended.
        const bool cameMeanwhile =
            catalogue.wait_for(std::chrono::milliseconds(kPatienceMs)) == std::future_status::ready;
        // Clears O_NONBLOCK, which was needed only for opening. A blocking write() goes on until
        // the whole font has passed through, while a non-blocking one would stop once the pipe's
        // buffer is full.
        fcntl(writer, F_SETFL, 0);
        const bool written = write(writer, font.constData(), size_t(font.size())) == font.size();
        // Closing the only writer gives the service the end of the file; until then it would go on
        // waiting for more bytes.
        close(writer);
        QVERIFY(cameMeanwhile);
        QVERIFY(written);
        QCOMPARE(catalogue.get().status, 200);
        const auto download = stalled.get();
        QCOMPARE(download.status, 200);
        QCOMPARE(download.body, font);
        QVERIFY(QFile::remove(path));
        service().rescan();
    }

    // A body beyond its road's bound is refused before it is read: these heads promise bodies that never
    // come.
    void refusesABodyBeyondItsRoadsBound_data()
    {
        // Gives one chunk, with its size in hex, and the empty chunk that ends the body. For (1 <<
        // 20) + 1 bytes the size line is "100001", one byte more than 1 MiB.
        const auto chunked = [](int size) {
            return QByteArray::number(size, 16) + "\r\n" + QByteArray(size, ' ') + "\r\n0\r\n\r\n";
        };
        QTest::addColumn<QByteArray>("target");
        // "head" holds further header lines, each with its own line end. It may be empty, as in
        // the rescan row, where the request then declares no body at all.
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("sign-in promising 300 MB")
            << QByteArray("/account/signin") << QByteArray("Content-Length: 314572800\r\n") << QByteArray()
            << 413;
        QTest::newRow("picture promising 64 MB")
            << QByteArray("/proxy/cloudfont/pc/v1/ttf_recognize")
            << QByteArray("Content-Length: 67108864\r\n") << QByteArray() << 413;
        QTest::newRow("fault promising 1 GB")
            << QByteArray("/control/faults") << QByteArray("Content-Length: 1073741824\r\n") << QByteArray()
            << 413;
        // What comes past the bound is read on unkept, and the refusal follows the body's end.
        QTest::newRow("sign-in of chunks past 1 MiB")
            << QByteArray("/account/signin") << QByteArray("Transfer-Encoding: chunked\r\n")
            << chunked((1 << 20) + 1) << 413;
        // A length past 63 bits is as far beyond the bound as any; one past 64 the library refuses itself.
        for (const char *length : {"9223372036854775807", "9223372036854775808", "18446744073709551615"})
            QTest::newRow(length) << QByteArray("/account/signin")
                                  << "Content-Length: " + QByteArray(length) + "\r\nExpect: 100-continue\r\n"
                                  << QByteArray() << 413;
        // The JSON has 14 characters and the space after it makes 15. The chunked row below sends
        // the same JSON without the space, so its chunk size is "e".
        QTest::newRow("sign-in within the bound")
            << QByteArray("/account/signin") << QByteArray("Content-Length: 15\r\n")
            << QByteArray(R"({"id": "1001"} )") << 200;
        QTest::newRow("rescan with no body and no length")
            << QByteArray("/control/rescan") << QByteArray() << QByteArray() << 200;
        QTest::newRow("sign-in of chunks within the bound")
            << QByteArray("/account/signin") << QByteArray("Transfer-Encoding: chunked\r\n")
            << QByteArray("e\r\n{\"id\": \"1001\"}\r\n0\r\n\r\n") << 200;
    }

    void refusesABodyBeyondItsRoadsBound()
    {
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, body);
        // The line end after head makes the empty line that closes the request's headers.
        // "Connection: close" makes the end of the answer the end of the connection, which
        // exchangeOn() waits for.
        const QByteArray request = "POST " + target
                                   + " HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\nContent-Type: "
                                     "application/json\r\n"
                                   + head + "\r\n" + body;
        const QByteArray answer = exchangeOn(connectToService(), request);
        QTEST(statusOf(answer), "status");
        // Refusals need this header as well as successful answers do.
        QVERIFY2(answer.isEmpty() || answer.contains("Cache-Control: no-store"), answer.constData());
    }

    // Its head declares a picture's size, which is checked before a pixel is decoded.
    void refusesAPictureBeyondAPhotoOfAText_data()
    {
        // The sizes here are about memory once decoded. In the last row, 4096 x 3000 pixels of 8
        // bytes make 98,304,000 bytes, more than the 67,108,864 of 4096 x 4096 pixels of 4 bytes,
        // although there are fewer pixels.
        QImage large(4097, 4097, QImage::Format_Grayscale8);
        large.fill(128);
        QImage photo(320, 80, QImage::Format_RGB32);
        photo.fill(Qt::white);
        // The painter is a temporary that ends with this statement, so the black bar is finished
        // before the picture is encoded below.
        QPainter(&photo).fillRect(20, 20, 200, 40, Qt::black);
        QTest::addColumn<QByteArray>("picture");
        QTest::addColumn<int>("status");
        // The file holds one pixel only, so a 413 can come from nothing but the size in its head.
        // The next row is a real picture of the size that it declares.
        QTest::newRow("declares 20000 x 20000") << pictureDeclaring(20000, 20000) << 413;
        QTest::newRow("4097 x 4097") << png(large) << 413;
        QTest::newRow("not a picture") << QByteArray("GIF89a, or so it says") << 400;
        QTest::newRow("a photo's size") << png(photo) << 200;
        // Only formats whose head tells the size that is decoded are read.
        QTest::newRow("icon holding 10000 x 10000") << iconHolding(pictureDeclaring(10000, 10000)) << 415;
        QTest::newRow("drawing") << QByteArray(
            "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'/>")
                                 << 415;
        // Pixels of 8 bytes take twice the room, so fewer of them are taken.
        QTest::newRow("16-bit RGBA of 4096 x 3000") << pictureDeclaring(4096, 3000, true) << 413;
    }

    void refusesAPictureBeyondAPhotoOfAText()
    {
        QFETCH(QByteArray, picture);
        const QByteArray request =
            "POST /proxy/cloudfont/pc/v1/ttf_recognize?filename=p HTTP/1.1\r\nHost: "
            "localhost\r\nConnection: close\r\nContent-Type: application/octet-stream\r\n"
            "Content-Length: "
            + QByteArray::number(picture.size()) + "\r\n\r\n" + picture;
        QTEST(statusOf(exchangeOn(connectToService(), request)), "status");
    }

    // However many connections say nothing, or begin a head and stop, a workbench's request is answered.
    void answersBesideIdleAndSlowConnections_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("said");
        QTest::newRow("2,000 idle") << 2000 << QByteArray();
        // The empty line that would end the head is not sent, so the service has to go on waiting
        // for the rest of these requests.
        QTest::newRow("200 with a head begun")
            << 200 << QByteArray("GET /account/list HTTP/1.1\r\nHost: x\r\n");
    }

    void answersBesideIdleAndSlowConnections()
    {
        constexpr int kAnsweredWithinMs = 1000;
        QFETCH(int, count);
        QFETCH(QByteArray, said);
        // Each connection takes a descriptor in this process, and 2,000 of them exceed the soft
        // limit of 1,024 that is common on Linux. The limit is raised as far as the hard one
        // allows and stays so for the tests that follow.
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
        std::vector<int> others;
        for (int i = 0; i < count; ++i) {
            others.push_back(connectToService());
            QVERIFY(others.back() >= 0);
            if (!said.isEmpty())
                QCOMPARE(send(others.back(), said.constData(), size_t(said.size()), MSG_NOSIGNAL),
                         ssize_t(said.size()));
        }
        // This request waits behind all of them for the service to take its connection.
        QElapsedTimer clock;
        clock.start();
        const auto reply = service().call("GET", "/account/list");
        const qint64 waited = clock.elapsed();
        // The connections have to stay open until the time is taken, and are closed before the
        // checks, so a failure there leaves none of them open.
        for (const int other : others)
            close(other);
        QCOMPARE(reply.status, 200);
        QVERIFY2(waited < kAnsweredWithinMs, qPrintable(QString("%1 ms").arg(waited)));
    }

    // Requests written at once on one connection are answered in their order, a body among them.
    void answersEveryPipelinedRequest()
    {
        // Only the last of the six requests asks to close. The service thus has to answer the five
        // before it on an open connection, and exchangeOn() returns soon after the sixth.
        const QByteArray get = "GET /account/list HTTP/1.1\r\nHost: localhost\r\n\r\n";
        const QByteArray body = R"({"id": "1002"})";
        const QByteArray signIn = "POST /account/signin HTTP/1.1\r\nHost: localhost\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        const QByteArray last = "GET /activities HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
        const QByteArray answers = exchangeOn(connectToService(), get + get + signIn + get + get + last);
        QVector<int> starts;
        // Notes where each answer begins. Anything but a 200 is not found here and makes the count
        // fall short of 6.
        for (int at = answers.indexOf("HTTP/1.1 200 "); at >= 0;
             at = answers.indexOf("HTTP/1.1 200 ", at + 1))
            starts << at;
        QCOMPARE(starts.size(), 6);
        // The sign-in is the third request, so its token must stand between the start of the third
        // answer and that of the fourth. This is what shows the order.
        QVERIFY(answers.mid(starts[2], starts[3] - starts[2]).contains("\"token\""));
    }

    // The list of requests received keeps their bodies within a bound, the newest first kept.
    void remembersRequestBodiesWithinABound()
    {
        // 64 bytes below 1 MiB, so that the bodies stay within the bound on a sign-in and are read
        // in full. 40 of them make 41,940,480 bytes, more than the 33,554,432 remembered, so some
        // have to be dropped.
        constexpr int kBodyBytes = (1 << 20) - 64;
        constexpr qint64 kRemembered = qint64(32) << 20;
        service().clearRequests();
        for (int i = 0; i < 40; ++i) {
            // The body is the request's number followed by spaces, so it can be recognised later
            // by trimming it. A bare number names no account, hence the 403.
            const QByteArray body = QByteArray::number(i).leftJustified(kBodyBytes, ' ');
            const QByteArray request =
                "POST /account/signin HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
                "Content-Length: "
                + QByteArray::number(body.size()) + "\r\n\r\n" + body;
            QCOMPARE(statusOf(exchangeOn(connectToService(), request)), 403);
        }
        const QList<ServiceControl::Request> requests = service().requests("/account/signin");
        qint64 kept = 0;
        for (const ServiceControl::Request &request : requests)
            kept += request.body.size();
        QVERIFY2(kept <= kRemembered, qPrintable(QString("%1 bytes").arg(kept)));
        QVERIFY(!requests.isEmpty());
        // The list runs from oldest to newest, so its last entry must be the 40th request, whose
        // body begins with "39".
        QCOMPARE(requests.last().body.trimmed(), "39");
        // Lets go of the large bodies before later tests, one of which measures the service's
        // memory.
        service().clearRequests();
    }

    void downloadsNeedAValidToken()
    {
        const QString target = "/download/v1/cloudfont?id=19272267674";
        QCOMPARE(service().call("GET", target).status, 401);
        QCOMPARE(service().call("GET", target, {}, "guessed").status, 401);
        QVERIFY(service().signIn("nobody").isEmpty());

        const QString token = service().signIn("1001");
        // The restart comes between signing in and using the token, so the token has to outlive
        // the process that gave it.
        service().stop();
        service().start();
        QCOMPARE(service().call("GET", target, {}, token).data()["name"].toString(), "Kaushan Script");
        QCOMPARE(service().requests("/download").value(0).user, "1001");
        // The accounts are kept in the profile, but the token must not be readable there as it was
        // handed out.
        QVERIFY(!readFile(TestProfile::current().path("service-accounts.json")).contains(token.toLatin1()));

        // Signing out has to end the token at once; the same request that has just succeeded now
        // gets a 401.
        service().call("POST", "/account/signout", {}, token);
        QCOMPARE(service().call("GET", target, {}, token).status, 401);
    }

    void servesNothingOutsideThePages_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("status");
        QTest::newRow("a page") << "/addons/demo/res/index.html" << 200;
        QTest::newRow("parent folder") << "/addons/demo/res/../secret.txt" << 404;
        // %2e%2e%2f is "../" once decoded, so the path has to be checked after decoding. The link
        // in the next row has no ".." in its path at all, so there its target has to be looked at.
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
        // Each fault is set to act once and is used up by the fetch that follows, so the faults do
        // not mix. The plain fetch at the end of the test shows that none is left.
        const auto fetchWith = [&font](QJsonObject effects) {
            effects["times"] = 1;
            service().addFault("/files/fonts", effects);
            return fetch(font["download_url"]);
        };
        QVERIFY(fetchWith({{"status", 500}}).contains("error"));
        QCOMPARE(fetchWith({{"cutShort", true}}).size(), size / 2);
        QCOMPARE(fetchWith({{"body", "no font"}}), "no font");
        // The bytes must no longer match the digest in the catalogue but still load as a font, so
        // only a comparison of digests can find this fault.
        const QByteArray altered = fetchWith({{"wrongDigest", true}});
        QVERIFY(md5(altered) != font["md5"].toString());
        QVERIFY(QRawFont(altered, 16).isValid());

        QElapsedTimer clock;
        clock.start();
        // At size * 5 bytes a second the file takes 200 ms, and with the delay of 100 ms about 300
        // ms in all. The check below asks for 295 to leave room for rounding.
        QCOMPARE(fetchWith({{"delayMs", 100}, {"bytesPerSecond", size * 5}}).size(), size);
        QVERIFY(clock.elapsed() >= 295);
        QCOMPARE(md5(fetch(font["download_url"])), font["md5"].toString());
    }

    // The largest fonts, their pictures and subsets, asked for over several connections at once as the
    // drop-downs of a few applications do.
    void keepsItsMemoryWithinTheFolderWhateverItServes()
    {
        constexpr int kRequests = 480;
        constexpr int kConnections = 8;
        constexpr qint64 kAllowance = qint64(200) << 20;
        QList<QJsonObject> fonts = service().fonts();
        // Sorted by falling size, so that the five kept below are the largest fonts.
        std::sort(fonts.begin(), fonts.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a["file_size"].toInt() > b["file_size"].toInt();
        });
        fonts = fonts.mid(0, 5);
        QStringList targets;
        for (int i = 0; i < kRequests; ++i) {
            const QString id = idOf(fonts[i % fonts.size()]);
            const QString kinds[] = {
                "/files/fonts/" + id + ".ttf", "/files/previews/" + id + ".png",
                "/files/subsets/" + id + ".subset?text=" + QUrl::toPercentEncoding(QString("永字%1").arg(i))};
            // With five fonts, requests 0 to 4 ask for the files, 5 to 9 for the pictures and 10
            // to 14 for subsets, and then it starts over. The number in a subset's text makes each
            // text differ, so the service cannot answer with one that it cut before.
            targets << kinds[i / fonts.size() % std::size(kinds)];
        }
        std::vector<std::future<int>> connections;
        for (int connection = 0; connection < kConnections; ++connection) {
            // Each thread takes every eighth target from its own number on, 60 requests in all.
            // The number is captured by value because the loop changes it, while the targets are
            // only read and outlive the threads.
            connections.push_back(std::async(std::launch::async, [&targets, connection] {
                int answered = 0;
                for (int i = connection; i < targets.size(); i += kConnections)
                    answered += service().call("GET", targets[i]).status == 200;
                return answered;
            }));
        }
        // get() waits for each thread, so the memory below is measured after the last answer.
        int answered = 0;
        for (std::future<int> &connection : connections)
            answered += connection.get();
        QCOMPARE(answered, kRequests);

        qint64 folderSize = 0;
        for (QDirIterator files(service().fontsFolder(), QDir::Files); files.hasNext();)
            folderSize += QFileInfo(files.next()).size();
        const qint64 memory = serviceMemory();
        const QString measured =
            QString("%1 MB for a folder of %2 MB").arg(memory >> 20).arg(folderSize >> 20);
        // Checked before the bound, since a measurement that failed gives -1 and would pass it.
        QVERIFY2(memory >= 0, qPrintable(measured));
        // The address sanitizer's allocator keeps freed blocks in quarantine and adds its shadow memory, so
        // only a service on the C library's allocator is held to the bound; the sanitizer still checks every
        // request above.
        if (kServiceUsesTheSystemAllocator)
            QVERIFY2(memory <= folderSize + kAllowance, qPrintable(measured));
        else
            qInfo("%s", qPrintable(measured));
    }

    // Such as one on a read-only disk; here the lock's place is taken by a folder.
    void saysWhenItsProfileCannotBeWritten()
    {
        // A folder named service.lock keeps the service from opening a file of that name, whatever
        // rights the user running the test has.
        const QTemporaryDir profile;
        QVERIFY(QDir(profile.path()).mkdir("service.lock"));
        QProcess program;
        program.start(TestProfile::buildFolder() + "/bin/glyphora-fontservice",
                      {"--fonts", service().fontsFolder(), "--profile", profile.path()});
        QVERIFY(program.waitForFinished());
        QVERIFY(program.exitCode() != 0);
        // The whole of the error output is compared, so anything printed besides this one line
        // fails the test.
        QCOMPARE(program.readAllStandardError(),
                 "glyphora-fontservice: cannot write in " + profile.path().toUtf8() + '\n');
    }

    // The empty folder serves as the profile too. The program has to end by itself with an exit
    // code other than 0 and name the folder in its message.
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

// QGuiApplication is needed because QRawFont, used throughout, works only with a GUI application.
// The class is declared in a .cpp file, so its moc output is included below; without it the
// class's meta-object would be undefined when linking.
GLYPHORA_TEST_MAIN(FontServiceTest, QGuiApplication)
#include "fontservicetest.moc"
