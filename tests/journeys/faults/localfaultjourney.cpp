/*
 * Tests what happens when something on the user's machine goes away: a window, the account, the
 * process, stored files or a library. The first tests start a download on a road, let interrupt()
 * freeze the service and cause the event, then check that a bystander's fonts and the kept fonts
 * are as before. The kill and damage tests run a phase in another process and carry on with the
 * profile that it leaves. The library test removes an addon before the session starts. Most of
 * them end with downloadsAndApplies() to show that the program still works.
 */
#include "roads.h"

#include "workbench/addon.h"

#include <QAction>
#include <QDirIterator>
#include <QJsonDocument>

#include <csignal>

namespace {

// While it lives, the service's process stands still, so whatever is under way stays so.
class ServicePause
{
public:
    // m_pid has its value already, as members are initialized before the constructor's body runs.
    ServicePause() { kill(m_pid, SIGSTOP); }
    // Being in the destructor, this also wakes the service when a failed check returns early.
    ~ServicePause() { kill(m_pid, SIGCONT); }

private:
    const pid_t m_pid =
        QJsonDocument::fromJson(readFile(TestProfile::current().path("service.json")))["pid"].toInt();
};

QSet<QString> filesBelow(const QString &folder)
{
    QSet<QString> found;
    for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        found << files.next();
    return found;
}

} // namespace

// Things go away on the user's own machine: windows, the account, the process, files and libraries.
class LocalFaultJourney : public FaultJourney
{
    Q_OBJECT

    void openWindow()
    {
        const QWidget *former = window();
        user::press("Ctrl+Shift+N");
        ui::waitUntil([&] { return window() != former && window()->isActiveWindow(); }, "the new window");
    }

    void waitForWindow(const QWidget *wanted)
    {
        ui::waitUntil([&] { return window() == wanted && wanted->isActiveWindow(); }, "the first window");
    }

    // The action is found by its shortcut, not its text. The first match ends the method, so
    // giveUp() is reached only if the window has none.
    void closeDocument()
    {
        for (QAction *action : window()->findChildren<QAction *>()) {
            if (action->shortcut() == QKeySequence("Ctrl+W"))
                return action->trigger();
        }
        ui::giveUp("no Close action");
    }

    // The log is cleared first, or a font file fetched earlier would satisfy waitForRequest() and
    // the event would come too soon. The pause lasts until the callback returns, so no reply can
    // arrive between the event and the deletion of the objects it discarded. The road is left open
    // for the caller to close.
    void interrupt(Road &road, const std::function<void()> &event)
    {
        service().clearRequests();
        road.open();
        road.download([&] {
            waitForRequest(kFontFiles);
            const ServicePause pause;
            event();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
    }

    void downloadsAndApplies(Road &road)
    {
        road.open();
        road.download([] {});
        EVENTUALLY_EQUAL(document()->currentFontFamily(), road.fonts().first());
        EVENTUALLY(glyphFamilies().contains(road.fonts().first()));
        road.close();
    }

private slots:
    void downloadIsInterrupted_data() { addRoads({"menulist", "classic", "page", "batch"}); }

    void downloadIsInterrupted()
    {
        QFETCH(QString, roadName);
        const std::unique_ptr<Road> road = startFor(roadName);
        const QStringList kept = keptFonts();
        const QWidget *firstWindow = window();
        // The rounds that open a new document or window work there, so this one must come through
        // with its fonts unchanged although a download elsewhere ends in applying a font.
        const Document *bystander = document();
        const QStringList fonts = bystander->usedFonts();
        service().addFault(kFontFiles, {{"delayMs", 1500}});

        const auto newDocument = [this] { window()->newDocument(); };
        const auto leaveModal = [&] { road->isModal() ? road->close() : void(); };
        const struct
        {
            const char *name;
            std::function<void()> prepare;
            std::function<void()> event;
        } interruptions[] = {
            {"document closes", newDocument, [this] { closeDocument(); }},
            {"window closes", [this] { openWindow(); }, [this] { window()->close(); }},
            {"popup closes", newDocument, [&] { road->close(); }},
            {"user signs out", newDocument, [this] { signOut(); }},
        };
        for (const auto &interruption : interruptions) {
            interruption.prepare();
            // The callback runs with the service stopped, so whatever closes here does so before
            // the font file can arrive.
            interrupt(*road, [&] {
                leaveModal();
                interruption.event();
            });
            // The download is expected to finish even though the place it was started from may be
            // gone.
            ui::waitUntil([&] { return road->installedCount() > 0; },
                          QString("the font after: ") + interruption.name);
            road->close();
            waitForWindow(firstWindow);
            QVERIFY2(bystander->usedFonts() == fonts, interruption.name);
        }

        signIn("1003");
        // Fonts may have been added by the downloads, so the lists are not compared as a whole:
        // each font that was kept before must still be there.
        const QStringList keptNow = keptFonts();
        for (const QString &font : kept)
            QVERIFY2(keptNow.contains(font), qPrintable(font));
        interrupt(*road, leaveModal);
        const ServicePause pause;
        quit();
    }

    void fontDialogIsInterrupted()
    {
        const std::unique_ptr<Road> road = startFor("dialog");
        const QString before = belongings(document());
        // At 100 bytes a second the file is still on its way when the dialog is closed, so each
        // round ends a running download.
        service().addFault(kFontFiles, {{"bytesPerSecond", 100}});
        const auto cancel = [] { ui::find("VOlFontDownloadDlg")->close(); };
        interrupt(*road, cancel);
        road->close();
        // The account goes first here, so the cancelling happens when nobody is signed in any
        // more.
        interrupt(*road, [&] {
            signOut();
            cancel();
        });
        road->close();
        signIn("1003");

        const QWidget *firstWindow = window();
        openWindow();
        interrupt(*road, [this] { window()->close(); });
        waitForWindow(firstWindow);
        EVENTUALLY(!ui::isShown("VOlFontDownloadDlg"));
        // The three rounds so far have all been broken off, so no family, file, text or font may
        // differ from the start.
        QCOMPARE(belongings(document()), before);
        service().clearFaults();
        downloadsAndApplies(*road);
    }

    void requestsAreInterrupted_data() { addRoads({"menulist", "classic"}); }

    void requestsAreInterrupted()
    {
        QFETCH(QString, roadName);
        // Delaying "/" holds up the replies that the new window, document and popup ask for, and
        // the empty entry after it leaves the account alone.
        service().addFault("/", {{"delayMs", 1500}});
        service().addFault("/account/", {});
        const std::unique_ptr<Road> road = startFor(roadName);
        const QWidget *firstWindow = window();
        {
            const ServicePause pause;
            openWindow();
            window()->newDocument();
            openFontBox();
            if (roadName == "menulist")
                user::click(ui::find("FontSetButton"));
            // The order goes from the inside out: the document, the account, then the window that
            // held them, all while their requests are unanswered.
            closeDocument();
            signOut();
            window()->close();
            waitForWindow(firstWindow);
        }
        service().clearFaults();
        signIn("1003");
        downloadsAndApplies(*road);
    }

    void processIsKilledInMidDownload()
    {
        // The phase ends by killing itself, so a false result is the expected one.
        QVERIFY(!runPhase("phaseKilled"));
        const QStringList kept = QString(readFile(profile().path("kept"))).split('\n');
        QVERIFY(kept.contains(kLocalFont));
        // The phase slowed the font files down and died without lifting that, which would hold up
        // the download below.
        service().clearFaults();
        startOnWord();
        QCOMPARE(keptFonts(), kept);
        QCOMPARE(belongings(document()), document()->plainText() + ", " + document()->usedFonts().join(", "));
        downloadsAndApplies(*makeRoad("menulist"));
    }

    void phaseKilled()
    {
        const std::unique_ptr<Road> road = startFor("menulist");
        const QStringList kept = keptFonts();
        service().addFault(kFontFiles, {{"bytesPerSecond", 2000}});
        // Nothing happens in the interruption itself; it serves to get the request under way. When
        // it returns the service runs again, but at 2000 bytes a second the file is still coming
        // in when the process dies.
        interrupt(*road, [] {});
        writeFile(profile().path("kept"), kept.join('\n').toUtf8());
        raise(SIGKILL);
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
        // A path is left out if it has a folder such as "logs" or "mesa_shader_cache" in it, or if
        // its last part begins with "service". The latter spares "service.json", from which
        // ServicePause reads the process to stop.
        const QRegularExpression notOurs("/(logs|fontconfig|mesa[^/]*)/|/service[^/]*$|/remote-config");
        int damaged = 0;
        // Files that were there before the phase are taken out of the set, so the test's own
        // preparations stay whole.
        for (const QString &file : filesBelow(profile().path()) - before) {
            if (file.contains(notOurs))
                continue;
            const QByteArray bytes = readFile(file);
            // Cutting keeps the first half, so 5 bytes become 2 and a single byte becomes an empty
            // file. The garbage is 8 bytes, with a NUL among them, 40 times over: 320 bytes
            // whatever the size was.
            writeFile(file,
                      garbage ? QByteArray("\xff[\0=@\n\"{", 8).repeated(40) : bytes.left(bytes.size() / 2));
            ++damaged;
        }
        // At least four files must have been hit, or a pattern that excludes too much would let
        // the test pass without damaging anything.
        QVERIFY(damaged > 3);
        downloadsAndApplies(*startFor(roadName));
    }

    void phaseOrdinarySession_data() { addRoads({"menulist", "classic"}); }

    void phaseOrdinarySession()
    {
        QFETCH(QString, roadName);
        downloadsAndApplies(*startFor(roadName));
    }

    void libraryIsAbsent_data()
    {
        QTest::addColumn<QString>("library");
        const QDir addons(TestProfile::buildFolder() + "/addons");
        for (const QString &name : addons.entryList({"v*"}, QDir::Dirs))
            QTest::newRow(qPrintable(name)) << name;
    }

    void libraryIsAbsent()
    {
        QFETCH(QString, library);
        QVERIFY(QFile::remove(profile().useOwnAddonsFolder() + '/' + library));
        startOnWord();
        applyLocalFont();

        const std::unique_ptr<Road> menuList = makeRoad("menulist");
        if (library == "vplumebase") {
            ui::findText("Network exception, page loading failed.", openFontBox());
        } else {
            menuList->open();
            menuList->ask();
            // Without the account service nobody counts as signed in, so nothing is fetched.
            EVENTUALLY_EQUAL(menuList->installedCount(), library == "vplumecorelite" ? 0 : 1);
        }
        menuList->close();

        if (library == "vplumeresnetwork") {
            const std::unique_ptr<Road> dialog = makeRoad("dialog");
            dialog->open();
            // The failure has to be on show before the dialog is closed, since closing it is what
            // ends this download.
            dialog->download([&] {
                ui::waitUntil([&] { return dialog->showsFailure(); }, "the failure");
                ui::find("VOlFontDownloadDlg")->close();
            });
            dialog->close();
        }
        user::chooseMenu({"Format", "Font…"});
        user::click(ui::findText("Cancel", ui::find("VxShellDialog")));
        EVENTUALLY(!ui::isShown("VxShellDialog"));
        QMetaObject::invokeMethod(workbench::addon::bridge(), "showOnlineMissFontDlg",
                                  Q_ARG(QStringList, {}));
        // Lets whatever the call above has queued run before the test ends.
        QCoreApplication::processEvents();
    }
};

GLYPHORA_JOURNEY_MAIN(LocalFaultJourney)
#include "localfaultjourney.moc"
