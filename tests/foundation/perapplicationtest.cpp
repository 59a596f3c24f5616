/*
 * Checks the order in which an application quits: callbacks save while the objects still live,
 * then the getters answer null, then the objects are deleted, the last made first. Each step
 * writes to one shared log, compared as a whole at the end.
 */
#include "foundation/perapplication.h"
#include "foundation/host/vshell/vxapplication.h"
#include "support/testprofile.h"

#include <QPointer>
#include <QtTest>

namespace {

QStringList &events()
{
    static QStringList log;
    return log;
}

// An object that notes its end and what the getters answer at that moment.
template <int N>
struct Kept : QObject
{
    static Kept *create() { return new Kept; }
    static Kept *instance() { return perApplicationInstance(&create); }
    ~Kept() override
    {
        // While the second object is deleted the first still exists, so null here means that the
        // getters were closed beforehand.
        const bool gettersNull = !Kept<1>::instance() && !Kept<2>::instance();
        events() << QStringLiteral("delete %1%2").arg(N).arg(gettersNull ? "" : " while getters answer");
    }
};

} // namespace

class PerApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void quitSavesThenClosesThenDeletes();
};

void PerApplicationTest::quitSavesThenClosesThenDeletes()
{
    const QPointer<QObject> first = Kept<1>::instance();
    const QPointer<QObject> second = Kept<2>::instance();
    QVERIFY(first && second && first != second);
    QCOMPARE(Kept<1>::instance(), first.data());

    perapplication::saveAtQuit(first, [&] {
        const bool allLive = first && second && Kept<1>::instance() == first && Kept<2>::instance() == second;
        events() << QStringLiteral("save%1").arg(allLive ? "" : " after an object went");
    });
    {
        // Dies with this block, before the quit, so its callback must leave nothing in the log.
        QObject gone;
        perapplication::saveAtQuit(&gone, [] { events() << "save of a dead context"; });
    }

    // Runs the quit handlers without an event loop.
    QMetaObject::invokeMethod(qApp, "aboutToQuit");

    QCOMPARE(events(), (QStringList{"save", "delete 2", "delete 1"}));
    QVERIFY(!first && !second);
    QVERIFY(perapplication::isQuitting());
    QVERIFY(!Kept<1>::instance());
}

GLYPHORA_TEST_MAIN(PerApplicationTest, VxApplication)
#include "perapplicationtest.moc"
