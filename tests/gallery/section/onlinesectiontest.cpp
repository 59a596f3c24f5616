/*
 * Exercises the online section of the font drop-down through the rows of its model:
 * recommendations, sorting, owned and installed fonts, missing fonts and reminders. Most tests
 * build a FontBox, which waits for its section to be filled, then find rows by flag, click them
 * and read the list back. The controller, its recommendation pool, the stored shuffle setting and
 * the service outlive a single test, so cleanup() resets them in between. Signals emitted on the
 * controller stand for the events that make a section rebuild its rows.
 */
#include "controller/controllerfixture.h"

#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/settings.h"
#include "gallery/items/sectionitems.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "gallery/reminders/volfontbanneradreminder.h"
#include "gallery/reminders/volfontdownloadreminder.h"
#include "gallery/section/volfont.h"
#include "gallery/section/vxgalleryfontitemslocator.h"
#include "host/nuo/fonttable.h"

using Row = VOlFontGalleryModelFontItem;

namespace {

// A font box of the host's, with the section that the bridge has made for it.
struct FontBox
{
    explicit FontBox(QWidget *parent = nullptr) : box(nullptr, parent)
    {
        // The section and its rows arrive some time after the box is shown. The other members use
        // section() without a null check, so a test may go on only after these waits.
        box.show();
        eventually([this] { return section() && controller().hasRecommendFonts(); });
        eventually([this] { return !model()->findChildren<VOlFontPlaceHolderItem *>().isEmpty(); });
    }

    VOlFont *section() const { return qobject_cast<VOlFont *>(box.onlineFonts()); }
    VGalleryAbstractModel *model() const { return box.model(); }

    // Looks through the model's child objects, which may include rows that are not in the list;
    // the index check passes over those. An unknown flag ends the program, so callers get a row or
    // nothing at all and need no null check.
    VGalleryModelAbstractItem *flagged(const QString &flag) const
    {
        for (auto *row : model()->findChildren<VGalleryModelAbstractItem *>()) {
            if (row->property("qtspyItemFlag") == flag && model()->indexOf(row) >= 0)
                return row;
        }
        qFatal("no row %s", qPrintable(flag));
    }

    void click(const QString &flag) const { model()->clickIndex(model()->indexOf(flagged(flag))); }

    // Reads the six fixed recommendation rows in order and leaves out hidden ones. With two fonts
    // in the pool the result has two names, but the other four rows must still exist, or flagged()
    // ends the program.
    QStringList recommendations() const
    {
        QStringList names;
        for (int number = 0; number < 6; ++number) {
            if (const auto *row = flagged(QString("CloudFont_Recommend_%1").arg(number)); row->isVisible())
                names << row->text();
        }
        return names;
    }

    // Runs from the first online font to the end of the model, so system fonts listed there are
    // included as well.
    QStringList allFonts() const
    {
        QStringList names;
        for (int index = section()->firstOnlineFontIndex(); index < model()->count(); ++index)
            names << model()->element(index)->text();
        return names;
    }

    VxGalleryFontComboBox box;
};

// Replaces the pool. A name's first letter is the font's kind: V for VIP, B for business.
void recommend(const QStringList &names)
{
    VOlFontRecommendPool *pool = controller().recommendPool();
    pool->clear(false);
    for (const QString &name : names) {
        auto *font = new VOlFontRecommendFont;
        font->m_fontName = name;
        // The size is taken before the append, so the ids count up from 1 and stay distinct even
        // when two fonts share a name.
        font->m_fontID = 1 + pool->allFonts().size();
        font->m_vipFont = name.startsWith('V');
        font->m_businessFont = name.startsWith('B');
        pool->allFonts().append(font);
    }
    // Sent after the pool is complete, because sections deal their rows from it on this signal.
    emit controller().recommendFontsBuilt();
}

// Makes the row but does not put it into the list; the caller inserts it where the test needs it.
// Rows made with the same family for one model are treated as weights of one font.
Row *cloudRow(VGalleryAbstractModel *model, const QString &name, const QString &family = {})
{
    VOlFontFontData font;
    font.m_fontFamily = family;
    return controller().createGalleryFontItem(name, font, false, false, true, model);
}

// Leaves a font file in the private folder without telling the controller, so that a later update
// or rescan has to discover it. The font inside is renamed too, to match its file.
void copyIntoPrivateFolder(const QString &name)
{
    writeFile(VOlFontPath::getOnlineFontPath(name), testfonts::renamed(name));
}

bool storedShuffle()
{
    return commonPluginSettingValue("glyphora", "OnlineFontShuffle").toBool();
}

// Has no behaviour of its own: aBannerDecidesItsReminder emits these signals from outside to play
// the part of a loaded banner.
class Banner : public QWidget
{
    Q_OBJECT
signals:
    void sigClickClose();
    void sigResize(const QSize &size);
};

class BannerReminder : public VOlFontBannerAdReminder
{
public:
    using VOlFontBannerAdReminder::VOlFontBannerAdReminder;
    QWidget *createBanner() override { return new Banner; }
};

} // namespace

class OnlineSectionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useClassicDropDown();
        // Called for its side effect: the bridge makes the sections, so it has to exist before the
        // first FontBox waits for one.
        bridge();
    }

    // Qt Test runs this after each test function and data row, also after a failed one, so a delay
    // or a sign-in cannot leak into the next.
    void cleanup()
    {
        // The catalogue's own list takes the place of a test's, and deletes it.
        controller().initRecommendList();
        // A click on the sort button stores the order, and a later box would otherwise start with
        // a mixed list.
        setCommonPluginSettingValue("glyphora", "OnlineFontShuffle", false);
        service().clearFaults();
        standin::Session::instance()->signOut();
    }

    void dealsThePoolByKind_data()
    {
        QTest::addColumn<QString>("pool");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shuffled");
        // Up to five places go to VIP fonts and the rest to plain ones. Shuffling goes on where
        // each kind stopped: after V1 to V5 comes V6, then V1 again from the start, and P2 follows
        // P1.
        QTest::newRow("five VIP fonts and a plain one") << "P1 P2 B1 V1 V2 V3 V4 V5 V6"
                                                        << "V1 V2 V3 V4 V5 P1"
                                                        << "V6 V1 V2 V3 V4 P2";
        // With one business and one VIP font, four places are left for plain ones. The next deal
        // takes P5 and wraps round to P1, P2 and P3, while B1 and V1 stay for want of others.
        QTest::newRow("other kinds fill up") << "P1 P2 P3 P4 P5 B1 V1"
                                             << "B1 V1 P1 P2 P3 P4"
                                             << "B1 V1 P5 P1 P2 P3";
        QTest::newRow("too few to shuffle") << "P1 V1"
                                            << "V1 P1"
                                            << "V1 P1";
    }

    void dealsThePoolByKind()
    {
        QFETCH(QString, pool);
        FontBox fonts;
        recommend(pool.split(' '));
        QTEST(fonts.recommendations().join(' '), "first");
        QCOMPARE(fonts.flagged("CoudFont_Btn_Refresh")->isEnabled(), fonts.recommendations().size() == 6);
        // The click is sent even when the button is disabled. For the pool of two this shows that
        // such a click deals nothing new.
        fonts.click("CoudFont_Btn_Refresh");
        QTEST(fonts.recommendations().join(' '), "shuffled");
    }

    // The rows are refilled before the font is installed, so its twin is still on offer.
    void replacingAFontEndsWithTwoRecordsOfItsName()
    {
        const QJsonObject twin = service().addFont("Twin");
        QVERIFY(signIn());
        FontBox fonts;
        recommend({"Twin", "Twin"});
        QCOMPARE(fonts.recommendations(), QStringList({"Twin", "Twin"}));

        QCOMPARE(download(orderFor(twin)), 0);
        // Both records bear the installed name, so both must go, which leaves no recommendation
        // and brings up the hint for an empty list.
        QCOMPARE(fonts.recommendations(), QStringList());
        QVERIFY(fonts.flagged("CoudFont_Tips_Empty")->isVisible());
        QVERIFY(qobject_cast<Row *>(fonts.box.fontItemByName("Twin"))->isHighlightShown());
        // cleanup() does not undo an installation, so the test removes the font itself.
        QVERIFY(controller().uninstallFont("Twin"));
    }

    void onlyTheSectionInWhichTheOrderWasChosenStoresIt()
    {
        // This box is made while the stored order is still unshuffled. The temporary one below is
        // clicked and destroyed within its statement; when the older box goes afterwards, it must
        // not write its own outdated order over the new one.
        auto untouched = std::make_unique<FontBox>();
        FontBox().click("CoudFont_Btn_Sort");
        QVERIFY(storedShuffle());
        untouched.reset();
        QVERIFY(storedShuffle());
    }

    void mixesUnsortedCloudFontsIntoTheList()
    {
        FontBox fonts;
        const QStringList system = fonts.allFonts();
        for (const char *name : {"Aa", "Ff", "Zz"})
            fonts.section()->insertFontRow(cloudRow(fonts.model(), name));
        // The expected order is worked out from the names now in the list, system fonts included,
        // so the test does not depend on which fonts are installed.
        QStringList sorted = fonts.allFonts();
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });

        fonts.click("CoudFont_Btn_Sort");
        QCOMPARE(fonts.allFonts(), sorted);
        fonts.click("CoudFont_Btn_Sort");
        // The second click has to bring back the unsorted order, in which the cloud fonts stand
        // together ahead of the system fonts.
        QCOMPARE(fonts.allFonts(), QStringList({"Aa", "Ff", "Zz"}) + system);
    }

    void theRenamedHeadingStillAnchorsTheReminders()
    {
        FontBox fonts;
        const int title = fonts.section()->itemsLocator()->locateAllFontsTitle();
        // The heading no longer bears this text, so the locator has to find it in some other way.
        // The placeholder two rows below it shows that the right heading was found.
        QVERIFY(title > 0 && fonts.model()->element(title)->text() != "所有字体");
        QVERIFY(qobject_cast<VOlFontPlaceHolderItem *>(fonts.model()->element(title + 2)));
    }

    void aFontRowNeverGoesToTheTopOfACompactList_data()
    {
        QTest::addColumn<bool>("withHeading");
        QTest::newRow("below the heading") << true;
        QTest::newRow("at the end without one") << false;
    }

    void aFontRowNeverGoesToTheTopOfACompactList()
    {
        QFETCH(bool, withHeading);
        VxGalleryFontComboBox box(nullptr, nullptr);
        VGalleryAbstractModel *model = box.model();
        // Taken before "Local" is added, while the heading is still the last row.
        auto *heading = qobject_cast<VGalleryModelTitleItem *>(model->element(model->count() - 1));
        model->addElement(new VxGalleryModelFontItem("Local", model));
        VOlFont section(&box);
        if (withHeading)
            section.onlyInitOnlineFontList(heading);
        else
            model->removeElement(heading);

        Row *row = cloudRow(model, "Cloud");
        section.insertFontRow(row);
        // With the heading the end of the list reads heading, Cloud, Local, so the row is second
        // to last. Without it there is nothing to stand below, and the row goes to the very end
        // instead of index 0.
        QCOMPARE(model->indexOf(row), model->count() - (withHeading ? 2 : 1));
    }

    void ownedRowsAreReplacedButADownloadKeepsItsOwn()
    {
        // Fetching the two fonts directly from the service as this user makes them owned before
        // the box signs in, so their rows come from the owned list and not from a click.
        const QString token = service().signIn("1001");
        for (const char *name : {"Owned A", "Owned B"})
            service().call("GET", QString("/download/v1/cloudfont?id=%1").arg(idOf(service().addFont(name))),
                           {}, token);
        FontBox fonts;
        QVERIFY(signIn());
        QVERIFY(eventually([&] { return fonts.box.fontItemByName("Owned B"); }));
        auto *downloading = qobject_cast<Row *>(fonts.box.fontItemByName("Owned A"));
        // The delay keeps the download of "Owned A" under way while the owned rows are replaced
        // below.
        service().addFault("/files/fonts/", {{"delayMs", 2000}});
        downloading->click();
        // A recently used font's row, which is none of the owned list's business.
        fonts.model()->insertElement(1, cloudRow(fonts.model(), "Owned B"));
        const QStringList before = fonts.allFonts();

        emit controller().userDownloadedFontsBuilt();
        QCOMPARE(fonts.allFonts(), before);
        // Compares the pointers, not just the names: progress is shown on this very row, so a new
        // row of the same name would not do.
        QCOMPARE(fonts.box.fontItemByName("Owned A"), downloading);
        QCOMPARE(fonts.model()->element(1)->text(), "Owned B");

        QSignalSpy repainted(fonts.model(), &VGalleryAbstractModel::repaintRequested);
        // While the list settles, it is repainted whole.
        QVERIFY(eventually([&] {
            // Cleared before each report, so that the single entry compared below belongs to the
            // last report and not to an earlier repaint of the whole list.
            repainted.clear();
            emit downloads().downloadFontProgressUpdate(downloading->fontId(), 99);
            return !repainted.isEmpty();
        }));
        QCOMPARE(downloading->loadingFrame(), 8);
        // One repaint with the row's own index: progress must not redraw the other rows.
        QCOMPARE(repainted, QList<QVariantList>{{fonts.model()->indexOf(downloading)}});
        // Waits for the delayed download to end, so that it does not run on into the next test.
        QVERIFY(eventually([&] { return downloading->isDownloaded(); }));
    }

    void aFamilyPassesToItsNextWeight()
    {
        FontBox fonts;
        Row *bold = cloudRow(fonts.model(), "Fam Bold", "Fam");
        Row *thin = cloudRow(fonts.model(), "Fam Thin", "Fam");
        fonts.section()->insertFontRow(bold);
        fonts.section()->insertFontRow(thin);
        // The first weight inserted stands for the family and shows its name; the second stays in
        // the model but hidden.
        QCOMPARE(bold->displayName(), "Fam");
        QVERIFY(!thin->isVisible());

        emit controller().fontUnInstalled("Fam Bold");
        QVERIFY(thin->isVisible() && !fonts.box.fontItemByName("Fam Bold"));
        // Once Bold is gone, Thin takes over the place. It is the only weight left and shows its
        // full name instead of the family's.
        QCOMPARE(thin->displayName(), "Fam Thin");
    }

    void aLaterModelAtTheSameAddressStartsWithoutFamilies()
    {
        VxGalleryFontComboBox box(nullptr, nullptr);
        VGalleryAbstractModel *model = box.model();
        auto section = std::make_unique<VOlFont>(&box);
        cloudRow(model, "Fam Bold", "Fam");
        // Ending the model in place and building another in the same memory gives a new model with
        // the old address, as may happen by chance with the heap. Families remembered by address
        // alone would then take "Fam Thin" for a second weight and hide it.
        model->~VGalleryAbstractModel();
        new (model) VGalleryAbstractModel(qApp, &box);
        section.reset();
        QVERIFY(cloudRow(model, "Fam Thin", "Fam")->isVisible());
    }

    void aRescanInstallsFilesAndSparesFixedRows()
    {
        FontBox fonts;
        recommend({"Copied", "P1"});
        // This row shares its name with the copied font but belongs to the theme fonts, so the
        // rescan may neither move it nor count it as the cloud font's row.
        auto *foldedThemeFont = new VxGalleryModelFontItem("Copied", fonts.model());
        makeSectionRow(foldedThemeFont, "theme");
        fonts.model()->insertElement(1, foldedThemeFont);
        copyIntoPrivateFolder("Copied");
        // A file with an extension but no name cannot stand for a font; the rescan is expected to
        // delete it.
        const QString nameless = VOlFontPath::getPrivateFontPath() + ".ttf";
        writeFile(nameless, "x");

        // The second pass finds "Copied" already installed and must not list it twice.
        for (int rescan = 0; rescan < 2; ++rescan)
            QVERIFY(callBridge("refreshOnlineFonts"));
        QCOMPARE(fonts.allFonts().filter("Copied"), QStringList{"Copied"});
        QCOMPARE(fonts.recommendations(), QStringList{"P1"});
        QCOMPARE(fonts.model()->indexOf(foldedThemeFont), 1);
        QVERIFY(!QFile::exists(nameless));
    }

    void theLinkToMissingFontsStaysWhileOneIsMissing()
    {
        VxMainWindow window;
        openDocument(window, {"Lacking One", "Lacking Two"});
        window.show();
        FontBox fonts(&window);
        copyIntoPrivateFolder("Lacking One");
        // The first update takes in the copied file, which leaves one of the two fonts missing.
        // The link has to outlast the second update as well, because "Lacking Two" is still not
        // there.
        fonts.section()->update();
        controller().curDocMissFontChange();

        fonts.section()->update();
        QVERIFY(fonts.flagged("CoudFont_Btn_Lack")->isVisible());
        QCOMPARE(controller().docMissFonts(window.activeDocument()), QStringList{"Lacking Two"});
    }

    void documentsAreStillCheckedAfterACancelledClose()
    {
        struct StubbornWindow : VxMainWindow
        {
            // An ignored close event makes close() return false and leaves the window open.
            void closeEvent(QCloseEvent *event) override { event->ignore(); }
        } window;
        window.show();
        FontBox fonts(&window);
        QVERIFY(!window.close());
        // Opened only after the refused close, so its missing font is noticed only if the
        // controller still watches this window.
        openDocument(window, {"Lacking Late"});
        QTRY_COMPARE(controller().docMissFonts(window.activeDocument()), QStringList{"Lacking Late"});
    }

    void aHeadingKeepsItsRoomBesideItsButtons()
    {
        FontBox fonts;
        const QString caption =
            "A heading that is too long for the list, even while a reminder makes it wider than usual";
        auto *button = new VGalleryModelButtonItemEx(fonts.model(), VGalleryModelButtonItem::IconButton);
        // The button shares the heading's line at its right end, so it takes width that the
        // caption would otherwise have.
        button->setInExpandingRight(true);
        fonts.model()->insertElement(0, new VxGalleryModelFontTitleItem(caption, fonts.model()));
        fonts.model()->insertElement(1, button);
        fonts.box.showPopup();
        QVERIFY(fonts.section()->galleryView()->itemGemetry(0).width()
                > QApplication::fontMetrics().horizontalAdvance(caption));
    }

    void theSearchPageNeverShowsWithoutItsDropDown()
    {
        FontBox fonts;
        QWidget page;
        fonts.box.showPopup();
        fonts.section()->onSearchPageChanged(&page);
        QVERIFY(page.isVisible());
        fonts.box.hidePopup();
        // The same page is handed over again after the drop-down has closed; this time it must end
        // up hidden.
        fonts.section()->onSearchPageChanged(&page);
        QVERIFY(!page.isVisible());
    }

    void aReminderFollowsItsRow()
    {
        VGalleryAbstractModel model(nullptr, nullptr);
        for (int number = 0; number < 20; ++number)
            model.addElement(new VGalleryModelTextItem("row", &model));
        VGalleryView view(&model);
        // Far too low for twenty rows, so that the view can be scrolled.
        view.resize(300, 100);
        VOlFontDownloadReminder reminder(&view);
        reminder.setFontCount(2);
        reminder.setAnchorItem(model.element(1));
        reminder.show();
        view.show();
        const int top = view.itemGemetry(1).top();
        QCOMPARE(reminder.geometry().topLeft(), QPoint(0, top));
        QCOMPARE(reminder.width(), view.width());

        view.setViewPort(top + 1);
        // One pixel further than the row's top cuts the row off, and the reminder hides. The wish
        // to be shown is kept apart from this, so scrolling back by that pixel brings it up again
        // at 0.
        QVERIFY(!reminder.isVisible() && reminder.isVisibleRequested());
        view.setViewPort(top);
        QVERIFY(reminder.isVisible() && reminder.y() == 0);
        // Takes back the wish itself, so scrolling its row into view no longer shows the reminder.
        reminder.hide();
        view.setViewPort(0);
        QVERIFY(!reminder.isVisible());
    }

    void aBannerDecidesItsReminder()
    {
        QWidget view;
        BannerReminder reminder(&view);
        // The banner is there only after this call: a base class constructor cannot reach the
        // overridden createBanner(), so findChild() has to come later.
        reminder.setReminderText({});
        auto *banner = reminder.findChild<Banner *>();
        QSignalSpy closed(&reminder, &VOlFontReminder::closed);
        banner->setProperty("canShow", true);
        refreshReminderVisibility(&reminder);
        emit banner->sigResize({10, 50});
        emit banner->sigClickClose();
        // A click on the banner's close button is only reported through closed; the reminder does
        // not withdraw by itself.
        QVERIFY(reminder.isVisibleRequested() && closed.size() == 1);
        // The width follows the view and not the banner's 10, while the height is the banner's 50
        // plus 16.
        QCOMPARE(reminder.size(), QSize(view.width(), 66));
    }

    void aRecommendedFontHasItsPictureBeforeItsDownload()
    {
        FontBox fonts;
        const QString name = fonts.recommendations().first();
        QVERIFY(eventually([&] { return !controller().loadFontPreviewImage(name).isNull(); }));
    }
};

GLYPHORA_TEST_MAIN(OnlineSectionTest, VxApplication)
#include "onlinesectiontest.moc"
