/*
 * Sets the debug switch, shows two preview cards, and checks that a click and a leave event close
 * neither, while Escape in the first card's list hides both.
 */
#include "cardfixture.h"
#include "foundation/host/vrt/vcc.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QtTest>

// A program of its own, because the switch is read once in a process.
class PreviewDebugTest : public QObject
{
    Q_OBJECT
private slots:
    void onlyEscapeClosesCards()
    {
        // Must come before the fixtures, since the switch is read once in a process.
        vrt::vcc::setValue("zedadedor/plugins/plumepreview/debug", true);
        CardFixture first, second;
        first.show();
        second.show();

        QTest::mouseClick(&first.list, Qt::LeftButton);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(first.card, &leave);
        QVERIFY(first.card->isVisible() && second.card->isVisible());

        QTest::keyClick(&first.list, Qt::Key_Escape);
        QVERIFY(first.card->isHidden() && second.card->isHidden());
    }
};

GLYPHORA_TEST_MAIN(PreviewDebugTest, QApplication)
#include "previewdebugtest.moc"
