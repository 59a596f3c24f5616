/*
 * Puts a font service that answers on other threads into the add-ons folder, then starts two
 * search tasks and destroys one before any answer can come. The three signals of the remaining
 * task must arrive on the GUI thread.
 */
#include "foundation/host/vshell/vxapplication.h"
#include "search/results/volfontsearchtask.h"
#include "support/testprofile.h"

#include <QThread>

using Task = VOlFontSearchTask;

// The search with a host whose font service answers on threads of its own.
class SearchThreadTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        const QString folder = TestProfile::current().useOwnAddonsFolder() + "/vplumebase";
        // Removes a link or file of this name, but not a directory, so mkpath() makes a real
        // folder for the library.
        QFile::remove(folder);
        QDir().mkpath(folder);
        QFile::link(THREADED_FONT_SERVICE, folder + "/libvplumebase.so");
    }

private slots:
    void answersComeOnTheGuiThreadAndOnlyToALivingTask()
    {
        QList<QThread *> threads;
        const auto search = [&](Task &task) {
            const auto note = [&] { threads << QThread::currentThread(); };
            connect(&task, &Task::sigSearchLocalFinished, note);
            connect(&task, &Task::sigSearchCloudFinished, note);
            connect(&task, &Task::sigFetchCloudFontFinished, note);
            return task.searchLocal() == S_OK && task.searchCloud() == S_OK && task.fetchMoreCloud(false);
        };
        auto replaced = std::make_unique<Task>("old", "test");
        Task task("new", "test");
        QVERIFY(search(*replaced) && search(task));
        replaced.reset();

        QTRY_COMPARE_WITH_TIMEOUT(threads.size(), 3, 30000);
        QCOMPARE(threads.count(thread()), 3);
        QCOMPARE(task.cloudTotal(), 5);
        // The search and the request for more bring one font each, 1 + 1 = 2, while each answer
        // states a total of 5.
        QCOMPARE(task.cloudFetched(), 2);
    }
};

GLYPHORA_TEST_MAIN(SearchThreadTest, VxApplication)
#include "searchthreadtest.moc"
