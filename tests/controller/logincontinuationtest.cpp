/*
 * Checks that a click on a cloud font, held up by signing in, is repeated after the dialog is
 * accepted, unless the document or caret has changed or the device is outside the test group. Each
 * data row names an event staged between login() and the accepting, the log text that marks the
 * outcome, and the clicks expected. Waiting for that text gives an expected count of zero its
 * meaning.
 */
#include "controller/controllerfixture.h"

#include "controller/volfontlogincontinuationshortenlogic.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "host/vrt/hostconfig.h"

#include <QDialog>

namespace {

VOlFontGalleryModelFontItem *addCloudFontRow(VGalleryAbstractModel *model)
{
    VOlFontGalleryModelFontItem *row =
        controller().createGalleryFontItemByName("Cloud", false, false, true, model);
    model->addElement(row);
    return row;
}

// Tries the device ids 1, 2, 3 and so on until isHitABTest() gives the wanted answer, so the test
// need not know how ids are divided. It ends only if some id falls in the wanted group.
void putDeviceInTestGroup(bool inGroup)
{
    int id = 0;
    do
        standin::setDeviceId(QString::number(++id));
    while (controller().loginContinuationLogic()->isHitABTest() != inGroup);
}

} // namespace

class LoginContinuationTest : public QObject
{
    Q_OBJECT
private slots:
    // The next row must start signed out again, or login() would have no dialog to show.
    void cleanup() { standin::Session::instance()->signOut(); }

    void repeatsTheClickUnlessTheUserMovedOn_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("lastLogText");
        QTest::addColumn<int>("clicks");
        const QString moved = "m_insertPosInfo != insertPosInfo";
        QTest::newRow("nothing happened") << ""
                                          << "_mockFontItemClicked()" << 1;
        QTest::newRow("list rebuilt") << "rebuild"
                                      << "find or create new font items" << 1;
        QTest::newRow("other document") << "open" << moved << 0;
        QTest::newRow("caret moved") << "type" << moved << 0;
        QTest::newRow("control group") << "device"
                                       << "!isHitABTest()" << 0;
    }

    void repeatsTheClickUnlessTheUserMovedOn()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, lastLogText);
        putDeviceInTestGroup(meanwhile != "device");
        VxMainWindow window;
        Document *document = openDocument(window, {"Arial"});
        auto *combo = new VxGalleryFontComboBox(nullptr, &window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window, kPatienceMs));
        VGalleryAbstractModel *model = combo->model();
        VOlFontGalleryModelFontItem *row = addCloudFontRow(model);
        QSignalSpy clicked(model, &VGalleryAbstractModel::indexClicked);
        // The log grows over the rows, and two of them wait for the same text. Searching only what
        // is new keeps an earlier row from ending the wait.
        const int logStart = TestProfile::current().log().size();

        controller().loginContinuationLogic()->login(row);
        if (meanwhile == "rebuild") {
            // Another row for the same font takes the place of the one given to login(), so the
            // click has to find its target anew.
            model->removeElement(row);
            addCloudFontRow(model);
        } else if (meanwhile == "open") {
            openDocument(window, {"Arial"});
        } else if (meanwhile == "type") {
            document->insertText("more");
        }
        // Nothing waits here, so login() must return with its dialog already open.
        auto *dialog = window.findChild<QDialog *>("signInDialog");
        QVERIFY(dialog);
        dialog->accept();

        const auto newLog = [logStart] { return TestProfile::current().log().mid(logStart); };
        QVERIFY2(eventually([&] { return newLog().contains(lastLogText); }), qPrintable(newLog()));
        QTEST(clicked.size(), "clicks");
    }
};

GLYPHORA_TEST_MAIN(LoginContinuationTest, VxApplication)
#include "logincontinuationtest.moc"
