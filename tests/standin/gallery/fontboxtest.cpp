/*
 * Opens the font box that FontCommand makes, clicks, hovers and types in it, and checks which
 * requests to preview and apply a font come out. FakeAddon plays the add-on: init() registers one
 * under a name as the bridge, and its createOnlineFonts() makes a second one for a box. The
 * command's three signals land in m_requests in the order in which they come, so a test compares
 * whole sequences. The list of recent fonts belongs to the process, not to a box, so cleanup()
 * empties it.
 */
#include "foundation/host/nuolite/vpluginmanager.h"
#include "foundation/host/vplumeresnetwork/downloadinfo.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "host/nuo/fonttable.h"
#include "host/vshell/gallery/fontcommand.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using standin::FontTable;

// A row for a font that is never there yet, so a click has to download it first. It is its own
// downloader: getDownloaderObject() returns the row, and a test plays the download by emitting the
// row's signals.
class CloudRow : public VxGalleryModelFontItem
{
    Q_OBJECT
public:
    using VxGalleryModelFontItem::VxGalleryModelFontItem;

    bool isDownloaded() const override { return false; }
    Q_INVOKABLE QObject *getDownloaderObject() { return this; }

signals:
    void downloaded(int code, DownloadFailInfo info);
    void downloadProgress(int percent);
};

// Answers the host's calls by name, as both the bridge and the object that it makes for a box.
class FakeAddon : public QObject
{
    Q_OBJECT
public:
    // The box is also the parent, so an object made for a box dies with it. The bridge has neither
    // parent nor box.
    explicit FakeAddon(VxGalleryFontComboBox *box = nullptr) : QObject(box), m_box(box) {}

    // Read on the bridge when it makes the object for a box, so it has to be set before the box
    // asks. On the made object it stays false.
    bool replacesPopup = false;
    QStringList calls;

public slots:
    // Hands the new object back through the reference. With replacesPopup set it also puts a
    // widget of its own into the popup and takes over the clicks.
    void createOnlineFonts(VxGalleryFontComboBox *box, QObject *&created)
    {
        created = new FakeAddon(box);
        if (!replacesPopup)
            return;
        box->popupWidget()->setContentWidget(new QWidget);
        // From here on a click no longer reaches the box's own slot; the test with a replaced
        // popup expects one apply all the same, and no recent font.
        disconnect(box, SIGNAL(indexClicked(int, int)), box, SLOT(on_Font_Clicked(int, int)));
    }
    int getRecommendListCount() { return 1; }
    void downLoadFont(VxGalleryModelFontItem *item) { calls.append("download " + item->text()); }

    void initOnlineFontList(VGalleryModelTitleItem *theme, VGalleryModelTitleItem *all)
    {
        // Keeps the two titles in the order given; with the later "update" this makes the three
        // entries that the classic test expects.
        calls << theme->text() << all->text();
    }
    void onlyInitOnlineFontList(VGalleryModelTitleItem *title)
    {
        // Uses m_box, so it works only on an object that was made for a box.
        m_box->insertItem(m_box->model()->indexOf(title), new CloudRow("Cloud", m_box->model(), false, true));
    }
    void update() { calls.append("update"); }

signals:
    void recommendFontsBuilt();

private:
    VxGalleryFontComboBox *m_box;
};

class FontBoxTest : public QObject
{
    Q_OBJECT
public:
    static void initMain();

private slots:
    void init();
    void cleanup();
    void classicListPreviewsAppliesAndRemembers();
    void classicListFollowsTheFontTable();
    void typedNameIsAppliedOnlyIfItIsAFont();
    void replacedPopupGetsRowsOnlyOnRequest();
    void pdfBoxDownloadsBeforeItApplies();
    void recentFontsAreStoredAMomentAfterTheUse();

private:
    VxGalleryFontComboBox *openBox(FontCommand::BoxForm form = FontCommand::BoxForm::ToolBar);

    // Members die in reverse order: the box first, then the command that made it, and the bridge
    // last.
    std::unique_ptr<FakeAddon> m_bridge;
    std::unique_ptr<FontCommand> m_command;
    std::unique_ptr<VxGalleryFontComboBox> m_box;
    QStringList m_requests;
};

// The visible rows that have a text, in model order. Rows without one are left out, so a position
// in this list is not an index in the model.
static QStringList texts(const VGalleryAbstractModel *model)
{
    QStringList result;
    for (int index = 0; index < model->count(); ++index) {
        if (model->element(index)->isVisible() && !model->element(index)->text().isEmpty())
            result.append(model->element(index)->text());
    }
    return result;
}

void FontBoxTest::initMain()
{
    // Both names sort ahead of the other fonts, so the tests can expect them right under the
    // title, and "Aab" fits between them.
    for (const char *name : {"Aaa", "Aac"})
        TestProfile::current().addSystemFont(name);
}

void FontBoxTest::init()
{
    m_requests.clear();
    m_bridge = std::make_unique<FakeAddon>();
    // Registered before the command and its box exist, so that they find this test's bridge. The
    // manager gets a plain pointer; m_bridge stays the owner.
    VPluginManager::getInstance()->registerPluginInstanceObject("VOlFontController", m_bridge.get());
    m_command = std::make_unique<FontCommand>();
    connect(m_command.get(), &FontCommand::previewRequested, this,
            [this](const QString &name) { m_requests.append("preview " + name); });
    connect(m_command.get(), &FontCommand::previewEnded, this, [this] { m_requests.append("end"); });
    // The number is the font's theme role: 0 for a row from the list of all fonts, 2 for the
    // second theme font in the classic test.
    connect(m_command.get(), &FontCommand::applyRequested, this, [this](const FontChoice &font) {
        m_requests.append(QString("apply %1 %2").arg(font.name).arg(font.themeRole));
    });
}

void FontBoxTest::cleanup()
{
    // The box goes while its command and bridge still stand; init() replaces those two for the
    // next test.
    m_box.reset();
    for (const QString &name : VxRecentFontManager::instance()->recentFontNames())
        VxRecentFontManager::instance()->removeRecentFont(name);
}

// Clicks 5 pixels from the right edge, beside the text, to open the popup. The pointer returned is
// only lent: m_box owns the box until cleanup() or the next call.
VxGalleryFontComboBox *FontBoxTest::openBox(FontCommand::BoxForm form)
{
    m_box.reset(m_command->createBox(form, nullptr));
    m_box->show();
    QTest::mouseClick(m_box.get(), Qt::LeftButton, {}, {m_box->width() - 5, 5});
    return m_box.get();
}

void FontBoxTest::classicListPreviewsAppliesAndRemembers()
{
    m_command->setThemeFonts({"Aac", "Aaa", {}, {}});
    VxGalleryFontComboBox *box = openBox();
    // These calls went to the object that was made for the box; the bridge keeps a list of its
    // own.
    QCOMPARE(static_cast<FakeAddon *>(box->onlineFonts())->calls,
             QStringList({"主题字体", "所有字体", "update"}));
    QCOMPARE(texts(box->model()).mid(0, 6),
             QStringList({"主题字体", "Aac", "Aaa", "所有字体", "Aaa", "Aac"}));

    VGalleryView *view = static_cast<VScrollGalleryView *>(box->galleryView())->galleryView();
    // A real click moves the mouse onto the row first, hence a preview and its end before the
    // apply. Role 0 tells that the row was the one under all fonts, not the theme row of the same
    // name.
    QTest::mouseClick(view, Qt::LeftButton, {}, view->itemGemetry(box->findText("Aac")).center());
    QCOMPARE(m_requests, QStringList({"preview Aac", "end", "apply Aac 0"}));
    QVERIFY(!box->popupWidget()->isVisible());
    QCOMPARE(box->lineEdit()->text(), "Aac");
    QCOMPARE(texts(box->model()).mid(0, 3), QStringList({"最近使用字体", "Aac", "主题字体"}));

    // The second theme row is "Aaa". It is applied with its role, and the recent fonts stay as
    // they were: a theme font is not remembered.
    box->model()->clickIndex(box->model()->indexOf(box->findChildren<VxGalleryModelThemeFontItem *>().at(1)));
    QCOMPARE(m_requests.last(), "apply Aaa 2");
    QCOMPARE(VxRecentFontManager::instance()->recentFontNames(), QStringList("Aac"));
}

void FontBoxTest::classicListFollowsTheFontTable()
{
    VxGalleryFontComboBox *box = openBox();
    // Hides and shows the popup so that the list catches up with the table, then skips the title,
    // the only row above the fonts here.
    const auto reopened = [box] {
        box->hidePopup();
        box->showPopup();
        return texts(box->model()).mid(1, 3);
    };
    QVERIFY(
        FontTable::instance()->install("Aab", testfonts::write(TestProfile::current().path("tmp"), "Aab")));
    QCOMPARE(reopened(), QStringList({"Aaa", "Aab", "Aac"}));
    QVERIFY(FontTable::instance()->remove("Aab"));
    // Only two rows are compared, since the third is now whatever font the system sorts next.
    QCOMPARE(reopened().mid(0, 2), QStringList({"Aaa", "Aac"}));
}

void FontBoxTest::typedNameIsAppliedOnlyIfItIsAFont()
{
    m_command->setCurrentFont("Aaa");
    m_box.reset(m_command->createBox(FontCommand::BoxForm::ToolBar, nullptr));
    // The first name is no font: the text goes back to "Aaa" and nothing is requested. The second
    // differs from a font in case alone, so it becomes "Aac" and is applied. Whether a request
    // exists yet decides which text is expected.
    for (const char *typed : {"no such font", "aAC"}) {
        m_box->lineEdit()->selectAll();
        QTest::keyClicks(m_box->lineEdit(), typed);
        QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
        QCOMPARE(m_box->lineEdit()->text(), m_requests.isEmpty() ? "Aaa" : "Aac");
    }
    QCOMPARE(m_requests, QStringList("apply Aac 0"));
}

void FontBoxTest::replacedPopupGetsRowsOnlyOnRequest()
{
    m_bridge->replacesPopup = true;
    VxGalleryFontComboBox *box = openBox();
    // Only the title at first; asking for a font by name adds its row, and asking for an unknown
    // one adds nothing.
    QCOMPARE(texts(box->model()), QStringList("所有字体"));
    QVERIFY(!box->fontItemByName("no such font"));

    const int index = box->model()->indexOf(box->fontItemByName("Aac"));
    // The box's own view is gone from the popup, so hover and click are played on the model. The
    // click already ends the preview, so the leave after it adds no second "end".
    emit box->model()->indexHovered(index);
    box->model()->clickIndex(index);
    emit box->model()->indexHovered(-1);
    QCOMPARE(m_requests, QStringList({"preview Aac", "end", "apply Aac 0"}));
    QCOMPARE(texts(box->model()), QStringList({"所有字体", "Aac"}));
    QVERIFY(VxRecentFontManager::instance()->recentFontNames().isEmpty());
}

void FontBoxTest::pdfBoxDownloadsBeforeItApplies()
{
    VxGalleryFontComboBox *box = openBox(FontCommand::BoxForm::PdfReplace);
    auto *row = qobject_cast<CloudRow *>(box->fontItemByName("Cloud"));
    QVERIFY(row);
    // With -9 the download fails and nothing is applied, which the empty list in the second turn
    // proves. The row can then be clicked again, and 0 applies it.
    for (const int code : {-9, 0}) {
        box->model()->clickIndex(box->model()->indexOf(row));
        emit row->downloadProgress(40);
        QCOMPARE(box->lineEdit()->text(), "Downloading 40%");
        QVERIFY(m_requests.isEmpty());
        emit row->downloaded(code, {});
    }
    // Downloads are asked of the bridge, once for each click.
    QCOMPARE(m_bridge->calls, QStringList({"download Cloud", "download Cloud"}));
    QCOMPARE(m_requests, QStringList("apply Cloud 0"));
}

// The use does not wait for the disk; whoever asks for the list sees it at once, and the profile has it a
// moment later, or at the quit.
void FontBoxTest::recentFontsAreStoredAMomentAfterTheUse()
{
    VxRecentFontManager *recent = VxRecentFontManager::instance();
    const auto stored = [] { return vrt::VCommonSettings().value("fonts/recent").toStringList(); };
    QSignalSpy added(recent, &VxRecentFontManager::recentFontAdd);
    QSignalSpy removed(recent, &VxRecentFontManager::recentFontRemove);
    recent->addRecentFont("Aaa");
    recent->addRecentFont("Aac");
    QCOMPARE(added.count(), 2);
    QCOMPARE(recent->recentFontNames(), QStringList({"Aac", "Aaa"}));
    // No event has been handled since the fonts were added, so nothing can be stored yet; the next
    // line lets the event loop run.
    QVERIFY(stored().isEmpty());
    QTRY_COMPARE(stored(), QStringList({"Aac", "Aaa"}));

    // One that goes again before it was stored is never stored; the one stored before it goes from the
    // profile at once.
    recent->addRecentFont("Aab");
    recent->removeRecentFont("Aab");
    recent->removeRecentFont("Aaa");
    QCOMPARE(removed.count(), 2);
    QCOMPARE(stored(), QStringList({"Aac"}));
    QCOMPARE(recent->recentFontNames(), QStringList({"Aac"}));

    // Last, as the quit cannot be undone.
    recent->addRecentFont("Aab");
    // Called by name, as the signal is private to its class. The call is direct, so the list must
    // be stored when it returns, with no wait.
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    QCOMPARE(stored(), QStringList({"Aab", "Aac"}));
}

GLYPHORA_TEST_MAIN(FontBoxTest, QApplication)
#include "fontboxtest.moc"
