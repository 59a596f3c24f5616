/*
 * Checks that a walk through a font list draws the installed fonts' names into the picture store
 * in short turns of the event loop, and gives way to input. One test interrupts a walk after its
 * first turn and counts the pictures before and after; the other measures how long a key waits.
 * Both put the walker on a list inside a small window, since keys, the mouse and hiding that
 * window are what stop it for a while.
 */
#include "menulist/kit/fontnames/fontnamewalker.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vshell/vxapplication.h"
#include "menulist/kit/fontnames/namepicturestore.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "support/patience.h"
#include "support/testprofile.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using Drawer = VOlfSubsetFontDrawer;

// The text is left empty here, because each picture takes its font's own name.
const FontNameDrawInfo kLook{{}, Qt::black, 24, 14};
// Far more than one turn draws, as in a large font list.
constexpr int kManyFamilies = 10000;
// More than one turn draws.
constexpr int kFamilies = 300;
// A turn draws for a few milliseconds and one name more; a walk that does not yield keeps input waiting
// for seconds.
constexpr int kPromptMs = 100;

// With cloudEvery 4, indexes 0, 4, 8 and so on are cloud fonts, which leaves 225 of 300 installed;
// 0 makes all of them installed. The prefix keeps one test's names apart from another's.
QList<PlumeFont> families(const QString &prefix, int count, int cloudEvery = 0)
{
    QList<PlumeFont> fonts;
    for (int index = 0; index < count; ++index) {
        PlumeFont font;
        font.name = QString("%1 %2").arg(prefix).arg(index, 5, 10, QChar('0'));
        font.id = font.name;
        font.isInstalled = cloudEvery == 0 || index % cloudEvery != 0;
        fonts << font;
    }
    return fonts;
}

// Has to match the key under which the drawer keeps a name, or keptCount would find nothing.
NamePictureStore::Key keptKey(const PlumeFont &font)
{
    return {font.name, font.path, font.name, kLook.color, kLook.height, kLook.pixelSize};
}

int keptCount(const QList<PlumeFont> &fonts)
{
    const NamePictureStore kept(VOlFontPath::getFontCachePath() + "names");
    return int(std::count_if(fonts.begin(), fonts.end(),
                             [&](const PlumeFont &font) { return kept.contains(keptKey(font)); }));
}

int installedCount(const QList<PlumeFont> &fonts)
{
    return int(
        std::count_if(fonts.begin(), fonts.end(), [](const PlumeFont &font) { return font.isInstalled; }));
}

// A drop-down with a list that is walked and a box that takes the keys.
struct DropDown
{
    DropDown()
    {
        window.resize(200, 200);
        edit->move(0, 150);
        window.show();
    }

    QWidget window;
    // The window owns both widgets, so it must be declared, and thus constructed, before them.
    QWidget *list = new QWidget(&window);
    QLineEdit *edit = new QLineEdit(&window);
};

using Interruption = std::function<void(DropDown &)>;

} // namespace

// Lets a std::function be a column of test data.
Q_DECLARE_METATYPE(Interruption)

class FontNameWalkerTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsEveryNameOnceInTurnsThatYield_data();
    void drawsEveryNameOnceInTurnsThatYield();
    void inputStaysPromptDuringALongWalk();
};

void FontNameWalkerTest::drawsEveryNameOnceInTurnsThatYield_data()
{
    QTest::addColumn<int>("cloudEvery");
    QTest::addColumn<int>("keptBefore");
    QTest::addColumn<Interruption>("interrupt");
    // Whether the walker has stopped drawing as soon as the interruption returns. The walk has to
    // finish later in either case.
    QTest::addColumn<bool>("stops");
    const Interruption none = [](DropDown &) {};
    QTest::newRow("undisturbed") << 0 << 0 << none << false;
    QTest::newRow("cloud fonts are left to their rows") << 4 << 0 << none << false;
    QTest::newRow("kept names are skipped") << 0 << 30 << none << false;
    QTest::newRow("a key") << 0 << 0 << Interruption([](DropDown &dropDown) {
        QTest::keyClick(dropDown.edit, Qt::Key_Down);
    }) << true;
    QTest::newRow("the mouse") << 0 << 0 << Interruption([](DropDown &dropDown) {
        QMouseEvent move(QEvent::MouseMove, {5, 5}, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(dropDown.list, &move);
    }) << true;
    QTest::newRow("a paint once it has begun")
        << 0 << 0 << Interruption([](DropDown &dropDown) { dropDown.list->repaint(); }) << false;
    QTest::newRow("closed and opened") << 0 << 0 << Interruption([](DropDown &dropDown) {
        dropDown.window.hide();
        QVERIFY(!dropDown.list->isVisible());
        dropDown.window.show();
    }) << true;
}

void FontNameWalkerTest::drawsEveryNameOnceInTurnsThatYield()
{
    QFETCH(int, cloudEvery);
    QFETCH(int, keptBefore);
    QFETCH(Interruption, interrupt);
    QFETCH(bool, stops);
    // The row's tag is the prefix, so pictures kept by an earlier row are not taken for this
    // one's.
    const QList<PlumeFont> fonts = families(QTest::currentDataTag(), kFamilies, cloudEvery);
    for (const PlumeFont &font : fonts.mid(0, keptBefore)) {
        FontNameDrawInfo info = kLook;
        info.text = font.name;
        QVERIFY(Drawer::instance()->drawAhead(font, info));
    }

    DropDown dropDown;
    FontNameWalker walker(Drawer::instance(), dropDown.list, nullptr);
    QSignalSpy done(&walker, &FontNameWalker::sigDone);
    walker.walk(fonts, kLook);
    // The walk only begins once the event loop runs.
    QVERIFY(!walker.isDrawing());
    // A pass of the event loop runs one turn at most. The interruption comes after the first turn.
    int turns = 0;
    // Stays below any real count, so the check after the loop fails if the interruption never took
    // place.
    int keptAtInterruption = -1;
    QDeadlineTimer patience(kPatienceMs);
    while (done.isEmpty() && !patience.hasExpired()) {
        QCoreApplication::processEvents();
        // Passes in which the walker pauses are not counted, and the lines below run once, at the
        // second pass that finds it drawing.
        if (!walker.isDrawing() || ++turns != 2)
            continue;
        keptAtInterruption = keptCount(fonts);
        interrupt(dropDown);
        QCOMPARE(walker.isDrawing(), !stops);
    }

    // Reported once, even when the walk was stopped and resumed.
    QCOMPARE(done.size(), 1);
    QVERIFY2(turns > 2, "the walk did not yield between turns");
    QVERIFY(keptAtInterruption > keptBefore && keptAtInterruption < installedCount(fonts));
    QCOMPARE(keptCount(fonts), installedCount(fonts));
    // Names kept beforehand are not drawn again: with 30 of 300 kept, the walker draws 270.
    QCOMPARE(walker.drawnCount(), installedCount(fonts) - keptBefore);
}

// Measured, not slept: a key posted during the walk is handled by the next pass of the event loop.
void FontNameWalkerTest::inputStaysPromptDuringALongWalk()
{
    DropDown dropDown;
    FontNameWalker walker(Drawer::instance(), dropDown.list, nullptr);
    walker.walk(families("Many", kManyFamilies), kLook);
    QTRY_VERIFY(walker.isDrawing());

    QElapsedTimer wait;
    qint64 handledAfter = -1;
    struct KeyWatch : QObject
    {
        std::function<void()> onKey;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::KeyPress)
                onKey();
            // The key still reaches the edit box; the watch only notes the time.
            return false;
        }
    } watch;
    watch.onKey = [&] { handledAfter = wait.elapsed(); };
    dropDown.edit->installEventFilter(&watch);
    wait.start();
    // Posted, so that it has to wait for the current turn to end as real input would. Qt deletes
    // the event, which is why it is on the heap.
    QCoreApplication::postEvent(dropDown.edit,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QTRY_VERIFY(handledAfter >= 0);
    QVERIFY2(handledAfter < kPromptMs, qPrintable(QString("the key waited %1 ms").arg(handledAfter)));
    // The key has paused the walk, not ended it, and the walk then goes on by itself.
    QVERIFY(!walker.isDrawing() && !walker.isDone());
    QTRY_VERIFY(walker.isDrawing());
}

GLYPHORA_TEST_MAIN(FontNameWalkerTest, VxApplication)
#include "fontnamewalkertest.moc"
