/*
 * Tests the small widgets and the skin that an add-on finds in the host: theme colours and icons,
 * resources, the line editor, bubbles, shadows and toasts. The look is installed once, and each
 * test works on top of it with widgets of its own. The skin and the layout direction belong to the
 * whole application, so cleanup() puts both back after each test.
 */
#include "foundation/extendresource.h"
#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/host/nuolite/vlitelineeditor.h"
#include "foundation/host/nuolite/vlitepopupwidget.h"
#include "foundation/host/nuolite/vliteshadowborder.h"
#include "foundation/host/nuolite/vlitetoastwidget.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "host/look/look.h"
#include "support/testprofile.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Keeps "x" from the line edit, as the search box does with the paste shortcut.
class PickyEditor : public VLiteLineEditor
{
protected:
    // The line edit inside is the one that gets the keys, yet this handler of the widget around it
    // has to see them first; a key it does not pass on is never typed.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_X)
            VLiteLineEditor::keyPressEvent(event);
    }
};

} // namespace

class WidgetKitTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { look::install(); }

    void cleanup()
    {
        // Also runs after a test that failed halfway, so the next one does not start dark or
        // mirrored.
        look::setDark(false);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void themeAndIconsFollowTheSkin()
    {
        VAppSkin *skin = VApplication::instance()->skin();
        // A value holds the light colour, then the dark one. Derived takes its text from Base and
        // its border from a named colour. Circle names itself as its base, so a lookup there has
        // to end and give the caller's default, blue.
        writeFile(TestProfile::current().path("theme/a.ini"),
                  "[Base]\ntext = #ff0000 | #00ff00\n"
                  "[Derived]\nbase = Base\nborder = @VD_IconColor\n"
                  "[Circle]\nbase = Circle\n");
        QVERIFY(skin->addSubPackage("test", TestProfile::current().path("theme")));
        QPixmap red(16, 16);
        red.fill(Qt::red);
        // Made once, before the skin changes: the same icon must later show the new colour, so it
        // may not keep the one it had here.
        const QIcon icon = skin->liteSkin()->recolorIcon(red, "VD_IconColor");
        const auto iconColor = [&] { return icon.pixmap(16).toImage().pixelColor(8, 8); };
        const QColor lightIcon = iconColor();
        QCOMPARE(VDrawHelper::getColorFromTheme("Derived", "text"), QColor(Qt::red));
        QCOMPARE(VDrawHelper::getColorFromTheme("Circle", "text", Qt::blue), QColor(Qt::blue));

        QSignalSpy changed(skin, &VSkin::skinChanged);
        look::setDark(true);
        // One switch, one signal, even though palette, theme and icons all change.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(VDrawHelper::getHintFromTheme("PlumeBaseConfig", "is-dark-skin"), 1);
        QCOMPARE(VDrawHelper::getColorFromTheme("Derived", "text"), QColor(Qt::green));
        QVERIFY(iconColor() != lightIcon);
        QCOMPARE(iconColor(), VDrawHelper::getColorFromTheme("Derived", "border"));
        QVERIFY(QApplication::palette().window().color().lightness() < 100);

        QVERIFY(skin->removeSubPackage("test"));
        // The colours go with their package; without a default the answer is an invalid colour.
        QVERIFY(!VDrawHelper::getColorFromTheme("Derived", "text").isValid());
    }

    void addOnResourcesAreWhereTheHostLooks()
    {
        // Set before the add-on's resources are registered, since registering brings in its
        // translation, which must leave the direction alone.
        QApplication::setLayoutDirection(Qt::RightToLeft);
        registerExtendResource();
        QVERIFY2(QApplication::isRightToLeft(), "the add-on's translation reset the direction");
        QVERIFY(QMovie(":/gif/loading-data.gif").frameCount() > 1);
        QVERIFY(VDrawHelper::getColorFromTheme("VOlFontGalleryTip_Error", "background").isValid());
        QDirIterator files(":/icons", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
        // Without this an empty folder would pass, as the loop below would check nothing.
        QVERIFY(files.hasNext());
        while (files.hasNext())
            QVERIFY2(!QIcon(files.next()).pixmap(16).isNull(), qPrintable(files.filePath()));
    }

    void editorSubclassesSeeKeysAndReturnComesOnce()
    {
        PickyEditor editor;
        QSignalSpy returned(&editor, &VLiteLineEditor::returnPressed);
        // The "x" is lost on the way, so "axb" becomes "ab". Return passes through both widgets
        // and may still be reported only once.
        QTest::keyClicks(editor.lineEdit(), "axb");
        QTest::keyClick(editor.lineEdit(), Qt::Key_Return);
        QCOMPARE(editor.text(), "ab");
        QCOMPARE(returned.size(), 1);
    }

    void bubbleOpensOnItsSide_data()
    {
        QTest::addColumn<int>("anchorX");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("opensLeft");
        // The bubble is asked to open on the left each time. At 300 it has the room; at 10 it has
        // not and goes to the right; in a mirrored layout left means right.
        QTest::newRow("as asked") << 300 << false << true;
        QTest::newRow("no room") << 10 << false << false;
        QTest::newRow("mirrored") << 300 << true << false;
    }

    void bubbleOpensOnItsSide()
    {
        QFETCH(int, anchorX);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, opensLeft);
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QWidget anchor(nullptr, Qt::FramelessWindowHint);
        anchor.setGeometry(anchorX, 200, 40, 40);
        anchor.show();
        VLitePopupWidget bubble(nullptr, Qt::ToolTip);
        bubble.setContentWidget(new VLiteLabel("Some words"));
        bubble.setPopupDirection(VLitePopupWidget::PopupLeft);
        bubble.popup(&anchor);
        // Whichever side it takes, it may not cover its anchor.
        QVERIFY(!bubble.geometry().intersects(anchor.geometry()));
        QCOMPARE(bubble.x() < anchor.x(), opensLeft);
    }

    void shadowFollowsItsHostWithoutCoveringIt()
    {
        QWidget host(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        auto *shadow = new VLiteShadowBorder(&host, &host);
        host.setGeometry(100, 100, 200, 100);
        host.show();
        // Moved after it is shown, so the shadow has to follow and not just start in the right
        // place.
        host.move(150, 120);
        // 10 pixels more on each side of the host: 150 - 10, 120 - 10, 200 + 20 and 100 + 20.
        QTRY_COMPARE(shadow->geometry(), QRect(140, 110, 220, 120));
        // The mask leaves out the middle, where the host is.
        QVERIFY(shadow->isVisible() && !shadow->mask().contains(shadow->rect().center()));
        host.hide();
        QVERIFY(!shadow->isVisible());
    }

    void hiddenToastStillClosesItself()
    {
        QWidget view;
        // The view is never shown, so the toast inside it is not visible either, and closing must
        // not depend on that. The pointer turns null when the closed toast deletes itself.
        QPointer toast = new VLiteToastWidget(&view, {});
        toast->setAttribute(Qt::WA_DeleteOnClose);
        toast->show(&view, Qt::AlignTop);
        toast->setAutoHide(true);
        // Waits up to 30 seconds, as the usual 5 may be less than a toast stays.
        QTRY_VERIFY_WITH_TIMEOUT(!toast, 30000);
    }
};

GLYPHORA_TEST_MAIN(WidgetKitTest, VxApplication)
#include "widgetkittest.moc"
