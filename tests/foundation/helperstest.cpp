/*
 * Checks the small helpers of the foundation layer: resources, files, settings stores, font
 * lookups, page addresses, task panes, documents, shapes, widgets and English texts. The fonts are
 * laid out once and shared: initMain registers three system families, and initTestCase installs
 * two private ones from files. The font tests then tell the two kinds apart by name, so a change
 * to either set shifts their expected lists. Settings are written to stores that later tests can
 * also read, while windows and documents are built inside the test that needs them.
 */
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/appkind.h"
#include "foundation/extendresource.h"
#include "foundation/files.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/fonts/volfontvftwrapper.h"
#include "foundation/host/documents/ivshape.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/icons.h"
#include "foundation/identifiers.h"
#include "foundation/network/webpages.h"
#include "foundation/settings.h"
#include "foundation/shapes.h"
#include "foundation/taskpanes.h"
#include "foundation/widgethelpers.h"
#include "host/documents/document.h"
#include "host/nuo/fonttable.h"
#include "host/vrt/hostconfig.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

#include <QScreen>
#include <QTranslator>
#include <QtTest>
#include <optional>

class HelpersTest : public QObject
{
    Q_OBJECT
public:
    // Static because, by Qt Test's convention, it runs before the application object exists, so
    // the families are already registered when the application starts.
    static void initMain();

private slots:
    void initTestCase();

    void resourcesComeAndGo();
    void uniqueIdsDifferWithinAMillisecond();
    void hashesOnlySmallFiles();
    void tellsAFontFileCutShort_data();
    void tellsAFontFileCutShort();
    void deviceIdDecidesTheTestGroup();
    void readsTheStores();
    void loginAdRests_data();
    void loginAdRests();
    void systemFontsAreFoundByPrefix_data();
    void systemFontsAreFoundByPrefix();
    void foldedNamesAnswerAlikeWhateverThePieces_data();
    void foldedNamesAnswerAlikeWhateverThePieces();
    void enumeratesFamilies();
    void listsLocalFontsBestFirst();
    void pageAddressesCanBeOverridden();
    void paneCommandGetsItsArgumentsForOneCall();
    void followsDocumentsToTheirWindows();
    void keepsValuesInTheSelectedShape();
    void popupsShrinkToTheScreen();
    void actionAfterAPaintWaitsForIt_data();
    void actionAfterAPaintWaitsForIt();
    void englishTextsAreWritten_data();
    void englishTextsAreWritten();
};

void HelpersTest::initMain()
{
    // Chosen for the lookups below: one name begins with "Zebra", one only contains it, and one
    // has two brackets, of which just the last is a type.
    for (const char *family : {"Zebra Black", "Old Zebra", "Okapi (Bold) (TrueType)"})
        TestProfile::current().addSystemFont(family);
}

void HelpersTest::initTestCase()
{
    // These two fonts have files and live in the font table only, so a lookup among system fonts
    // must not find "Private". Both files end up in the same "loose" folder.
    const QString file = testfonts::write(TestProfile::current().path("loose"), "Zebra");
    QVERIFY(standin::FontTable::instance()->install("Zebra", file));
    QVERIFY(standin::FontTable::instance()->install("Private",
                                                    testfonts::write(QFileInfo(file).path(), "Private")));
}

void HelpersTest::resourcesComeAndGo()
{
    const QDir icons(":/icons/16x16");
    const VSkin *skin = qApp->findChild<VSkin *>();
    registerExtendResource();
    // Registering twice must not count twice: the single unregister call below has to remove the
    // icons and the skin package.
    registerExtendResource();
    QVERIFY(skin->hasSubPackage("glyphora"));
    // The folder is listed only now, after the registration, because the path has to name an icon
    // that comes with the resource and goes with it.
    const QString path = icons.filePath(icons.entryList({"*.svg"}).value(0));
    QVERIFY(!iconPixmap16(path).isNull());

    unregisterExtendResource();
    QVERIFY(!skin->hasSubPackage("glyphora"));
    QVERIFY(!QFile::exists(path));

    QCOMPARE(getModuleVersion(addonAddress()).count('.'), 3);
    QVERIFY(getModuleVersion(addonAddress()) != "0.0.0.0");
    QCOMPARE(getModuleVersion(nullptr), "0.0.0.0");
}

void HelpersTest::uniqueIdsDifferWithinAMillisecond()
{
    QSet<QString> ids;
    for (int i = 0; i < 2000; ++i)
        ids << generateUniqueId();
    // The loop makes many ids within one millisecond, so ids built from the time alone would
    // repeat. The set drops repeats, and its size shows whether there were any.
    QCOMPARE(ids.size(), 2000);
    QVERIFY(ids.begin()->contains(QRegularExpression("^[0-9a-f]{32}$")));
}

void HelpersTest::hashesOnlySmallFiles()
{
    const QString path = TestProfile::current().path("hashed");
    // The old text shows that a missing file counts as success but still clears the digest, so a
    // caller never goes on with a stale one.
    QString digest = "stale";
    QVERIFY(fileMd5Hex(path, digest));
    QVERIFY(digest.isEmpty());

    // 5242880 bytes are 5 * 1024 * 1024, the largest size that is still hashed. Growing the file
    // by a single byte below makes the call fail.
    writeFile(path, QByteArray(5242880, 0));
    QVERIFY(fileMd5Hex(path, digest));
    QCOMPARE(digest, "5f363e0e58a95f06cbe9bbc662c5dfb6");
    QFile::resize(path, 5242881);
    QVERIFY(!fileMd5Hex(path, digest));
}

void HelpersTest::tellsAFontFileCutShort_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("isCut");
    // The name table, which the renamed font has last, ends the file.
    const QByteArray font = testfonts::renamed("Cut Face");
    QTest::newRow("whole") << font << false;
    // The table directory still promises the full length of the last table, so three missing bytes
    // at the end are enough to give the cut away.
    QTest::newRow("a few bytes short inside the last table") << font.chopped(3) << true;
    // 20 bytes hold the 12-byte header and half of the first 16-byte directory entry, so the check
    // has to cope with a directory that it cannot read to its end.
    QTest::newRow("inside the table directory") << font.left(20) << true;
    // Cut means a font that began well. Content that is no font at all is not reported as cut,
    // however short it is.
    QTest::newRow("no font") << QByteArray("<html></html>") << false;
}

void HelpersTest::tellsAFontFileCutShort()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, isCut);
    const QString path = TestProfile::current().path("cut.subset");
    writeFile(path, file);
    QCOMPARE(isCutFontFile(path), isCut);
}

void HelpersTest::deviceIdDecidesTheTestGroup()
{
    // The digests of these two end in 61 and 8f.
    standin::setDeviceId("a");
    QVERIFY(isHitABTest(false));
    // The device id is changed within one process, so the group has to be worked out anew at each
    // call; a remembered answer would fail here.
    standin::setDeviceId("b");
    QVERIFY(!isHitABTest(false));
}

void HelpersTest::readsTheStores()
{
    setPluginSettingValue("Nested/Key", 5);
    QCOMPARE(pluginSettingValue("Nested/Key").toInt(), 5);
    // The number comes back as the text "5": both calls reach the same store, while
    // commonPluginSettingValue looks in another one and falls back to its default.
    QCOMPARE(commonIniValue("glyphora", "Nested/Key", false), "5");
    QCOMPARE(commonPluginSettingValue("glyphora", "Nested/Key", "another store"), "another store");

    QVERIFY(commonIniValue("folder", "previewIdVisible", true).isEmpty());
    // With true as the last argument the value comes from common.ini in the folder of that name.
    // It is found although the same key was asked for in vain just before, so a miss must not be
    // remembered.
    writeFile(vrt::dirs::officeData() + "/folder/common.ini", "previewIdVisible=yes\n");
    QCOMPARE(commonIniValue("folder", "previewIdVisible", true), "yes");

    const QString ini = "vplumeresourceshop/mui/config/vxfontfuncfg.ini";
    QVERIFY(pluginIniSwitch("vplumeresource", "supportFontRecentRecord", ini));
    // A missing key and a missing plugin both read as switched off.
    QVERIFY(!pluginIniSwitch("vplumeresource", "absentKey", ini));
    QVERIFY(!pluginIniSwitch("absentplugin", "supportFontRecentRecord", ini));
}

void HelpersTest::loginAdRests_data()
{
    QTest::addColumn<int>("daysSinceClose");
    QTest::addColumn<int>("daysSinceClick");
    QTest::addColumn<bool>("due");
    // Both dates must have rested: a close 5 days ago holds the ad back even if the last click is
    // 100 days old, and a click today does so after 7 days. The rows leave open what happens at 6.
    QTest::newRow("closed lately") << 5 << 100 << false;
    QTest::newRow("clicked today") << 7 << 0 << false;
    QTest::newRow("rested") << 7 << 1 << true;
}

void HelpersTest::loginAdRests()
{
    QFETCH(int, daysSinceClose);
    QFETCH(int, daysSinceClick);
    const auto lateOn = [](int daysAgo) {
        // The last moment of the day shows that calendar days are counted, not spans of 24 hours.
        // The end of the day 7 days ago is less than 7 * 24 hours back, and the end of yesterday
        // may be minutes ago, yet the row "rested" is due.
        return QDate::currentDate().addDays(-daysAgo).endOfDay().toMSecsSinceEpoch();
    };
    setCommonPluginSettingValue("glyphora", "LoginAd/closeDate", lateOn(daysSinceClose));
    setCommonPluginSettingValue("glyphora", "LoginAd/clickDate", lateOn(daysSinceClick));
    QTEST(shouldShowLoginAd(), "due");
    recordLoginAdAction(true);
    // Holds for each row: whatever the dates were before, an action recorded now starts the rest
    // again.
    QVERIFY(!shouldShowLoginAd());
}

void HelpersTest::systemFontsAreFoundByPrefix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("whole") << "Zebra Black" << true;
    QTest::newRow("prefix in another case") << "zEBRA b" << true;
    QTest::newRow("longer") << "Zebra Black Italic" << false;
    QTest::newRow("middle") << "Black" << false;
    QTest::newRow("only the last bracket is cut") << "Okapi (Bold)" << true;
    // "Okapi (Bold) (TrueType)" is kept as "Okapi (Bold)", so this longer text is no prefix of it.
    // If the type were left on the name, this row would be found.
    QTest::newRow("the last bracket is cut") << "Okapi (Bold) (" << false;
    // Installed by initTestCase in the font table, but not a system font.
    QTest::newRow("downloaded") << "Private" << false;
    QTest::newRow("prefix of a name between others") << "old z" << true;
    // This and the next two rows hit the edges of a search in sorted names. "oz" falls between
    // "old zebra" and "zebra black", and "zz" lies behind the last name, where there is no
    // neighbour left to compare.
    QTest::newRow("sorts between names") << "Oz" << false;
    QTest::newRow("sorts before all") << "Aardvark" << false;
    QTest::newRow("sorts after all") << "Zz" << false;
    // An empty text is a prefix of any name, so one system font is enough for a match.
    QTest::newRow("empty") << "" << true;
}

void HelpersTest::systemFontsAreFoundByPrefix()
{
    QFETCH(QString, name);
    QTEST(isSystemFontInstalled(name), "found");
}

void HelpersTest::foldedNamesAnswerAlikeWhateverThePieces_data()
{
    // How many pieces are loaded before the first question; -1 loads until loadFor reports the
    // end.
    QTest::addColumn<int>("piecesBefore");
    QTest::newRow("asked before any piece") << 0;
    QTest::newRow("asked while folding") << 1;
    QTest::newRow("asked while merging") << 8;
    QTest::newRow("asked while joining") << 14;
    QTest::newRow("asked once all are loaded") << -1;
}

// Enough names for several runs, and a last run that is short, with some registered twice, in any case, and
// one that is only a type.
void HelpersTest::foldedNamesAnswerAlikeWhateverThePieces()
{
    QFETCH(int, piecesBefore);
    QStringList registered;
    QStringList folded;
    for (int index = 0; index < 5 * FoldedFontNames::kRunLength + 40; ++index) {
        // 7919 and 1000 share no factor, so 1000 indexes in a row give 1000 different numbers, and
        // out of order: 0, 919, 838 and so on. Index 0 gives "Font 0 LIGHT", and index 1 gives
        // "Font 919 Bold", registered with the type behind it.
        const QString name =
            QString("Font %1 %2").arg((index * 7919) % 1000).arg(index % 3 ? "Bold" : "LIGHT");
        registered << (index % 2 ? name + " (TrueType)" : name);
        // Nothing is left of this entry once its type is cut, so it gets no counterpart in the
        // list of expected names.
        if (index == 100)
            registered << " (TrueType)";
        folded << name.toCaseFolded();
    }

    FoldedFontNames names(registered);
    const bool loadsAll = piecesBefore < 0;
    for (int piece = 0; loadsAll || piece < piecesBefore; ++piece) {
        // Stops a load that never reports its end, which would otherwise keep the row with -1 in
        // this loop for good.
        QVERIFY(piece < 100);
        const bool done = names.loadFor(0);
        if (loadsAll && done)
            break;
        // If loading ends this early, the row no longer asks in the stage that its name promises,
        // and its piece count has to be chosen again.
        QVERIFY2(!done, "loaded in fewer pieces");
    }
    // The prefixes cover a whole name, a number beyond 999, a name with a blank too many, texts
    // that sort before and behind all names, and the empty text.
    for (const QString &prefix : {"font 7", "font 999 bold", "font 999 light", "font 1000", "font 0 light",
                                  "font 12 bold", "font 12 bold ", "font", "fonu", "e", ""}) {
        // A plain scan over the folded names gives the expected answer, so the test does not
        // depend on how the class sorts or merges.
        const bool expected = std::any_of(folded.begin(), folded.end(),
                                          [&](const QString &name) { return name.startsWith(prefix); });
        QCOMPARE(names.hasNameBeginningWith(prefix), expected);
    }
    // A question must complete the loading itself: in the row with 0 pieces nothing was loaded
    // before the first one, and still nothing may be left to do here.
    QVERIFY(names.loadFor(0));
}

void HelpersTest::enumeratesFamilies()
{
    QHash<QString, VOlFontVFTWrapper::VOlFontEnumData> families;
    VOlFontVFTWrapper::enumFonts([&](const auto &family) {
        families.insert(family.name, family);
        // Returning true asks for the next family; takeOne below returns false to stop after the
        // first.
        return true;
    });
    QVERIFY(families["Old Zebra"].isSystem && families["Old Zebra"].path.isEmpty());
    QVERIFY(families["Zebra"].isPrivate && !families["Zebra"].isSystem);
    QVERIFY(QFile::exists(families["Zebra"].path));

    QList<int> indexes;
    const auto takeOne = [&](const auto &family) {
        indexes << family.index;
        return false;
    };
    VOlFontVFTWrapper::enumFonts(takeOne, 1);
    // A start index equal to the count lies just past the end, so the callback must not run and
    // the list keeps its single entry from the call before.
    VOlFontVFTWrapper::enumFonts(takeOne, standin::FontTable::instance()->count());
    QCOMPARE(indexes, QList<int>{1});
}

void HelpersTest::listsLocalFontsBestFirst()
{
    QStringList names;
    const QJsonArray fonts = localFontListJson("zebra");
    for (const QJsonValue &font : fonts)
        names << font["name"].toString();
    // The exact name comes first, then the name that begins with the search text, then the one
    // that only contains it. The search ignores case.
    QCOMPARE(names, (QStringList{"Zebra", "Zebra Black", "Old Zebra"}));
    // "Zebra" is the private font, so it has a file and counts as online; "Zebra Black" is a
    // system font and has neither.
    QVERIFY(fonts[0]["online"].toBool() && QFile::exists(fonts[0]["path"].toString()));
    QVERIFY(!fonts[1]["online"].toBool() && fonts[1]["path"].toString().isEmpty());
    QVERIFY(localFontListJson({}).isEmpty());
}

void HelpersTest::pageAddressesCanBeOverridden()
{
    const QString root = service().url("/addons/glyphora/res/");
    QCOMPARE(taskPanelUrl(), root + "glyphora/index.html#/cloudfonts/taskpanel/");
    QCOMPARE(plumeTextTaskPanelUrl("OnlineBullet"),
             root + "glyphora_plumetext/index.html#/taskpanel/bullets");
    QCOMPARE(smallWindowUrl("wordart"), root + "glyphora_plumetext/index.html");
    // Stored only after the default address has been checked, because from here on the setting
    // decides the address.
    setCommonPluginSettingValue("glyphora", "urlSmall_WordArt", "http://elsewhere/");
    QCOMPARE(smallWindowUrl("WordArt"), "http://elsewhere/");
}

void HelpersTest::paneCommandGetsItsArgumentsForOneCall()
{
    VxMainWindow window;
    // Without a registered command there is nothing to trigger, and the helper says so by
    // returning false.
    QVERIFY(!showOnlineFontTaskPane({}, false, false, &window));

    auto *command = new VCommand(&window, &window);
    window.commands()->addCommand("TpOnlineFont", command);
    command->setProperty("HandleVisibleWhenActive", true);
    QStringList seen;
    // The arguments are read while the command is being triggered, as they are removed from it
    // right afterwards.
    connect(command, &VCommand::triggered, this, [&] {
        for (const char *name : {"_Caller_", "_Caller_2", "reload", "missFont"})
            seen << command->property(name).toString();
    });
    QVERIFY(showOnlineFontTaskPane({"one"}, true, false, &window));
    QVERIFY(showOnlineFontTaskPane({"a", "b", "c"}, false, true, &window));
    // The first four words come from the first call, where "cjnull" fills in for the second
    // caller. In the other call "a" and "c" are handed on, and "b" is left out.
    QCOMPARE(seen.join(' '), "one cjnull true false a c false true");
    QVERIFY(!command->property("_Caller_").isValid() && !command->property("missFont").isValid());
    // Unlike the arguments, this property keeps the value that the call gave it.
    QCOMPARE(command->property("HandleVisibleWhenActive"), false);
    // The command is there by now, so the refusal comes from nothing forcing the pane open.
    QVERIFY(!openMissFontTaskPaneIfForced({}, &window));
}

void HelpersTest::followsDocumentsToTheirWindows()
{
    VxMainWindow first, second;
    Document *letter = Document::fromHtml(DocumentKind::Writer, "<p>Dear</p>", "Letter");
    Document *note = Document::create(DocumentKind::Writer);
    first.addView(letter->widget());
    second.addView(note->widget());

    QCOMPARE(mainWindowOfDocument(letter), &first);
    // A plain child widget is enough to find the document: the search goes through the window that
    // the widget belongs to.
    QCOMPARE(activeDocumentOf(new QWidget(&second)), note);
    QCOMPARE(documentNameText(letter), "Letter");
    QVERIFY(documentIdString(letter) != documentIdString(note));
    QVERIFY(isWriterDocument(letter) && !isPresentationDocument(letter) && isDocumentOpen(letter));

    first.removeView(letter->widget());
    // The document closes some time after its view is removed. From here on letter is passed only
    // to helpers that have to cope with a document that is gone.
    QTRY_VERIFY(!isDocumentOpen(letter));
    QVERIFY(!mainWindowOfDocument(letter));
    QCOMPARE(activeDocumentKey(&first), 0u);
}

void HelpersTest::keepsValuesInTheSelectedShape()
{
    // No shape is selected yet, so the call must have no effect and, above all, must not crash.
    setShapeDescriptionValue("lost", "without a shape");
    VxMainWindow window;
    Document *document = Document::fromHtml(
        DocumentKind::Writer, R"(<p>Body</p><aside data-page="1" data-rect="50 200 200 60">Boxed</aside>)",
        "Shapes");
    window.addView(document->widget());
    // Selecting the text inside the box is what makes its shape the selected one.
    QVERIFY(document->selectText("Boxed"));
    drawing::AbstractShape *shape = drawingShapeOf(selectedShape());
    QVERIFY(shape);

    shape->setDescription("A plain description");
    // A description that is not in the helper's own format reads as empty, and the first value
    // written below replaces it.
    QVERIFY(shapeDescriptionJson().isEmpty());
    setShapeDescriptionValue("a", "一");
    setShapeDescriptionValue("b", "2");
    QCOMPARE(shapeDescriptionValue("a"), "一");
    // The values are stored as indented JSON in UTF-8, written out as hex digits, so the
    // description begins with 7b0a for the brace and the line break.
    QCOMPARE(shape->description(), QByteArray("{\n    \"a\": \"一\",\n    \"b\": \"2\"\n}\n").toHex());
}

void HelpersTest::popupsShrinkToTheScreen()
{
    const QWidget widget;
    const QSize screen = widget.screen()->availableSize();
    QCOMPARE(popupSizeForScreen(&widget, screen / 2), screen / 2);
    // Without a widget there is no screen to measure against, so even an oversized popup keeps its
    // size.
    QCOMPARE(popupSizeForScreen(nullptr, screen * 2), screen * 2);
    const int limit = qRound(screen.height() * 0.96);
    // The height is four times the limit, so both sides are divided by 4 and the proportions stay.
    // On a screen 1000 high the limit is 960, and 400 x 3840 becomes 100 x 960.
    QCOMPARE(popupSizeForScreen(&widget, {400, 4 * limit}), QSize(100, limit));
}

void HelpersTest::actionAfterAPaintWaitsForIt_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("a child painted") << "painted";
    QTest::newRow("hidden before it was painted") << "hidden";
    QTest::newRow("deleted") << "deleted";
}

void HelpersTest::actionAfterAPaintWaitsForIt()
{
    QFETCH(QString, end);
    auto *window = new QWidget;
    window->resize(100, 60);
    auto *child = new QWidget(window);
    child->setGeometry(0, 0, 50, 30);
    int runs = 0;
    std::optional<int> runsAtPaint;
    afterNextPaint(window, [&] { ++runs; });
    // Lets pending events run while the window is still hidden: the action has to wait for a paint
    // and not just for the next turn of the event loop.
    QTest::qWait(0);
    QCOMPARE(runs, 0);

    struct PaintSpy : QObject
    {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                seen();
            return false;
        }
    } spy;
    // Keeps the count seen at the first paint only. It must be 0, which shows that the action runs
    // after the painting and not ahead of it.
    spy.seen = [&] { runsAtPaint = runsAtPaint.value_or(runs); };
    child->installEventFilter(&spy);
    if (end == "painted") {
        window->show();
        QTRY_COMPARE(runs, 1);
        QCOMPARE(runsAtPaint, 0);
        // Causes another paint, which must not run the action a second time; the count is checked
        // again after the wait below.
        child->update();
    } else if (end == "hidden") {
        window->show();
        // No events are handled between show and hide, so nothing is painted and hiding drops the
        // action. The second show does paint, and the count still has to stay at 0.
        window->hide();
        window->show();
        QTRY_VERIFY(runsAtPaint);
    } else {
        // Leaves null in window, so the delete at the end does nothing in this case.
        delete std::exchange(window, nullptr);
    }
    QTest::qWait(20);
    QCOMPARE(runs, end == "painted" ? 1 : 0);
    delete window;
}

GLYPHORA_TEST_MAIN(HelpersTest, VxApplication)
// Texts that the code holds as keys or in lower case, as the English interface shows them.
void HelpersTest::englishTextsAreWritten_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("english");
    const QList<std::array<const char *, 3>> rows = {
        {"VOlFontDownloadDlg", "downloading, please wait...", "Downloading, please wait..."},
        {"VOlFontDownloadDlg", "failed", "failed"},
        {"VOlFontController", "select image", "Select Image"},
        {"VOlFontController", "image (*.jpg *.png)", "Images (*.jpg *.png)"},
        {"VOlFontWebpageApi", "select image", "Select Image"},
        {"VOlFontWebpageApi", "image (*.jpg *.png)", "Images (*.jpg *.png)"},
        {"VOlfSearchFontGalleryModel", "match result", "Match Result"},
        {"VOlFontPreviewWidget", "go to login", "Go to login"},
        {"VOlfLoadingStatusWidget", "loading...", "Loading..."},
        {"VOlfLoadingStatusWidget", "retry", "Retry"},
        {"VOlfBatchDownloadButton", "Downloading, please wait. click to pause.",
         "Downloading, please wait. Click to pause."},
        {"VOlfMenuListBasePanel", "open fonts set panel.", "Open the font set panel."},
        {"VOlfMenuListBasePanel", "close fonts set panel.", "Close the font set panel."},
        {"VOlfMenuListView", "see details.", "See details."},
    };
    for (const auto &[context, source, english] : rows)
        QTest::newRow(qPrintable(QString("%1: %2").arg(context, source))) << context << source << english;
}

void HelpersTest::englishTextsAreWritten()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, english);
    QTranslator catalogue;
    const QString folder = vrt::dirs::pluginMuiPath(kModuleName, addonAddress()).value(0);
    // The catalogue is asked directly and not installed in the application, so no other
    // translation can answer in its place.
    QVERIFY(catalogue.load(kModuleName, QDir(folder).filePath("en_US")));
    // Empty for a text without an entry, even where the English would repeat the source.
    QCOMPARE(catalogue.translate(qPrintable(context), qPrintable(source)), english);
}

#include "helperstest.moc"
