#include "foundation/storewrites.h"
#include "foundation/host/vshell/vxapplication.h"
#include "support/testprofile.h"

#include <QtTest>

namespace {

QStringList &written()
{
    static QStringList log;
    return log;
}

void write(const QString &what)
{
    storewrites::write([what] { written() << what; });
}

// Notes how many writes had run when the widget was painted.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }

    std::optional<int> writtenAtPaint;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !writtenAtPaint)
            writtenAtPaint = written().size();
        return false;
    }
};

// Paints twice, the second time in a turn of its own, as a list that gets its rows after its first paint.
class PaintsAgain : public QWidget
{
public:
    using QWidget::QWidget;

    int paints = 0;
    std::optional<int> writtenAtSecondPaint;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (++paints == 1)
            update();
        else if (paints == 2)
            writtenAtSecondPaint = written().size();
    }
};

} // namespace

class StoreWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { written().clear(); }
    void heldWritesWaitUntilThePaint_data();
    void heldWritesWaitUntilThePaint();
    void heldWritesWaitForThePaintsThatFollow();
    void heldWritesRunAtQuit();
};

void StoreWritesTest::heldWritesWaitUntilThePaint_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("painted") << "painted";
    QTest::newRow("hidden before it was painted") << "hidden";
    QTest::newRow("deleted") << "deleted";
}

void StoreWritesTest::heldWritesWaitUntilThePaint()
{
    QFETCH(QString, end);
    write("before");
    QCOMPARE(written(), QStringList{"before"});

    auto *popup = new QWidget;
    popup->resize(100, 60);
    const PaintSpy spy(popup);
    storewrites::holdUntilPainted(popup);
    write("first");
    write("second");
    QTest::qWait(0);
    QCOMPARE(written(), QStringList{"before"});

    if (end == "painted") {
        popup->show();
        QTRY_VERIFY(spy.writtenAtPaint);
        QCOMPARE(*spy.writtenAtPaint, 1);
    } else if (end == "hidden") {
        popup->show();
        popup->hide();
    } else {
        delete std::exchange(popup, nullptr);
    }
    QTRY_COMPARE(written(), (QStringList{"before", "first", "second"}));
    delete popup;

    // One that comes before the held ones have run still follows them.
    QWidget again;
    storewrites::holdUntilPainted(&again);
    write("third");
    again.show();
    again.hide();
    write("fourth");
    QCOMPARE(written(), (QStringList{"before", "first", "second", "third", "fourth"}));
}

void StoreWritesTest::heldWritesWaitForThePaintsThatFollow()
{
    write("before");
    QWidget popup;
    popup.resize(100, 60);
    auto *rows = new PaintsAgain(&popup);
    rows->setGeometry(0, 20, 100, 40);
    storewrites::holdUntilPainted(&popup);
    write("held");
    popup.show();
    QTRY_COMPARE(rows->paints, 2);
    QCOMPARE(rows->writtenAtSecondPaint, 1);
    QTRY_COMPARE(written(), (QStringList{"before", "held"}));
}

// A popup that is never painted holds its writes no longer than the application lives. Last, as the quit
// cannot be undone.
void StoreWritesTest::heldWritesRunAtQuit()
{
    QWidget popup;
    storewrites::holdUntilPainted(&popup);
    write("held");
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    QCOMPARE(written(), QStringList{"held"});
    write("after the quit");
    QCOMPARE(written(), (QStringList{"held", "after the quit"}));
}

GLYPHORA_TEST_MAIN(StoreWritesTest, VxApplication)
#include "storewritestest.moc"
