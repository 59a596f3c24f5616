/*
 * Takes away a document, a window, a popup, the account or the whole application while replies are
 * outstanding, and checks that the rest is unharmed. Slow or delayed replies keep requests open,
 * and interrupt() or a ServicePause holds the service still while the event happens. Most tests
 * keep a first window or document as a bystander and compare its fonts afterwards. Those that go
 * on finish with a normal download or a look at the kept fonts; those that quit check what is left
 * on disk or which threads are still running.
 */
#include "faultjourney.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <QUndoStack>

namespace {

// A thread that is still at work when the application goes stays far longer than this.
constexpr int kThreadExitMs = 1000;

// Linux lists each thread of the process as a folder here and cuts its name in "comm" to 15
// characters, so "QNetworkAccessManager" reads "QNetworkAccessM". That is why only the beginnings
// are compared.
int networkThreadCount()
{
    const QStringList threads = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return int(std::count_if(threads.begin(), threads.end(), [](const QString &thread) {
        const QByteArray name = readFile("/proc/self/task/" + thread + "/comm");
        // Qt's network manager has threads of its own, and the host's questions one.
        return name.startsWith("QNetworkAccess") || name.startsWith("Questions");
    }));
}

} // namespace

// A popup, a document, a window, the account or the application goes while the service is being asked.
class InterruptionFaultJourney : public FaultJourney
{
    Q_OBJECT

    void waitForWindow(const QWidget *wanted)
    {
        ui::waitUntil([&] { return window() == wanted && wanted->isActiveWindow(); }, "the first window");
    }

    void closeDocument()
    {
        for (QAction *action : window()->findChildren<QAction *>()) {
            if (action->shortcut() == QKeySequence("Ctrl+W"))
                return action->trigger();
        }
        ui::giveUp("no Close action");
    }

private slots:
    void downloadIsInterrupted_data() { addRoads({"menulist", "classic", "page", "batch"}); }

    void downloadIsInterrupted()
    {
        QFETCH(QString, roadName);
        const std::unique_ptr<Road> road = startFor(roadName);
        const QStringList kept = keptFonts();
        const QWidget *firstWindow = window();
        const Document *bystander = document();
        const QStringList fonts = bystander->usedFonts();
        service().addFault(kFontFiles, {{"delayMs", 1500}});

        const auto newDocument = [this] { window()->newDocument(); };
        // A modal road is closed before the event. The popup case and the end of each round close
        // the road again, so close() has to bear being called on a road that is closed already.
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
        // The sign-out stands last in the table because the other rounds need the account; the
        // sign-in after the loop makes up for it.
        for (const auto &interruption : interruptions) {
            interruption.prepare();
            interrupt(*road, [&] {
                leaveModal();
                interruption.event();
            });
            ui::waitUntil([&] { return road->installedCount() > 0; },
                          QString("the font after: ") + interruption.name);
            road->close();
            waitForWindow(firstWindow);
            QVERIFY2(bystander->usedFonts() == fonts, interruption.name);
        }

        signIn(kAccountWithoutRecentFonts);
        const QStringList keptNow = keptFonts();
        for (const QString &font : kept)
            QVERIFY2(keptNow.contains(font), qPrintable(font));
        interrupt(*road, leaveModal);
        // The pause inside interrupt() ended with its callback. This one stops the service again,
        // so that quit() meets a request which is still unanswered.
        const ServicePause pause;
        quit();
    }

    void fontDialogIsInterrupted()
    {
        const std::unique_ptr<Road> road = startFor("dialog");
        const QString before = belongings(document());
        service().addFault(kFontFiles, {{"bytesPerSecond", 100}});
        const auto cancel = [] { ui::find("VOlFontDownloadDlg")->close(); };
        interrupt(*road, cancel);
        road->close();
        interrupt(*road, [&] {
            signOut();
            cancel();
        });
        road->close();
        signIn(kAccountWithoutRecentFonts);

        const QWidget *firstWindow = window();
        openWindow();
        interrupt(*road, [this] { window()->close(); });
        waitForWindow(firstWindow);
        EVENTUALLY(!ui::isShown("VOlFontDownloadDlg"));
        QCOMPARE(belongings(document()), before);

        const Document *bystander = document();
        const QStringList fonts = bystander->usedFonts();
        service().addFault(kFontFiles, {{"delayMs", 1500}});
        window()->newDocument();
        interrupt(*road, [this] { closeDocument(); });
        EVENTUALLY(!ui::isShown("VOlFontDownloadDlg"));
        road->close();
        // Only the fonts in use are compared, not belongings(), so a font that was installed in
        // the meantime does not count as a difference.
        QCOMPARE(bystander->usedFonts(), fonts);

        service().clearFaults();
        downloadsAndApplies(*road);
    }

    void applicationQuitsUnderTheFontDialog_data()
    {
        QTest::addColumn<bool>("closesWindows");
        QTest::newRow("windows close first") << true;
        QTest::newRow("event loops end") << false;
    }

    void applicationQuitsUnderTheFontDialog()
    {
        QFETCH(bool, closesWindows);
        const std::unique_ptr<Road> road = startFor("dialog");
        // startFor() has changed the word's font. With a clean undo stack the document has no
        // unsaved change that could hold up the closing of its window.
        document()->undoStack()->setClean();
        service().addFault(kFontFiles, {{"bytesPerSecond", 100}});
        interrupt(*road, closesWindows ? &QApplication::closeAllWindows : &QApplication::quit);
        QCOMPARE(road->installedCount(), 0);
        quit();
        // The document is gone by now, so the folder itself is searched, for whole and partial
        // files alike.
        QCOMPARE(fontFiles(), QStringList());
    }

    void requestsAreInterrupted_data() { addRoads({"menulist", "classic"}); }

    void requestsAreInterrupted()
    {
        QFETCH(QString, roadName);
        service().addFault("/", {{"delayMs", 1500}});
        // "/" covers the account's paths too, so they get an entry without effects to keep the
        // sign-in in startFor() from being delayed.
        service().addFault("/account/", {});
        const std::unique_ptr<Road> road = startFor(roadName);
        const QWidget *firstWindow = window();
        {
            // The pause ends with this block, so the service is running again before its faults
            // are cleared and the user signs in.
            const ServicePause pause;
            openWindow();
            window()->newDocument();
            openFontBox();
            if (roadName == "menulist")
                user::click(ui::find("FontSetButton"));
            closeDocument();
            signOut();
            window()->close();
            waitForWindow(firstWindow);
        }
        service().clearFaults();
        signIn(kAccountWithoutRecentFonts);
        downloadsAndApplies(*road);
    }

    void applicationQuitsWithRequestsPending_data() { addRoads({"menulist", "classic"}); }

    void applicationQuitsWithRequestsPending()
    {
        QFETCH(QString, roadName);
        service().addFault("/", {{"bytesPerSecond", 200}});
        service().addFault("/account/", {});
        startOnWord(roadName == "classic");
        openFontBox();
        waitForRequest("/deliver/");
        // Without this, a count of 0 at the end would prove nothing.
        QVERIFY(networkThreadCount() > 0);

        // One that still delivers events by then crashes, if only now and then. A thread that Qt has seen
        // finish may still be on its way out of the system for a moment, so it has that moment to go.
        int survivors = -1;
        // The signal comes from QObject's destructor, when the application's own destructors have
        // run. The count is repeated every millisecond: a thread on its way out brings it to 0
        // within a few rounds, while one still at work leaves it at 1 or more after 1000 ms. If
        // the signal never came, survivors would stay -1 and fail the comparison as well.
        connect(qApp, &QObject::destroyed, this, [&] {
            QElapsedTimer clock;
            clock.start();
            while ((survivors = networkThreadCount()) > 0 && clock.elapsed() < kThreadExitMs)
                QThread::msleep(1);
        });
        quit();
        QCOMPARE(survivors, 0);
    }
};

GLYPHORA_JOURNEY_MAIN(InterruptionFaultJourney)
#include "interruptionfaultjourney.moc"
