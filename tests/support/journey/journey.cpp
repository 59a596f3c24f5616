/*
 * Plays two parts in one program. Without "--here" it lists its own test functions through a child
 * process and runs them one after another, each in a new process, counting the results. With
 * "--here" it is such a process: QTest calls init(), the test function and cleanup(), which set up
 * and take down the profile, display and application. The test function calls start() in between,
 * and may run further processes as phases that exchange milestones with it through files in the
 * profile.
 */
#include "support/journey/journey.h"

#include "foundation/host/vshell/ribbon.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxview.h"
#include "host/documents/coreapplication.h"
#include "host/nuo/fonttable.h"
#include "host/session/session.h"
#include "host/vrt/hostconfig.h"
#include "support/journey/desktop.h"
#include "workbench/samples.h"

#include <QDir>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QTextBlock>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

constexpr char kHere[] = "--here";
constexpr char kPhasePrefix[] = "phase";
constexpr int kPollMs = 20;
constexpr int kArrowInset = 10;
constexpr int kLogTailLines = 15;

Journey *currentJourney = nullptr;

QString thisProgram()
{
    // The link leads to the running binary whatever argv[0] or the working directory is.
    return QFileInfo("/proc/self/exe").canonicalFilePath();
}

std::unique_ptr<ChildProcess> startCase(const QString &name)
{
    auto process = std::make_unique<ChildProcess>();
    // Must be set before the start. The output of the case then appears directly in that of this
    // process.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(thisProgram(), {kHere, name});
    return process;
}

bool hasPassed(const QProcess &process)
{
    // The exit code means nothing after a crash, so the status is checked too. QTest's exit code
    // is the number of failures.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// As "function" or "function:row".
QStringList listCases(const QStringList &wanted)
{
    QProcess lister;
    lister.start(thisProgram(), {kHere, "-datatags"});
    lister.waitForFinished(-1);

    QStringList cases;
    for (const QString &line : QString(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        // A line holds the class, the function and perhaps a row, which may itself contain spaces.
        // "FontTest opens dark skin" becomes "opens:dark skin", the form in which QTest accepts a
        // single row.
        const QString function = line.section(' ', 1, 1);
        const QString row = line.section(' ', 2);
        const QString name = row.isEmpty() ? function : function + ':' + row;
        // A bare function name selects all its rows.
        const bool isWanted = wanted.isEmpty() || wanted.contains(function) || wanted.contains(name);
        // Phases are left out even when they are named, because they depend on a journey that
        // prepares their profile.
        if (isWanted && !function.startsWith(kPhasePrefix))
            cases << name;
    }
    return cases;
}

int runCases(const QStringList &cases)
{
    QStringList failed;
    for (const QString &name : cases) {
        const std::unique_ptr<ChildProcess> process = startCase(name);
        // There is no time limit here; a case ends itself when one of its waits gives up. A
        // process that could not start counts as failed.
        if (!process->waitForFinished(-1) || !hasPassed(*process))
            failed << name;
    }
    std::printf("%d of %d journeys passed\n", cases.size() - failed.size(), cases.size());
    for (const QString &name : qAsConst(failed))
        std::printf("FAILED: %s\n", qPrintable(name));
    // An empty list is a failure, so a misspelt name does not look like success.
    return failed.isEmpty() && !cases.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

Journey::Journey()
{
    // abandon() is static and reaches the running journey through this pointer, so a process holds
    // one journey.
    currentJourney = this;
    options.language = "en_US";
}

// Defined here because the header only declares Desktop and ChildProcess, and the unique pointers
// need the complete types to delete them.
Journey::~Journey() = default;

int Journey::run(Journey &journey, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    if (arguments.value(0) != kHere)
        return runCases(listCases(arguments));
    // QTest takes the first argument for the program name, so "--here" gives up its place to it
    // and the case name stays second.
    arguments.first() = argv[0];
    return QTest::qExec(&journey, arguments);
}

void Journey::abandon()
{
    // The application is in the middle of something, so it is left as it is; the display ends with us.
    currentJourney->reportFailure();
    // _Exit runs no destructors, so the phase and then the profile it works on are released by
    // hand. It does not flush the output streams either.
    currentJourney->m_phase.reset();
    currentJourney->m_profile.reset();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

// QTest calls this before the test function. A phase leaves the switch as it is, because it works
// on the profile of the journey that started it.
void Journey::init()
{
    m_profile = std::make_unique<TestProfile>();
    // The web engine is slow to start, and most journeys have no use for it.
    if (!QString(QTest::currentTestFunction()).startsWith(kPhasePrefix))
        setRemote(standin::remoteconfig::kHost, "PreloadMissingFonts", false);
}

// The order matters. The report needs the application and the log, the phase ends before the
// profile goes, and the windows must close while their display still exists.
void Journey::cleanup()
{
    if (QTest::currentTestFailed())
        reportFailure();
    m_phase.reset();
    quit();
    m_desktop.reset();
    m_profile.reset();
}

void Journey::reportFailure()
{
    const QStringList log = m_profile->log().split('\n', Qt::SkipEmptyParts);
    // Of 40 lines this keeps those from index 25 on; of 10 lines it keeps them all.
    qInfo().noquote() << "The log ends:\n" + log.mid(qMax(0, log.size() - kLogTailLines)).join('\n');
    // Without an application, before start() or after quit(), there is nothing to show.
    if (m_application)
        qInfo().noquote() << "The screen:"
                          << ui::screenshot(QString("failed-") + QTest::currentTestFunction());
}

void Journey::setRemote(const QString &group, const QString &key, const QVariant &value)
{
    if (!standin::remoteconfig::setValue(group, key, value))
        ui::giveUp("Cannot set " + key);
}

void Journey::start(const QString &appName, const QString &document)
{
    // The desktop stays until cleanup(), so this also catches a second start after quit().
    if (m_desktop)
        ui::giveUp("The add-on starts once in a process: restart in a phase");
    options.appName = appName;
    if (!document.isEmpty())
        options.documents << (QDir::isAbsolutePath(document) ? document : workbench::samples::path(document));
    // Comes before the application object, which reads DISPLAY when it is made.
    m_desktop = std::make_unique<Desktop>();

    QString error;
    if (!workbench::Workbench::prepareProcess(options, &error))
        ui::giveUp(error);
    // Static, because Qt keeps using argc and argv for as long as the application object lives.
    static QByteArray program = QFile::encodeName(thisProgram());
    static char *argv[] = {program.data(), nullptr};
    static int argc = 1;
    m_application = std::make_unique<workbench::Workbench>(argc, argv);

    const QWidget *first = m_application->start(options, &error);
    if (!first)
        ui::giveUp(error);
    ui::waitUntil([first] { return first->isActiveWindow(); }, "the window to become active");
}

void Journey::quit()
{
    // Lets cleanup() call this safely after a journey that has already quit, or never started.
    if (!m_application)
        return;
    // With clean undo stacks the documents count as unmodified, so closing does not have to ask
    // about saving.
    for (const Document *open : CoreApplication::instance()->documents())
        open->undoStack()->setClean();
    // Queued, because quit() has no effect until the event loop below is running.
    QTimer::singleShot(0, m_application.get(), [] {
        QApplication::closeAllWindows();
        QApplication::quit();
    });
    QApplication::exec();
    m_application.reset();
}

void Journey::signIn(const QString &accountId)
{
    standin::Session *session = standin::Session::instance();
    // The answer may come after this returns, when the account was signed in already.
    const auto failed = std::make_shared<bool>(false);
    // The callback shares ownership of the flag, so a late answer does not write to a variable
    // that is gone.
    session->signIn(accountId, [failed](bool ok) { *failed = !ok; });
    ui::waitUntil([&] { return *failed || session->account().id == accountId; }, "the sign-in");
    if (*failed)
        ui::giveUp("The sign-in failed");
}

void Journey::signOut()
{
    standin::Session::instance()->signOut();
}

// Usable between start() and quit(). document() and fontBox() build on it and need a document
// window to be current.
workbench::DocumentWindow *Journey::window() const
{
    return qobject_cast<workbench::DocumentWindow *>(m_application->currentMainWindow());
}

Document *Journey::document() const
{
    return window()->document();
}

VxGalleryFontComboBox *Journey::fontBox() const
{
    return ui::find<VxGalleryFontComboBox>("VxGalleryFontComboBox", window()->headerBar());
}

bool Journey::isInstalled(const QString &name)
{
    return standin::FontTable::instance()->contains(name);
}

// Reads the fonts from the glyph runs of the finished layout, so a font that Qt substituted
// appears under its own name and not under the one requested.
QStringList Journey::glyphFamilies() const
{
    QStringList families;
    for (QGraphicsItem *item : document()->widget()->findChild<QGraphicsView *>()->items()) {
        const auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        // An item that is not text gives an invalid block, and the loop does not run.
        for (QTextBlock block = text ? text->document()->begin() : QTextBlock(); block.isValid();
             block = block.next()) {
            // The length of a block includes its separator: "abc" has length 4, and 3 characters
            // are asked for.
            for (const QGlyphRun &run : block.layout()->glyphRuns(0, block.length() - 1))
                families << run.rawFont().familyName();
        }
    }
    families.removeDuplicates();
    return families;
}

QWidget *Journey::openFontBox(VxGalleryFontComboBox *box)
{
    box = box ? box : fontBox();
    // The arrow is at the right end, or at the left in a right-to-left layout. In a box 120 wide
    // the click falls at 110 or at 10.
    const int arrowX = box->isRightToLeft() ? kArrowInset : box->width() - kArrowInset;
    user::click({box, QPoint(arrowX, box->height() / 2)});
    QWidget *popup = box->popupWidget();
    ui::waitUntil([popup] { return popup->isVisible() && QApplication::activeWindow() == popup; },
                  "the font box to open");
    return popup;
}

// Returns at once, so the phase runs alongside the journey. Starting another one ends a phase that
// is still running.
void Journey::startPhase(const QString &function)
{
    m_phase = startCase(function);
}

bool Journey::finishPhase()
{
    // Waits in short slices and handles events in between, so this application stays responsive
    // while the phase runs. Needs a startPhase() before it.
    while (m_phase->state() != QProcess::NotRunning && !m_phase->waitForFinished(kPollMs)) {
        if (m_application)
            QTest::qWait(0);
    }
    // Empties m_phase, while the process itself lives until its result has been read.
    return hasPassed(*std::exchange(m_phase, nullptr));
}

bool Journey::runPhase(const QString &function)
{
    startPhase(function);
    return finishPhase();
}

void Journey::announce(const QString &milestone)
{
    // The file's existence is the whole message. It is not removed here, so a name serves once per
    // profile, and a wait that begins after the announcement returns at once.
    writeFile(m_profile->path("milestones/" + milestone), {});
}

void Journey::waitForAnnouncement(const QString &milestone)
{
    ui::waitUntil([&] { return QFile::exists(m_profile->path("milestones/" + milestone)); }, milestone);
}
