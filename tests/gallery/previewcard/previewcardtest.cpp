/*
 * Checks the preview cards: where they open, what picture they show, when they hide and what they
 * add for certain fonts. Plain cards are built from smallCard, font cards by CardFixture, and the
 * test service supplies the pictures to download. Positions are exact and rest on the test
 * screen's size and on where the pointer was put beforehand. The login test comes last, as it
 * leaves somebody logged in.
 */
#include "cardfixture.h"
#include "foundation/extendresource.h"
#include "foundation/host/nuolite/vaesencrypt.h"
#include "foundation/host/nuolite/vliteclickablelabel.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/settings.h"
#include "gallery/previewcard/previewlabels.h"
#include "gallery/previewcard/vplumecommonjsapipreviewhost.h"
#include "host/look/look.h"
#include "host/session/session.h"
#include "support/patience.h"
#include "support/testprofile.h"

#include <QtTest>
#include <QtWidgets>

namespace {

// Size of the picture that a card shows when it cannot show the right one, by which the tests
// recognise it.
const QSize kFailureSize(100, 100);

// A label without a pixmap, as while its movie plays, gives a null image; the tests wait for that
// to change.
QImage pictureOf(const VPlumeCommonPreviewDlg *card)
{
    return card->pictureLabel()->pixmap(Qt::ReturnByValue).toImage();
}

QString profileFile(const QString &name)
{
    return TestProfile::current().path(name);
}

QString pictureAddress()
{
    return service().fonts().first()["cloud_font_data"].toObject()["font_big_preview"].toString();
}

VPlumePreviewData smallCard(int placement)
{
    VPlumePreviewData data;
    data.placement = placement;
    // The height is left at 0 and follows from the picture.
    data.cardSize = {216, 0};
    data.pictureSize = {200, 131}; // Makes the card 200 high.
    data.pictureId = "7";
    return data;
}

} // namespace

// Plays the page that a card belongs to: it names the host widget and counts how often it is told
// that the card was hidden.
class ScriptObject : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE QWidget *GetHostWidget() { return host; }
    Q_INVOKABLE QString GetModuleName() { return "page"; }
    Q_INVOKABLE void NotifyJsHidePreview() { ++hides; }

    QWidget *host = nullptr;
    int hides = 0;
};

class PreviewCardTest : public QObject
{
    Q_OBJECT
public slots:
    // May be called on another thread. The thread is noted first, and the members are then written
    // on this object's own thread, where the test reads them.
    void openUrl(const QUrl &url)
    {
        const bool onGuiThread = QThread::currentThread() == thread();
        QMetaObject::invokeMethod(this, [this, url, onGuiThread] {
            m_opened = url;
            m_openedOnGuiThread = onGuiThread;
        });
    }

private slots:
    void initTestCase()
    {
        look::install();
        registerExtendResource();
    }

    // Faults set in the service by one test must not reach the next.
    void cleanup() { service().clearFaults(); }

    void commonCardPlacement_data()
    {
        // The column holds int, and QTest wants the exact type, so the plus signs in the rows turn
        // the enumerators into int.
        QTest::addColumn<int>("placement");
        QTest::addColumn<QRect>("host");
        QTest::addColumn<QPoint>("expected");
        // The pointer is at the host's centre.
        QTest::newRow("right of the host") << +BesideHost << QRect(100, 100, 101, 401) << QPoint(219, 200);
        // On the right the card would need 581 + 18 + 216 = 815 of the screen's 800 pixels, so it
        // goes to the left: 480 - 18 - 216 = 246.
        QTest::newRow("gap does not fit") << +BesideHost << QRect(480, 300, 101, 101) << QPoint(246, 201);
        // This placement stays on the right and is pushed back onto the screen instead: 800 - 216
        // = 584.
        QTest::newRow("fixed gap, clamped")
            << +BesideHostFixedGap << QRect(480, 300, 101, 101) << QPoint(584, 250);
        // The host's last row is 200, and two pixels are left free, so the card starts at 203. It
        // is centred on the pointer: 350 - 108 = 242.
        QTest::newRow("below") << +BelowOrAboveHost << QRect(300, 100, 101, 101) << QPoint(242, 203);
        // Below, the card would end past the screen's 600 pixels, so it sits above: 400 - 2 - 200
        // = 198.
        QTest::newRow("above") << +BelowOrAboveHost << QRect(300, 400, 101, 101) << QPoint(242, 198);
        // A host this tall leaves no room on either side of it, so the card opens beside it with
        // the gap of 18: 401 + 18 = 419.
        QTest::newRow("neither fits") << +BelowOrAboveHost << QRect(300, 100, 101, 401) << QPoint(419, 200);
    }

    void commonCardPlacement()
    {
        QFETCH(int, placement);
        QFETCH(QRect, host);
        VxMainWindow window;
        QWidget list(&window, Qt::Tool | Qt::FramelessWindowHint);
        list.setGeometry(host);
        list.show();
        QCursor::setPos(host.center());
        VPlumeCommonPreviewDlg card(nullptr, nullptr, smallCard(PlacedBySubclass));
        card.setHostWidget(&list, placement);
        card.showPreview(smallCard(placement));
        QVERIFY(card.isVisible());
        QCOMPARE(card.size(), QSize(216, 200));
        QTEST(card.pos(), "expected");
    }

    void commonCardOpensBesideTheTaskPaneAndTellsItsPage()
    {
        VxMainWindow window;
        window.setGeometry(50, 50, 700, 500);
        window.show();
        QWidget *pane = window.taskpaneContainer();
        pane->show();
        QCursor::setPos(pane->mapToGlobal(pane->rect().center()));
        ScriptObject page;
        page.host = pane;
        VPlumePreviewData data = smallCard(BesideTaskPane);
        data.stateVersion = "V2";
        VPlumeCommonPreviewDlg card(nullptr, std::make_unique<VPlumeCommonJsApiPreviewHost>(nullptr, &page),
                                    data);

        card.showPreview(data);
        // right() is the last column inside the rectangle, so the card touches the pane without
        // covering it.
        QCOMPARE(card.geometry().right() + 1, pane->mapToGlobal({}).x());
        QVERIFY(card.isVisible() && !card.pictureIdLabel()->isVisible());

        pane->hide();
        QVERIFY(card.isHidden());
        // The page hears of it once when the card goes with the pane. Asking for the card again
        // while the pane is hidden does not show it.
        QCOMPARE(page.hides, 1);
        card.showPreview(data);
        QVERIFY(card.isHidden());
    }

    // The same file is shown twice, without and with the key in the settings. The card is never
    // visible here; only its picture is looked at.
    void cipheredSvgNeedsTheKeyFromTheSettings()
    {
        // Sixteen bytes each: CBC needs a vector of one AES block, and a key of this length means
        // AES-128.
        const QByteArray key = "0123456789abcdef", vector = "fedcba9876543210";
        QByteArray ciphered;
        QVERIFY(VAesEncrypt::aesEncryptCBCMode(
            "<svg viewBox='0 0 1 1'><rect width='1' height='1' fill='#000'/></svg>", key, vector, ciphered));
        VPlumePreviewData data = smallCard(PlacedBySubclass);
        data.onlyWhenHostVisible = false;
        data.pictureIsSvg = true;
        data.svgColour = "#ff0000";
        data.picturePath = profileFile("ciphered.svg");
        writeFile(data.picturePath, ciphered);
        VPlumeCommonPreviewDlg card(nullptr, nullptr, data);

        card.showPreview(data);
        // Without the key the file cannot be read as SVG, so the card takes the failure picture.
        QCOMPARE(pictureOf(&card).size(), kFailureSize);

        setPluginSettingValue("PreviewSvgKey", QString(key));
        setPluginSettingValue("PreviewSvgIv", QString(vector));
        card.showPreview(data);
        // The file draws in black, so red shows both that it was deciphered and that svgColour
        // replaced the fill. The point lies near the middle of the 200 by 131 picture.
        QCOMPARE(pictureOf(&card).pixelColor(100, 60), QColor(Qt::red));
        QVERIFY(card.isHidden());
    }

    void downloadsThePictureOrShowsTheFailure()
    {
        CardFixture f;
        f.show("Lato", 7, pictureAddress(), profileFile("downloaded.png"));
        // The card opens at once and plays a movie until the picture arrives.
        QVERIFY(f.card->isVisible() && f.card->pictureLabel()->movie());
        QCOMPARE(f.card->titleLabel()->text(), "Lato");
        // 354 is the picture width that CardFixture asks for.
        QTRY_COMPARE_WITH_TIMEOUT(pictureOf(f.card).width(), 354, kPatienceMs);
        QVERIFY(QFileInfo::exists(profileFile("downloaded.png")));

        f.show("Lato", 8, service().url("/files/previews/none.png"), profileFile("none.png"));
        QTRY_COMPARE_WITH_TIMEOUT(pictureOf(f.card).size(), kFailureSize, kPatienceMs);
        // An address of this scheme is judged without a wait, so the failure must be there when
        // showPreview returns.
        f.show("Lato", 8, "ftp://127.0.0.1/a.png", profileFile("none.png"));
        QCOMPARE(pictureOf(f.card).size(), kFailureSize);
    }

    // One card is asked for a picture that must be downloaded and then for one already on disk.
    // The end of the first download must not replace the second picture.
    void lateDownloadLeavesTheNextFontsPictureAlone()
    {
        // Its size differs from that of a downloaded picture, so the last check can tell which one
        // is shown.
        QImage cached(40, 20, QImage::Format_RGB32);
        cached.fill(Qt::blue);
        QVERIFY(cached.save(profileFile("cached.png")));
        CardFixture f;
        f.show("Slow", 7, pictureAddress(), profileFile("late.png"));
        f.show("Cached", 8, pictureAddress(), profileFile("cached.png"));

        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(profileFile("late.png")), kPatienceMs);
        // A download that starts now ends after the late one has reported.
        CardFixture other;
        other.show("Other", 9, pictureAddress(), profileFile("other.png"));
        QTRY_VERIFY_WITH_TIMEOUT(!pictureOf(other.card).isNull(), kPatienceMs);
        QCOMPARE(pictureOf(f.card).size(), cached.size());
    }

    void fontCardSide_data()
    {
        QTest::addColumn<int>("listX");
        QTest::addColumn<bool>("leftFirst");
        QTest::addColumn<double>("offset");
        QTest::addColumn<int>("x");
        // The list ends at 200, and an offset of 0 leaves the usual gap of 2.
        QTest::newRow("right") << 100 << false << 0.0 << 202;
        // 500 + 10 + 370 exceeds the 800 pixels, so the card goes left: 400 - 10 - 370 = 20.
        QTest::newRow("no room on the right") << 400 << false << 10.0 << 20;
        // A negative offset also gives the usual gap: 600 - 2 - 370 = 228.
        QTest::newRow("left first") << 600 << true << -1.0 << 228;
        // The left would need 380 pixels and has 100, so the card goes right: 200 + 10 = 210.
        QTest::newRow("no room on the left") << 100 << true << 10.0 << 210;
    }

    void fontCardSide()
    {
        QFETCH(int, listX);
        QFETCH(bool, leftFirst);
        QFETCH(double, offset);
        QFETCH(int, x);
        CardFixture f(listX);
        f.card->setProperty("ShowOnLeftFirst", leftFirst);
        f.card->setProperty("PosXOffset", offset);
        f.show();
        // Centred on the pointer at 300, as 137 is half of the card's height.
        QCOMPARE(f.card->geometry(), QRect(x, 300 - 137, 370, 274));
    }

    void fontCardStaysOutOfASlideShow()
    {
        VxMainWindow window;
        CardFixture f;
        f.list.setParent(&window, Qt::Tool);
        // setParent hides a widget, so the list has to be shown again.
        f.list.show();
        window.setProperty("slideShow", true);
        f.show();
        QVERIFY(!f.card->isVisible());
        window.setProperty("slideShow", false);
        f.show();
        QVERIFY(f.card->isVisible());
    }

    void hidesAfterTheDelayUnlessThePointerEnters()
    {
        CardFixture left, held;
        left.show();
        held.show();
        held.card->startDelayTimer();
        QMouseEvent move(QEvent::MouseMove, {}, held.card->geometry().center(), Qt::NoButton, {}, {});
        QApplication::sendEvent(held.card, &move);
        // Started after the other card's timer, so when this card has hidden, the held one's time
        // would be up as well.
        left.card->startDelayTimer();
        QVERIFY(left.card->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(left.card->isHidden(), kPatienceMs);
        QVERIFY(held.card->isVisible());

        QTest::mouseClick(&held.list, Qt::LeftButton);
        QVERIFY(held.card->isHidden());
    }

    void twoFontsHaveExtraLines()
    {
        CardFixture f;
        f.show("Licensed", 19272267674);
        QCOMPARE(f.card->width(), 370);
        // 20 pixels more than the usual 274, for the extra line that goes with this font id.
        QCOMPARE(f.card->height(), 294);

        // This line goes with the font's name, which is compared in its translated form.
        f.show(VOlFontPreviewWidget::tr("FZFS_GB2312"));
        auto *source = f.card->findChild<VLiteClickableLabel *>();
        QVERIFY(source->isVisible() && f.card->rect().contains(source->geometry()));
        // The label is tall enough for its text as wrapped at this width, so nothing is cut off.
        QVERIFY(source->height() >= source->heightForWidth(source->width()));
        // Links come to openUrl instead of opening a browser during the test.
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(scheme, this, "openUrl");
        QTest::mouseClick(source, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(m_opened.path().endsWith("/l/font-source"), kPatienceMs);
        QVERIFY(m_openedOnGuiThread);

        f.show();
        // The same card must shrink again for an ordinary font.
        QCOMPARE(f.card->height(), 274);
    }

    void offersTheLoginUntilSomebodyIsLoggedIn()
    {
        CardFixture f;
        f.card->setMenuListHover(true);
        QStringList events;
        connect(f.card, &VOlFontPreviewWidget::sigV2ShowPreview, this,
                [&](const QHash<QString, QString> &fields, const QString &name) {
                    events << name + ' ' + fields["btn_name"] + ' ' + fields["act"];
                });
        // Far too wide for the card, so the title has to be shortened and must keep clear of the
        // login button.
        f.show(QString(200, 'W'));
        auto *button = f.card->findChild<QPushButton *>();
        QCOMPARE(button->text(), "Go to login");
        QLabel *title = f.card->titleLabel();
        QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->width());
        QVERIFY(!title->geometry().intersects(button->parentWidget()->geometry()));

        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(f.card->isHidden());
        // Each entry is name, button and action joined by spaces; a missing field leaves its place
        // empty, hence the spaces at the end.
        QCOMPARE(events, QStringList({"plume_font_page_display  ", "plume_font_display preview_login ",
                                      "plume_font_click preview_login login"}));
        // The card hides at once, but the login dialog opens later. It is modal and is closed
        // before the test goes on.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget(), kPatienceMs);
        QApplication::activeModalWidget()->close();

        standin::Session::instance()->signIn("1001");
        QTRY_VERIFY_WITH_TIMEOUT(standin::Session::instance()->isSignedIn(), kPatienceMs);
        f.show();
        // The same card, now with somebody logged in, no longer shows the button.
        QVERIFY(f.card->isVisible() && !button->isVisible());
    }

private:
    QUrl m_opened;
    bool m_openedOnGuiThread = false;
};

GLYPHORA_TEST_MAIN(PreviewCardTest, VxApplication)
#include "previewcardtest.moc"
