/*
 * Drives font rows in a gallery view by mouse, by key and by direct calls, with fonts from a test
 * service, and checks the row states, signals and usage events that follow. init() builds a new
 * window and a Section, which is controller, handle and section of its rows at once; cleanup()
 * drops them and takes back the faults and the stored notice flag, so that one test does not
 * colour the next. What a call does before it returns is compared directly; what needs the event
 * loop is awaited with eventually() or QSignalSpy::wait().
 */
#include "foundation/addoninfo.h"
#include "foundation/extendresource.h"
#include "foundation/host/nuo/vft.h"
#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostservices.h"
#include "foundation/settings.h"
#include "foundation/widgethelpers.h"
#include "host/session/session.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/rows/hostgalleryitems.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/rows/volfgalleryview.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kitfixture.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

using Row = VOlfGalleryModelItem;
using standin::Session;

// Set once the notice of terms has been answered or closed. It outlives the window, so cleanup()
// has to reset it.
constexpr char kNoticeShownKey[] = "zedadedor/plugins/glyphora/v2/showFontsLicenseDlg";
// Points of the first row.
constexpr QPoint kOnName(40, 12);
// The last button covers x 248 to 267 and y 2 to 21, as the tooltip rectangle in
// failedDownloadIsRetriedFromItsButton() shows, so this is its middle. x = 234 lies left of it, on
// the neighbouring button. Both hold only for the view width set in Section.
constexpr QPoint kOnLastButton(258, 12);
constexpr QPoint kOnButtonBefore(234, 12);

// One section, together with the controller and the handle above it.
class Section : public FakeMenuList, public FontRowSection
{
public:
    explicit Section(QWidget *window)
        : FakeMenuList(window)
        , model(new VOlfGalleryModel(this))
        , view(new VOlfGalleryView(model, this))
    {
        // The click points above are pixels of a view of this width; another width would move the
        // buttons away from them.
        view->resize(274, 200);
        resize(view->size());
        show();
    }

    // The same font may be added several times; its rows then share one installer, which
    // fontInstaller() looks up by the font's id.
    Row *add(const PlumeFont &font)
    {
        auto *row = new Row(model, font);
        model->addElement(row);
        return row;
    }

    QString name() const override { return sectionName; }
    QString title() const override { return "Title"; }

    // Declared before the view, because members are initialised in this order and the view is
    // built from the model.
    VOlfGalleryModel *model;
    VOlfGalleryView *view;
    // Changed by a test that needs the rows to behave as in another kind of section.
    QString sectionName = "ViewAll";
};

} // namespace

class FontRowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickDownloadsForEveryRowAndAppliesOnce();
    void cloudFontNeedsLoginButLocalFontDoesNot();
    void failedDownloadIsRetriedFromItsButton();
    void refusedDownloadFails();
    void refusedInstallLeavesNoDownloadBehind();
    void fontArrivingByAnotherRoadEndsInstalled_data();
    void fontArrivingByAnotherRoadEndsInstalled();
    void pinButtonTogglesUnlessTheListIsFull();
    void shiftReturnPinsWithoutChoosing();
    void rowInFontSetReportsItsSet();
    void noticeOfTermsComesOnce();
    void rowMayGoWhileTheNoticeIsOpen();
    void pdfItemFollowsItsDownload();

private:
    // Goes through the view, so the position decides which row and which button is hit. Rows below
    // the first are clicked with Row::click() instead.
    void click(const QPoint &pos) { QTest::mouseClick(m_section->view, Qt::LeftButton, {}, pos); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    QStringList reported(const QString &id, const QString &field) const { return m_log.reported(id, field); }
    void whenNoticeShows(const std::function<void(QMessageBox *)> &answer);

    std::unique_ptr<VxMainWindow> m_window;
    // Owned by m_window as its child, so it dangles between cleanup() and the next init().
    Section *m_section = nullptr;
    EventLog m_log;
};

void FontRowTest::initTestCase()
{
    registerExtendResource();
}

void FontRowTest::init()
{
    // One test signs out, so the session is restored here and not just once for the whole run.
    if (!Session::instance()->isSignedIn())
        Session::instance()->signIn("1001");
    QVERIFY(eventually([] { return Session::instance()->isSignedIn(); }));
    m_window = std::make_unique<VxMainWindow>();
    m_window->show();
    m_section = new Section(m_window.get());
    // Comes last: a new log skips the events that exist at its construction, here those of signing
    // in and of building the window.
    m_log = {};
}

void FontRowTest::cleanup()
{
    // Takes the section along. Qt Test calls cleanup() after a failed test too, so faults are
    // cleared even if a test stopped halfway.
    m_window.reset();
    service().clearFaults();
    setPluginSettingValue(kNoticeShownKey, false);
}

// Hands press and release straight to the view, which must accept both. A failing QVERIFY leaves
// only this helper; the test itself runs on, though it is marked as failed.
void FontRowTest::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers);
        QVERIFY(m_section->view->handleKeyPress(&event));
    }
}

// Call it before the click that opens the notice. The notice runs an event loop inside that click,
// and the zero timer fires there, while the click has not returned yet. The notice must be a
// descendant of the window to be found.
void FontRowTest::whenNoticeShows(const std::function<void(QMessageBox *)> &answer)
{
    QTimer::singleShot(0, m_window.get(), [this, answer] { answer(m_window->findChild<QMessageBox *>()); });
}

void FontRowTest::clickDownloadsForEveryRowAndAppliesOnce()
{
    const PlumeFont font = cloudFont();
    Row *clicked = m_section->add(font);
    Row *other = m_section->add(font);
    // Rows of one font share the installer, so this spy counts the downloads of all three rows.
    QSignalSpy started(clicked->installer(), &VOlfPlumeFontInstaller::sigStart);
    QSignalSpy applied(clicked, &Row::sigApply);
    QSignalSpy otherApplied(other, &Row::sigApply);

    click(kOnName);
    QVERIFY(clicked->isDownloading() && other->isDownloading());
    // A row that joins while the download runs, and is clicked as well, must not start a second
    // one: started stays at 1 and no further "download" is reported.
    m_section->add(font)->onClicked();
    QVERIFY(applied.wait(kPatienceMs));
    // JustInstalled is a passing state, so it is checked as soon as the signal has come; the next
    // line waits for the final one.
    QCOMPARE(other->installState(), Row::JustInstalled);
    QVERIFY(eventually([&] { return clicked->isInstalled() && other->isInstalled(); }));
    QCOMPARE(started.size(), 1);
    QVERIFY(otherApplied.isEmpty());
    QCOMPARE(reported("16132", "act"), QStringList({"download", "use"}));
    QCOMPARE(reported("16132", "selection_method"), QStringList({"mouse_click", "mouse_click"}));

    // Once installed, a click uses the font at once, with no wait.
    QSignalSpy used(clicked, &Row::sigUsed);
    click(kOnName);
    QCOMPARE(used.size(), 1);
}

void FontRowTest::cloudFontNeedsLoginButLocalFontDoesNot()
{
    Session::instance()->signOut();
    PlumeFont alsoOnTheSystem = cloudFont();
    alsoOnTheSystem.name = VFT_GetSystemFontNames().first().left(4);
    // Neither the local font nor the renamed catalogue font may ask for a login, so each is used
    // before click() returns.
    for (const PlumeFont &font : {localFont(), alsoOnTheSystem}) {
        Row *row = m_section->add(font);
        QSignalSpy used(row, &Row::sigUsed);
        row->click();
        QCOMPARE(used.size(), 1);
    }
    QVERIFY(!m_window->findChild<QDialog *>());

    Row *row = m_section->add(cloudFont());
    row->click();
    // The click leaves the state alone, and the login dialog only opens later from the event loop,
    // hence the wait.
    QCOMPARE(row->installState(), Row::NotInstalled);
    QVERIFY(eventually([] { return QApplication::activeModalWidget(); }));
    // An open modal dialog would block the input of the windows of later tests.
    QApplication::activeModalWidget()->close();
}

void FontRowTest::failedDownloadIsRetriedFromItsButton()
{
    Row *row = m_section->add(cloudFont());
    // The fault stays in force until clearFaults(), so it also meets any repeated request of the
    // first attempt.
    service().addFault("/files/fonts", {{"status", 500}});
    QSignalSpy applied(row, &Row::sigApply);
    QSignalSpy button(row, &Row::sigDownloadBtnClick);
    QSignalSpy tooltip(row, &Row::sigShowTooltip);

    click(kOnLastButton);
    QVERIFY(eventually([&] { return row->installState() == Row::Failed; }));
    QVERIFY(applied.isEmpty());
    row->showToolTip();
    QCOMPARE(tooltip.last().at(0), "Retry download this font.");
    // Argument 2 is the button's rectangle in screen coordinates, so the expected corner is mapped
    // from the view.
    QCOMPARE(tooltip.last().at(2).toRect(), QRect(m_section->view->mapToGlobal({248, 2}), QSize(20, 20)));

    service().clearFaults();
    click(kOnLastButton);
    QVERIFY(applied.wait(kPatienceMs));
    // The argument tells a first download (true) from a retry (false). Both clicks are reported
    // alike.
    QCOMPARE(button.at(0).at(0), true);
    QCOMPARE(button.at(1).at(0), false);
    QCOMPARE(reported("49486", "element_name").size(), 2);
}

void FontRowTest::refusedDownloadFails()
{
    PlumeFont font = cloudFont();
    font.id = "../x";
    Row *row = m_section->add(font);
    std::optional<bool> outcome;
    // This id is refused before the call returns, so the callback has already run and the outcome
    // is compared without waiting.
    row->installWithCallback([&](bool installed) { outcome = installed; });
    QCOMPARE(outcome, std::optional(false));
    QCOMPARE(row->installState(), Row::Failed);
    QVERIFY(!row->installer()->isInstalling());
}

void FontRowTest::refusedInstallLeavesNoDownloadBehind()
{
    // Too long to be a file name, so the host cannot put it into its folder.
    const QString name = QString("Long Name ").repeated(31) + "Ab";
    // The name has 31 × 10 + 2 = 312 characters, while common file systems allow 255. The service
    // knows the new file only after rescan().
    writeFile(service().fontsFolder() + "/long.ttf", testfonts::renamed(name));
    service().rescan();
    QList<PlumeFont> fonts;
    hostFontService()->fontsFromJson({service().font(name)}, &fonts);
    QCOMPARE(fonts.size(), 1);
    Row *row = m_section->add(fonts.first());
    std::optional<bool> outcome;
    row->installWithCallback([&](bool installed) { outcome = installed; });
    QVERIFY(eventually([&] { return outcome.has_value(); }));

    QCOMPARE(*outcome, false);
    QCOMPARE(row->installState(), Row::Failed);
    // Shows that the download was really requested, so that the failure belongs to the install
    // step and the missing cache file means it was removed.
    QVERIFY(!service().requests("/files/fonts").isEmpty());
    QVERIFY(!QFile::exists(vrt::dirs::officeHome() + "/plumeFonts/fontsdk/cache/download/" + fonts.first().id
                           + ".ttf"));
}

void FontRowTest::fontArrivingByAnotherRoadEndsInstalled_data()
{
    // The first column says whether the font is there before the download is asked for, the second
    // whether the download itself works.
    QTest::addColumn<bool>("arrivesFirst");
    QTest::addColumn<bool>("downloadSucceeds");
    QTest::newRow("during the download") << false << true;
    QTest::newRow("during a download that fails") << false << false;
    QTest::newRow("before the download") << true << true;
}

void FontRowTest::fontArrivingByAnotherRoadEndsInstalled()
{
    QFETCH(bool, arrivesFirst);
    QFETCH(bool, downloadSucceeds);
    Row *row = m_section->add(cloudFont());
    if (!downloadSucceeds)
        service().addFault("/files/fonts", {{"cutShort", true}});
    // Must exist before the first setInstalled(), which already announces the font when
    // arrivesFirst is true.
    QSignalSpy announced(row->installer(), &VOlfPlumeFontInstaller::sigInstalled);

    row->installer()->setInstalled(arrivesFirst);
    std::optional<bool> outcome;
    row->installWithCallback([&](bool installed) { outcome = installed; });
    row->installer()->setInstalled(true);
    QVERIFY(eventually([&] { return outcome && row->isInstalled(); }));
    // The callback tells how the download went, not whether the font is there. With the download
    // cut short, setInstalled(false) announces nothing, setInstalled(true) announces once, the
    // callback then gets false, and the row still ends installed.
    QCOMPARE(*outcome, downloadSucceeds);
    // One announcement in each case, however often the font is found to be installed.
    QCOMPARE(announced.size(), 1);
}

void FontRowTest::pinButtonTogglesUnlessTheListIsFull()
{
    Row *row = m_section->add(cloudFont());
    row->setPinState(Row::Unpinned);
    QSignalSpy pins(row, &Row::sigPinBtnClick);
    QSignalSpy tooltip(row, &Row::sigShowTooltip);

    click(kOnButtonBefore);
    QCOMPARE(row->pinState(), Row::Pinned);
    // The fixture does not count pins itself. Five makes isPinListFull() true; the next click
    // still unpins, and only the one after it, which would pin, is refused.
    m_section->pinned = 5;
    click(kOnButtonBefore);
    click(kOnButtonBefore);
    QCOMPARE(row->pinState(), Row::Unpinned);
    // A refused pin emits no signal: three clicks, two signals.
    QCOMPARE(pins.size(), 2);
    row->showToolTip();
    QCOMPARE(tooltip.last().at(0), "Pin font num is over 5.");

    QCOMPARE(reported("47099", "status"), QStringList({"success", "fail"}));
    QCOMPARE(reported("47102", "status"), QStringList("success"));
    // Pinning is no choice of the font: nothing is downloaded or reported as used.
    QVERIFY(reported("16132", "act").isEmpty());
    QCOMPARE(row->installState(), Row::NotInstalled);

    // The keyboard is refused in the same words, which come before the refusal is reported.
    QStringList reportedWhenShown;
    const QMetaObject::Connection shown =
        connect(row, &Row::sigShowTooltip, this, [&] { reportedWhenShown = reported("47099", "status"); });
    const int tooltips = tooltip.size();
    key(Qt::Key_Return, Qt::ShiftModifier);
    // The lambda writes to a local variable, and the row lives on until cleanup().
    disconnect(shown);
    QCOMPARE(tooltip.size(), tooltips + 1);
    QCOMPARE(tooltip.last().at(0), "Pin font num is over 5.");
    QCOMPARE(reportedWhenShown, QStringList({"success", "fail"}));
    QCOMPARE(reported("47099", "status"), QStringList({"success", "fail", "fail"}));
    QCOMPARE(row->pinState(), Row::Unpinned);
    QCOMPARE(pins.size(), 2);
}

void FontRowTest::shiftReturnPinsWithoutChoosing()
{
    // A hidden row at index 0 must be skipped, so navigation starts at 1.
    m_section->add(localFont())->setVisible(false);
    Row *row = m_section->add(localFont());
    row->setPinState(Row::Unpinned);
    QCOMPARE(m_section->model->firstNavigableIndex(), 1);
    QSignalSpy pins(row, &Row::sigPinBtnClick);
    QSignalSpy used(row, &Row::sigUsed);
    QSignalSpy tooltip(row, &Row::sigShowTooltip);

    key(Qt::Key_Down);
    // The hint appears some time after the row is reached, not during the key press.
    QVERIFY(tooltip.wait(kPatienceMs));
    QCOMPARE(tooltip.last().at(0), "Shift + Enter shortcut to pin this font.");
    key(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(pins.size(), 1);
    QVERIFY(used.isEmpty());

    // As in the drop-down, which a choice closes.
    connect(row, &Row::sigUsed, m_section, &QWidget::hide);
    // The section is hidden while sigUsed is being emitted, and the choice must still be reported.
    // The single "enter" also shows that Shift + Return reported no choice.
    key(Qt::Key_Return);
    QCOMPARE(used.size(), 1);
    QCOMPARE(reported("16132", "selection_method"), QStringList("enter"));
}

void FontRowTest::rowInFontSetReportsItsSet()
{
    m_section->sectionName = "FontSetsView_Title";
    m_section->add(localFont())->setProperty("scene", "Posters");
    click(kOnName);
    // In such a section a click is reported as 47077 with the row's "scene" as the tab, and not as
    // 16132.
    QCOMPARE(reported("47077", "first_cat_name"), QStringList("Title"));
    QCOMPARE(reported("47077", "tab_name"), QStringList("Posters"));
    QVERIFY(reported("16132", "act").isEmpty());
}

void FontRowTest::noticeOfTermsComesOnce()
{
    // With this authorId the first download brings up the notice; the other catalogue fonts of
    // these tests go without it.
    Row *row = m_section->add(cloudFont({{"authorId", "19272267674"}}));
    whenNoticeShows([](QMessageBox *notice) { notice->close(); });
    row->click();
    QCOMPARE(row->installState(), Row::NotInstalled);
    QCOMPARE(reported("16156", "page_name"), QStringList("menulist"));
    QCOMPARE(reported("16160", "element_name"), QStringList("close"));

    // Closing the notice stopped the first download but counts as having seen it, so this click
    // downloads straight away.
    row->click();
    QVERIFY(row->isDownloading());
}

void FontRowTest::rowMayGoWhileTheNoticeIsOpen()
{
    Row *row = m_section->add(cloudFont({{"authorId", "19272267674"}}));
    // Fetched now, since the row can no longer be asked for it after its deletion.
    const VOlfPlumeFontInstaller *installer = row->installer();
    whenNoticeShows([row](QMessageBox *notice) {
        delete row;
        notice->defaultButton()->click();
    });
    // Clicks through the view, so the row vanishes while the view is still handling the mouse.
    // What runs after the notice must not touch the row: the answer is stored, but nothing is
    // downloaded or reported.
    click(kOnName);
    QVERIFY(!installer->isInstalling());
    QVERIFY(pluginSettingValue(kNoticeShownKey).toBool());
    QVERIFY(reported("16156", "page_name").isEmpty());
}

void FontRowTest::pdfItemFollowsItsDownload()
{
    VGalleryAbstractModel model(nullptr, nullptr);
    auto *item = new VOlfPdfReplaceGalleryModelItem(&model, cloudFont());
    QSignalSpy progress(item, &VOlfPdfReplaceGalleryModelItem::downloadProgress);
    QList<int> codes;
    connect(item, &VOlfPdfReplaceGalleryModelItem::downloaded, this, [&](int code) { codes.append(code); });

    service().addFault("/files/fonts", {{"status", 500}});
    item->download();
    // The first progress signal comes before download() returns.
    QCOMPARE(progress.size(), 1);
    QVERIFY(eventually([&] { return !codes.isEmpty(); }));
    service().clearFaults();
    item->download();
    QVERIFY(eventually([&] { return item->isDownloaded(); }));
    // One code for each attempt: -9 for the failed one, 0 for the retry on the same item.
    QCOMPARE(codes, QList({-9, 0}));
}

GLYPHORA_TEST_MAIN(FontRowTest, VxApplication)
#include "fontrowtest.moc"
