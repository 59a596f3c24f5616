/*
 * Starts further processes of this same program on one test profile and checks that what one of
 * them writes, installs or sends reaches the others without loss. With --role as its first
 * argument, main hands over to playRole, whose return value becomes the exit code; otherwise it
 * runs the tests. OtherApplication starts such a child and turns its exit code into a verdict.
 * writeShared and readShared put the different stores behind one pair of calls, so a data-driven
 * test can name a file and run the same steps on it. The tests share one profile and keep apart
 * mainly through the prefixes of their keys.
 */
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vsettings.h"
#include "host/vrt/hostconfig.h"
#include "host/vrt/sharedini.h"
#include "standin/services/hostlibraries.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRawFont>
#include <QSaveFile>
#include <QSettings>

#include <memory>
#include <optional>

// Several applications on one profile. The other application is this program, started with a role.
namespace {

constexpr int kKeysPerWriter = 25;
// A double holds 53 significant bits, so 2^62 + 1 would come back as 2^62 if a broadcast payload
// passed through one. The receiving test compares the exact value.
constexpr qint64 kLargeNumber = (1LL << 62) + 1;

IVPlumeIpcMessageBroadcast *broadcast()
{
    return hostExport<GetPlumeIpcMessageBroadcastFn>("vplumebase", "GetPlumeIpcMessageBroadcast")();
}

// Registered on the news topic for as long as it lives. The destructor unregisters the same
// pointer, so the service keeps none to a dead object.
struct Inbox : IVPlumeIpcMessageReceiver
{
    Inbox() { broadcast()->registerReceiver("news", this); }
    ~Inbox() override { broadcast()->unregisterReceiver("news", this); }
    void onIpcMessage(const QVariantMap &payload) override { messages << payload; }

    QList<QVariantMap> messages;
};

// Begins with the text by which QSettings marks a serialised variant in an ini file, then adds the
// byte values 0 to 255: 9 + 256 = 265 bytes. A store that keeps text must escape zero bytes, line
// ends, quotes and the marker itself to give this back.
QByteArray allBytes()
{
    QByteArray bytes("@Variant(");
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes;
}

// Goes round three stores for each key, so two processes in this loop keep meeting at the same
// files.
void writeKeys(const QString &writer)
{
    VOlFontFontDataMgr records;
    for (int i = 0; i < kKeysPerWriter; ++i) {
        const QString key = writer + QString::number(i);
        vrt::vcc::flushWrite("shared/" + key, allBytes());
        // A temporary object for each key, gone at the end of the statement, makes 25 separate
        // changes instead of one batch.
        VCCPluginsSettings().setValue("shared/" + key, i);
        VOlFontFontData data;
        data.m_fontName = "字/" + key;
        // Needs more than 32 bits, so a store that narrowed the id would fail the comparison.
        data.m_fontID = 19272267674;
        records.addOnlineFontDatas(data.m_fontName, data);
        // One manager serves the whole loop while the other writer saves records of its own. The
        // test expects both sets, so a save must not put back only what this object knows.
        records.save();
    }
}

// The result is the child's exit code: 0 for success, anything else for a failed step. An unknown
// role does nothing and gives 0.
int playRole(const QString &role, const QString &argument)
{
    if (role == "write") {
        writeKeys(argument);
    } else if (role == "write-for-ever") {
        // Ends when the parent kills the process. Each write consists of 200000 equal bytes and
        // the next one uses another byte, so a value pieced together from two writes would show
        // it.
        for (char fill = 0;; ++fill)
            vrt::vcc::flushWrite("big", QByteArray(200000, fill), {"victim"});
    } else if (role == "keep-settings") {
        VCCPluginsSettings().setValue("kept/alive", true);
        // The parent waits for the key above as a sign of life. With "exit" the role then ends
        // normally; otherwise the event loop holds the process until it is killed.
        if (argument != "exit")
            return QCoreApplication::exec();
    } else if (role == "device") {
        standin::setDeviceId(argument);
    } else if (role == "sign-in") {
        signIn(argument);
    } else if (role == "install") {
        return hostFontService()->installFont("42", argument) != S_OK;
    } else if (role == "remove") {
        QList<PlumeFont> online;
        hostFontService()->onlineFontList(&online);
        // On an empty list value(0) gives a default record, so a font that was not restored yields
        // false. QRawFont names the family that Qt really resolved, which matters because Qt
        // substitutes another for a missing one.
        const bool restored =
            online.value(0).id == "42" && QRawFont::fromFont(QFont(argument)).familyName() == argument;
        return !restored || hostFontService()->removeFontByName(argument) != S_OK;
    } else if (role == "broadcast") {
        const Inbox inbox;
        // A message on a different topic goes first. The receiving test counts exactly one
        // message, so it would notice if topics were mixed.
        broadcast()->broadcast("other", {});
        broadcast()->broadcast("news", {{"senderObj", kLargeNumber}});
        // Waiting for its own copy keeps this process alive until the message has been delivered
        // at least here.
        waitUntil([&] { return !inbox.messages.isEmpty(); });
    }
    return 0;
}

// Values of one width, so that another application's change leaves the size of the file as it was.
constexpr qint64 kMine = 11111111, kTheirs = 22222222, kLater = 33333333;

// The host's settings objects, by the file that each keeps.
std::unique_ptr<QSettings> openSettings(const QString &file)
{
    if (file == "settings/plugins.ini")
        return std::make_unique<vrt::VPluginsSettings>();
    if (file == "settings/common.ini")
        return std::make_unique<vrt::VCommonSettings>();
    return std::make_unique<VCCPluginsSettings>();
}

// The font records lie in the same folder but are reached through VOlFontFontDataMgr, so they must
// not be opened as a settings object.
bool isSettingsFile(const QString &file)
{
    return file.startsWith("settings/") && file != "settings/online-fonts.ini";
}

// `kept`, when given, is a settings object that stays open all along, as the add-on keeps one.
void writeShared(const QString &file, const QString &key, qint64 value, VCCPluginsSettings *kept)
{
    // The file name only picks the branch here; the store finds its place from the key alone.
    if (file.startsWith("store/")) {
        vrt::vcc::flushWrite(key, value);
        return;
    }
    if (kept) {
        kept->setValue(key, value);
        // An object that stays open may hold a change back, and the test looks at the file right
        // afterwards.
        kept->sync();
        return;
    }
    if (isSettingsFile(file)) {
        openSettings(file)->setValue(key, value);
        return;
    }
    VOlFontFontData data;
    data.m_fontName = key;
    data.m_fontID = value;
    // Nothing is restored before the save, yet the tests expect records already in the file to
    // survive it.
    VOlFontFontDataMgr records;
    records.addOnlineFontDatas(key, data);
    records.save();
}

qint64 readShared(const QString &file, const QString &key, VCCPluginsSettings *kept)
{
    if (file.startsWith("store/"))
        return vrt::vcc::flushRead(key, -1).toLongLong();
    if (kept) {
        // Takes up what others have written since this object last looked at the file.
        kept->sync();
        return kept->value(key, -1).toLongLong();
    }
    if (isSettingsFile(file))
        return openSettings(file)->value(key, -1).toLongLong();
    VOlFontFontDataMgr records;
    records.restore();
    return records.getFontID(key);
}

// What another application's save leaves when it comes within the same tick of the file system's clock:
// a new file of the same size and modification time.
void changeWithinTheSameTick(const QString &path, qint64 from, qint64 to)
{
    // Must be read before the replacement, which brings a time of its own.
    const QDateTime modified = QFileInfo(path).lastModified();
    QByteArray bytes = readFile(path);
    // A failed QVERIFY leaves only this helper: the test counts as failed, but its caller runs on.
    QVERIFY(bytes.contains(QByteArray::number(from)));
    // QSaveFile writes to a temporary file and renames it over the path on commit, so the path
    // then names a new file.
    QSaveFile replacement(path);
    QVERIFY(replacement.open(QIODevice::WriteOnly));
    replacement.write(bytes.replace(QByteArray::number(from), QByteArray::number(to)));
    QVERIFY(replacement.commit());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// The child starts in the constructor, so two objects declared together run side by side.
class OtherApplication : public QProcess
{
public:
    explicit OtherApplication(const QString &role, const QString &argument = "-")
    {
        setProcessChannelMode(ForwardedErrorChannel);
        start(QCoreApplication::applicationFilePath(), {"--role", role, argument});
    }

    // The exit status means something only after the end, hence the wait. A killed child reports
    // CrashExit, so the result is then false.
    bool succeeds()
    {
        waitUntil([this] { return state() == NotRunning; });
        return exitStatus() == NormalExit && exitCode() == 0;
    }
};

} // namespace

class HostSharingTest : public QObject
{
    Q_OBJECT
private slots:
    void twoWritersLoseNothingEvenInABrokenStore()
    {
        for (const char *file :
             {"store/common.ini", "settings/component-plugins.ini", "settings/online-fonts.ini"})
            writeFile(TestProfile::current().path(file), "[broken\n=" + allBytes() + "\nx=@Variant(\\0\\0");
        // A damaged store has to answer with the default, as if the key were missing.
        QCOMPARE(vrt::vcc::flushRead("shared/a0", 5).toInt(), 5);

        OtherApplication first("write", "a"), second("write", "b");
        QVERIFY(first.succeeds() && second.succeeds());
        VOlFontFontDataMgr records;
        records.restore();
        for (int i = 0; i < 2 * kKeysPerWriter; ++i) {
            // Odd i takes writer a and even i writer b: 7 gives a3 and 8 gives b4. The 50 steps
            // cover a0 to a24 and b0 to b24.
            const QString key = (i % 2 ? 'a' : 'b') + QString::number(i / 2);
            QCOMPARE(vrt::vcc::flushRead("shared/" + key).toByteArray(), allBytes());
            QCOMPARE(VCCPluginsSettings().value("shared/" + key, -1).toInt(), i / 2);
            QCOMPARE(records.getFontID("字/" + key), 19272267674);
        }
        // The same key read with other options has no value, so the writes stayed within the
        // default ones.
        QVERIFY(!vrt::vcc::value("shared/a0", {}, {"1001"}).isValid());
    }

    void aChangeWithinOneTickIsNotLost_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("keptOpen");
        QTest::newRow("key paths") << "store/common.ini" << false;
        QTest::newRow("online font records") << "settings/online-fonts.ini" << false;
        QTest::newRow("common-component settings") << "settings/component-plugins.ini" << false;
        // The same file as in the row before, but through one object that has to notice that the
        // file was replaced under it.
        QTest::newRow("common-component settings kept open") << "settings/component-plugins.ini" << true;
        QTest::newRow("plug-in settings") << "settings/plugins.ini" << false;
        QTest::newRow("suite settings") << "settings/common.ini" << false;
    }

    // The first read shows that equal size and time are not taken for equal content. Writing a
    // second key then shows that a save starts from the changed file and not from an older copy.
    void aChangeWithinOneTickIsNotLost()
    {
        QFETCH(QString, file);
        QFETCH(bool, keptOpen);
        std::optional<VCCPluginsSettings> settings;
        if (keptOpen)
            settings.emplace();
        VCCPluginsSettings *kept = settings ? &*settings : nullptr;
        const QString path = TestProfile::current().path(file);
        writeShared(file, "tick/first", kMine, kept);
        changeWithinTheSameTick(path, kMine, kTheirs);
        QCOMPARE(readShared(file, "tick/first", kept), kTheirs);

        writeShared(file, "tick/second", kLater, kept);
        // Looks at the raw file before the next read, so a save that put 11111111 back is caught
        // here.
        QVERIFY(readFile(path).contains(QByteArray::number(kTheirs)));
        QCOMPARE(readShared(file, "tick/first", kept), kTheirs);
        QCOMPARE(readShared(file, "tick/second", kept), kLater);
    }

    void unreadableFileIsSetAsideNotGrown_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("damage");
        QByteArray random(4096, '\0');
        // A fixed start gives the same bytes in each run. The product wraps at 2^32 and the shift
        // keeps the top eight bits: the first state is 1103527590, and its byte is 65.
        quint32 state = 1;
        for (char &byte : random)
            byte = char((state = state * 1103515245 + 12345) >> 24);
        // The explicit length 8 keeps the zero byte, at which a plain string would end after two
        // bytes. Forty repeats make 320 bytes.
        const QByteArray garbage = QByteArray("\xff[\0=@\n\"{", 8).repeated(40);
        QTest::newRow("common-component settings, random bytes")
            << "settings/component-plugins.ini" << random;
        QTest::newRow("common-component settings, garbage") << "settings/component-plugins.ini" << garbage;
        QTest::newRow("online font records, random bytes") << "settings/online-fonts.ini" << random;
        // Text without a control byte, which Qt still cannot read.
        QTest::newRow("online font records, unclosed section")
            << "settings/online-fonts.ini" << QByteArray("[fonts\nLato=1\n");
    }

    void unreadableFileIsSetAsideNotGrown()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, damage);
        const QString path = TestProfile::current().path(file);
        // Several rows damage the same file, so a copy from an earlier row has to go first.
        QFile::remove(path + ".unreadable");
        writeFile(path, damage);
        writeShared(file, "aside/first", kMine, nullptr);
        writeShared(file, "aside/second", kLater, nullptr);
        // The first write met the damage and the second a readable file, so the copy must still
        // hold the damaged bytes and not a later state.
        QCOMPARE(readFile(path + ".unreadable"), damage);
        QCOMPARE(readShared(file, "aside/first", nullptr), kMine);
        QCOMPARE(readShared(file, "aside/second", nullptr), kLater);
        // Read by plain QSettings: nothing from the damaged text may have turned into a key.
        QCOMPARE(QSettings(path, QSettings::IniFormat).allKeys().size(), 2);
    }

    // The settings objects of one process share a copy of the file in the process's private folder; one
    // deleted under them must not count as the removal of every key.
    void aDeletedCopyRemovesNothing()
    {
        VCCPluginsSettings kept;
        VCCPluginsSettings().setValue("copy/other", 1);
        QCOMPARE(kept.value("copy/other").toInt(), 1);
        const QDir folder(standin::privateFolder());
        const QStringList copies = folder.entryList({"mirror-*"}, QDir::Dirs);
        // Without a match the loop would delete nothing, and the test would pass without having
        // tested the case.
        QVERIFY(!copies.isEmpty());
        for (const QString &copy : copies)
            QVERIFY(QDir(folder.filePath(copy)).removeRecursively());

        // This object was open before the deletion. Its next save must add its own key and leave
        // the other one in the file.
        kept.setValue("copy/mine", 2);
        kept.sync();
        QCOMPARE(VCCPluginsSettings().value("copy/other").toInt(), 1);
        QCOMPARE(VCCPluginsSettings().value("copy/mine").toInt(), 2);
    }

    void noPrivateFolderIsLeftBehind()
    {
        const QDir folders(QFileInfo(standin::privateFolder()).path());
        // Folder names begin with the process id and a hyphen. The hyphen matters: 12-* does not
        // match the folder of process 123.
        const auto foldersOf = [&](qint64 process) {
            return folders.entryList({QString::number(process) + "-*"}, QDir::Dirs);
        };
        OtherApplication killed("keep-settings");
        waitUntil([] { return VCCPluginsSettings().value("kept/alive").toBool(); });
        // Taken while the child runs, because processId() gives 0 once it has ended.
        const qint64 killedProcess = killed.processId();
        QCOMPARE(foldersOf(killedProcess).size(), 1);
        killed.kill();
        QVERIFY(!killed.succeeds());

        OtherApplication next("keep-settings", "exit");
        const qint64 nextProcess = next.processId();
        QVERIFY(next.succeeds());
        // A killed process cannot tidy up after itself, so its folder has to be gone once a later
        // application has come and gone.
        QVERIFY(foldersOf(killedProcess).isEmpty());
        QVERIFY(foldersOf(nextProcess).isEmpty());
    }

    // Every usage event carries the id, which another application may change at any time.
    void theDeviceIdFollowsTheOtherApplications()
    {
        const QString path = TestProfile::current().path("settings/common.ini");
        standin::setDeviceId(QString::number(kMine));
        QCOMPARE(VDcInfoCDetail::getHdid(), QString::number(kMine));
        changeWithinTheSameTick(path, kMine, kTheirs);
        QCOMPARE(VDcInfoCDetail::getHdid(), QString::number(kTheirs));
        QVERIFY(OtherApplication("device", QString::number(kLater)).succeeds());
        QCOMPARE(VDcInfoCDetail::getHdid(), QString::number(kLater));
        QVERIFY(QFile::remove(path));
        // With the file deleted, the id must be a different one and not the last one remembered in
        // memory.
        const QString ofTheProfile = VDcInfoCDetail::getHdid();
        QVERIFY(!ofTheProfile.isEmpty() && ofTheProfile != QString::number(kLater));
        standin::setDeviceId(QString::number(kMine));
        QCOMPARE(VDcInfoCDetail::getHdid(), QString::number(kMine));
    }

    void aKilledWriterLeavesAWholeValue()
    {
        const vrt::vcc::Options user{"victim"};
        OtherApplication writer("write-for-ever");
        // The kill should fall among the repeated writes, so at least one value has to be there
        // first.
        waitUntil([&] { return vrt::vcc::flushRead("big", {}, user).isValid(); });
        writer.kill();
        QVERIFY(!writer.succeeds());

        const QByteArray value = vrt::vcc::flushRead("big", {}, user).toByteArray();
        // The emptiness check guards value[0]. The comparison then covers both the length and the
        // sameness of all bytes.
        QVERIFY(!value.isEmpty() && value == QByteArray(200000, value[0]));
        vrt::vcc::flushWrite("big", "mine", user);
        QCOMPARE(vrt::vcc::flushRead("big", {}, user).toString(), "mine");
    }

    void loginIsShared()
    {
        const standin::Session *session = standin::Session::instance();
        QString heard;
        connect(session, &standin::Session::changed, this, [&] { heard = session->account().id; });
        QVERIFY(OtherApplication("sign-in", "1002").succeeds());
        waitUntil([&] { return heard == "1002"; });
        // The lambda refers to heard, a local of this slot, while its context object lives on. A
        // later change would otherwise write to a dead string.
        session->disconnect(this);
    }

    void installedFontsAreSharedAndBackAfterARestart()
    {
        const FontEvents events;
        const QString file = testfonts::write(TestProfile::current().path("elsewhere"), "Shared Sans");
        QVERIFY(OtherApplication("install", file).succeeds());
        waitUntil([] { return hostFontService()->isFontInstalled("Shared Sans"); });

        // With the source gone, the next process can restore the font only from what the host has
        // kept itself.
        QVERIFY(QFile::remove(file));
        QVERIFY(OtherApplication("remove", "Shared Sans").succeeds());
        waitUntil([] { return !hostFontService()->isFontInstalled("Shared Sans"); });
        QCOMPARE(events.heard, QStringList({"+42 Shared Sans", "-42 Shared Sans"}));
    }

    void broadcastReachesOtherApplications()
    {
        const Inbox inbox;
        QVERIFY(OtherApplication("broadcast").succeeds());
        waitUntil([&] { return !inbox.messages.isEmpty(); });
        QCOMPARE(inbox.messages.size(), 1);
        QCOMPARE(inbox.messages[0]["senderObj"].toLongLong(), kLargeNumber);
    }
};

int main(int argc, char **argv)
{
    TestProfile profile;
    QApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // value() gives an empty string for a missing argument, so a plain start goes on to the tests.
    // Roles must branch off before qExec, which would reject --role.
    if (arguments.value(1) == "--role")
        return playRole(arguments.value(2), arguments.value(3));
    HostSharingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hostsharingtest.moc"
