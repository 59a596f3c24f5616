/*
 * Follows the tips of a gallery font box from being shown to fading out, with the queue behind
 * them. The fixture builds a window with a view, a font box in it and the manager under test, and
 * finds the tip and its animation among the box's children. Tests move the animation's clock by
 * hand instead of waiting for it. What follows the end of a fade still needs a turn of the event
 * loop, hence the QTRY checks.
 */
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "gallery/tips/volfontgallerytipmgr.h"
#include "host/vshell/gallery/fontcommand.h"
#include "support/testprofile.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Gives the window an active view, over which the tips are centred; a document is not needed for
// that.
class EmptyView : public VxView
{
public:
    IVDocument *document() const override { return nullptr; }
};

struct TipFixture
{
    TipFixture()
    {
        window.addView(new EmptyView);
        window.resize(700, 500);
        window.show();
    }

    VOlFontGalleryTip *tip() const { return box->findChild<VOlFontGalleryTip *>(); }
    QPropertyAnimation *fade() const { return tip()->findChild<QPropertyAnimation *>(); }
    // Jumping to the end finishes the animation as if its time had run out.
    void finishFade() const { fade()->setCurrentTime(fade()->duration()); }

    void send(QEvent::Type type) const
    {
        QEvent event(type);
        QApplication::sendEvent(tip(), &event);
    }

    FontCommand command;
    VxMainWindow window;
    // Members are built in the order of declaration: the box needs the command and the window, and
    // the manager needs the box.
    QWidget *box = command.createBox(FontCommand::BoxForm::ToolBar, &window);
    VOlFontGalleryTipMgr tips{box};
};

} // namespace

class GalleryTipTest : public QObject
{
    Q_OBJECT
private slots:
    void tipsTakeTurnsOverTheDocument()
    {
        TipFixture f;
        f.tips.showTip({VOlFontGalleryTipInfo::Success, {}, "A rather long first tip"});
        f.tips.showTip({VOlFontGalleryTipInfo::Failure, {}, "second"});
        const QWidget *view = f.window.getActiveView();
        // Kept, because the second tip reuses the same widget and changes its width.
        const int firstWidth = f.tip()->width();
        QVERIFY(f.tip()->isVisible());
        QCOMPARE(f.tip()->themeClass(), "VOlFontGalleryTip_Success");
        // Centred across the view, 77 pixels below its top.
        QCOMPARE(f.tip()->pos(), view->mapToGlobal({(view->width() - firstWidth) / 2, 77}));
        QVERIFY2(!QApplication::activePopupWidget(), "a popup would take the keyboard");

        f.finishFade();
        QVERIFY(f.tip()->isHidden());
        QTRY_VERIFY(f.tip()->isVisible());
        QCOMPARE(f.tip()->themeClass(), "VOlFontGalleryTip_Error");
        QVERIFY(f.tip()->width() < firstWidth);
    }

    void pointerHoldsATipAndAClickDoesNotStallTheQueue()
    {
        TipFixture f;
        f.tips.showTip({0, {}, "first"});
        f.tips.showTip({0, {}, "second"});
        // Late enough in the fade for the tip to be more than half transparent.
        f.fade()->setCurrentTime(2800);
        QVERIFY(f.tip()->windowOpacity() < 0.5);
        f.send(QEvent::Enter);
        QCOMPARE(f.tip()->windowOpacity(), 1.0);
        QCOMPARE(f.fade()->state(), QAbstractAnimation::Stopped);

        QTest::mouseClick(f.tip(), Qt::LeftButton);
        QVERIFY(f.tip()->isHidden());
        // The click hides the tip but sets the fade going again, as it is the end of the fade that
        // brings up the next tip.
        QCOMPARE(f.fade()->state(), QAbstractAnimation::Running);
        f.finishFade();
        QTRY_COMPARE(f.tip()->info().text, "second");
    }

    void tipComesBackWithItsBoxOnlyWhileItFades()
    {
        TipFixture f;
        f.tips.showTip({0, {}, "first"});
        f.box->hide();
        QVERIFY(f.tip()->isHidden());
        f.box->show();
        QVERIFY(f.tip()->isVisible());
        f.box->hide();
        // The fade runs out while the box is hidden, so this time there is nothing to bring back.
        f.finishFade();
        f.box->show();
        QVERIFY(f.tip()->isHidden());
    }

    void slideShowDropsTips()
    {
        TipFixture f;
        f.window.setProperty("slideShow", true);
        f.tips.showTip({0, {}, "dropped"});
        QVERIFY(f.tip()->isHidden());
        f.window.setProperty("slideShow", false);
        f.tips.showTip({0, {}, "shown"});
        // The first tip was dropped, not queued, or it would be showing here.
        QCOMPARE(f.tip()->info().text, "shown");
    }
};

GLYPHORA_TEST_MAIN(GalleryTipTest, VxApplication)
#include "gallerytiptest.moc"
