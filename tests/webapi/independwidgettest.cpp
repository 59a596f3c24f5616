/*
 * Checks how the widget that hosts web content behaves towards its popup: it survives the popup's
 * end, can move to another one, and gives up its content after being hidden for too long. A second
 * test covers how the content's size passes to the host and its frame.
 */
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxonlinewidget.h"
#include "foundation/settings.h"
#include "support/testprofile.h"
#include "webapi/vplumecommonindependwidget.h"

#include <QSignalSpy>

class IndependWidgetTest : public QObject
{
    Q_OBJECT
private slots:
    void outlivesItsPopupUntilHiddenForTooLong()
    {
        // No waiting time, so the timeout is due as soon as events are processed.
        setCommonPluginSettingValue("webwidget", "backroundinterval", 0);
        auto first = std::make_unique<VPopupWidget>(nullptr);
        // A QPointer turns null when its widget is deleted, which is how the test sees who is
        // still alive.
        const QPointer host = new VPlumeCommonIndependWidget(first.get());
        const QPointer content = new QWidget;
        host->setContentWidget(content);
        connect(first.get(), &VPopupWidget::aboutToDestory, host, &VPlumeCommonIndependWidget::onPopupQuit);
        QSignalSpy timedOut(host, &VPlumeCommonIndependWidget::timeOut);
        first->show();
        QVERIFY(host->isIndependent());

        // The host is a child of this popup and would be deleted with it if it did not leave its
        // parent in time.
        first.reset();
        QVERIFY(host && !host->parent() && !host->isIndependent());
        QWidget second;
        second.show();
        host->attachToPopup(&second);
        QVERIFY(content->isVisible());
        // A timer that was still running would fire in this turn.
        QCoreApplication::processEvents();
        QVERIFY(timedOut.isEmpty());

        second.hide();
        QTRY_VERIFY(!content);
        QCOMPARE(timedOut.size(), 1);
    }

    void fixesItsSizeUnlessTheContentDoes()
    {
        VxOnlineWidget frame;
        // Declared after the frame so that it is destroyed first; the frame would otherwise delete
        // a child that lives on the stack.
        VPlumeCommonIndependWidget host(&frame);
        auto *content = new QWidget;
        host.setContentWidget(content);
        content->setFixedSize(300, 200);
        // With this property the content looks after its size itself, and the frame keeps its
        // minimum of 0 by 0.
        content->setProperty("handleUpdateSize", true);
        host.onUpdateWidgetSize();
        QCOMPARE(frame.minimumSize(), QSize(0, 0));

        content->setProperty("handleUpdateSize", false);
        host.onUpdateWidgetSize();
        QCOMPARE(host.maximumSize(), QSize(300, 200));
        QCOMPARE(frame.minimumSize(), QSize(300, 200));
    }
};

GLYPHORA_TEST_MAIN(IndependWidgetTest, QApplication)
#include "independwidgettest.moc"
