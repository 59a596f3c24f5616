/*
 * Tests the classic font drop-down with its cloud fonts: recommendations, owned fonts, downloads
 * with their tips, previews, reminders and the ways into the store. Most tests open the box, act
 * on a row and wait for the document, the list or the reported events to follow. What has to
 * survive a restart is checked in phase methods, which a test runs as a second start after quit().
 * visitStore() turns the store page that was opened into one string, so that each entrance can be
 * compared.
 */
#include "classicjourney.h"

#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vshell/vxview.h"
#include "host/vrt/hostconfig.h"
#include "support/testfonts.h"
#include "workbench/documentwindow.h"

#include <QLabel>

namespace {

constexpr char kDialog[] = "VOlFontWebpageWidget";
constexpr char kMissingBar[] = "The document contains fonts that you have not installed. Click to see";
constexpr char kLoginBar[] = "Click to login";
// This account has no recent fonts, whose arrival would move the rows under the pointer.
constexpr char kAccount[] = "1003";
constexpr char kFontFiles[] = "/files/fonts/";
// In the order in which the box must list them.
const QStringList kOwnedFonts{"Cabin", "Kaushan Script", "Quicksand"};

QStringList sorted(QStringList names)
{
    // "Less than zero" keeps the order strict, as std::sort() needs; equal names must not count as
    // smaller.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    return names;
}

QImage pictureOf(const ui::Row &row)
{
    // Grabs just the row's part of the view, after bringing its screen position into the view's
    // coordinates. Two such pictures show whether the row was drawn differently, as with download
    // progress.
    return row.view->grab({row.view->mapFromGlobal(row.rect().topLeft()), row.rect().size()}).toImage();
}

QImage pictureOf(const QIcon &icon)
{
    return icon.pixmap(16).toImage();
}

void waitForTip(const QString &text)
{
    // Both conditions are needed, as a tip from an earlier download may still be showing with
    // another text.
    ui::waitUntil([&] { return ui::isShown("VOlFontGalleryTip") && ui::showsText(text); }, text);
}

// Says which page the store dialog shows and how it was entered, and closes it.
QString visitStore()
{
    QWidget *dialog = ui::find(kDialog);
    // Early in the loading the document may have no root element yet; the "?." then gives
    // undefined, which counts as not ready.
    ui::waitUntil([] { return ui::evaluate("document.documentElement?.dataset.ready").toBool(); },
                  "the page");
    // The call answers with a promise, so its result is put into a variable of the page and polled
    // below. The closing 0 keeps evaluate() from having to return the promise.
    ui::evaluate("host.call('getEntrance').then(answer => window.entrance = JSON.stringify(answer)); 0");
    QVariant answer;
    ui::waitUntil([&] { return (answer = ui::evaluate("window.entrance")).isValid(); }, "the entrance");
    // Cuts the pair out of the answer, whatever surrounds it.
    const QString entrance =
        QRegularExpression(R"(first:\w+,second:\w+)").match(answer.toString()).captured();
    // Read before the dialog is closed, because the page goes with it. The result looks like
    // "missing first:toplist,second:cjunin" or "start first:toplist,second:cjmore".
    const bool uninstalled = ui::evaluate("location.hash").toString().contains("mine/uninstall");
    dialog->close();
    ui::waitUntil([] { return !ui::isShown(kDialog); }, "the dialog to close");
    return (uninstalled ? "missing " : "start ") + entrance;
}

} // namespace

class ClassicDropDownJourney : public ClassicJourney
{
    Q_OBJECT

    QString writeDocument(const QString &name, const QString &text)
    {
        // The text goes in as it is, without escaping, so that a caller can pass markup, as the
        // spreadsheet test does with its span.
        writeFile(profile().path(name + ".html"), ("<p>" + text + "</p>").toUtf8());
        return profile().path(name + ".html");
    }

    // On a document that lacks no font, with its one word selected.
    void startWithAWord(const QString &appName = QStringLiteral("orb"))
    {
        startClassic(appName, writeDocument("word", "Hamburgefonstiv"));
        document()->selectText("Hamburgefonstiv");
    }

    // Several bars may have such a button, so the right one is looked up under the parent of the
    // bar's text.
    void closeBar(const QString &text) { user::click(ui::find("VToolButton", ui::findText(text)->parent())); }

private slots:
    void recommendsShufflesAndFolds()
    {
        startWithAWord();
        signIn(kAccount);
        QWidget *popup = openFontBox();
        ui::findRow("Online Fonts", popup);
        ui::findRow("View more Cloud fonts", popup);
        const QStringList first = recommendations();
        QCOMPARE(first.size(), 6);
        ui::screenshot("open");

        user::click(button("Refresh"));
        EVENTUALLY(recommendations() != first);
        const QStringList second = recommendations();
        QCOMPARE(second.size(), 6);
        user::click(button("Fold"));
        EVENTUALLY(recommendations().isEmpty());
        QVERIFY(!flagged("CoudFont_Btn_More")->isVisible() && !flagged("CoudFont_Btn_Refresh")->isVisible());
        ui::screenshot("folded");
        user::click(button("Fold"));
        // Unfolding must bring back the same six fonts and not fetch or shuffle again.
        EVENTUALLY_EQUAL(recommendations(), second);
        closeFontBox();

        const QImage lightIcon = pictureOf(flagged("CoudFont_Btn_Sort")->icon());
        user::chooseMenu({"View", "Dark Skin"});
        openFontBox();
        // An empty picture would differ from any icon, so the light one is first checked not to be
        // null.
        QVERIFY(!lightIcon.isNull() && pictureOf(flagged("CoudFont_Btn_Sort")->icon()) != lightIcon);
        ui::screenshot("open-dark");

        // Refresh, fold and unfold, each reported once and in the order of the clicks.
        QCOMPARE(reported("plume_font_click", "element_name"),
                 QStringList({"change_btn", "cloudfont_packup_btn", "cloudfont_unpackup_btn"}));
        QCOMPARE(reported("plume_font_click", "number"), QStringList{"1"});
        QCOMPARE(reported("plume_font_stay", "first_entry"), QStringList{"toplist_cjrec"});
        for (const QString &name : first + second)
            QVERIFY2(reported("plume_font_display", "resource_name").contains(name), qPrintable(name));

        quit();
        // Stopped between the two runs, so that the second has nothing but what the first one
        // stored.
        service().stop();
        QVERIFY(runPhase("phaseOffline"));
    }

    // Second run of recommendsShufflesAndFolds(), without a service: the six recommendations must
    // come from the profile.
    void phaseOffline()
    {
        startClassic();
        openFontBox();
        QCOMPARE(recommendations().size(), 6);
        ui::screenshot("offline");
    }

    void listsOwnedFontsOnTopOrMixed()
    {
        // The account gets the fonts in reverse, Quicksand first, while the box must list them
        // from Cabin on.
        giveFonts(kAccount, {kOwnedFonts.rbegin(), kOwnedFonts.rend()});
        startWithAWord();
        // Read before signing in, so that it holds none of the owned fonts and can serve as the
        // expected rest of the list.
        const QStringList system = allFonts();
        signIn(kAccount);
        openFontBox();
        EVENTUALLY_EQUAL(allFonts(), kOwnedFonts + system);
        for (const QString &name : kOwnedFonts)
            QVERIFY(!recommendations().contains(name));
        ui::screenshot("owned");
        user::click(button("Sort"));
        EVENTUALLY_EQUAL(allFonts(), sorted(kOwnedFonts + system));
        quit();
        QVERIFY(runPhase("phaseStillMixed"));
    }

    // Second run of listsOwnedFontsOnTopOrMixed(): the sort button is not pressed here, so the
    // mixed order must have been remembered.
    void phaseStillMixed()
    {
        startWithAWord();
        openFontBox();
        EVENTUALLY(allFonts().contains("Quicksand"));
        QCOMPARE(allFonts(), sorted(allFonts()));
        user::click(listedFont("Quicksand"));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Quicksand");
        signOut();
        EVENTUALLY(!allFonts().contains("Cabin"));
        // Cabin was merely owned and goes with the account, while Quicksand has been downloaded
        // and stays, in one row and not in two.
        QCOMPARE(allFonts().count("Quicksand"), 1);
    }

    void downloadsAppliesAndRemoves()
    {
        startWithAWord();
        signIn(kAccount);
        openFontBox();
        const QString name = recommendations().first();
        const int size = service().font(name)["file_size"].toInt();
        // A twelfth of the file per second: 120000 bytes come at 10000 per second and take about
        // 12 seconds. That leaves time to close the box, open it again and watch the row.
        service().addFault(kFontFiles, {{"bytesPerSecond", size / 12}});
        user::click(recommended(0));
        closeFontBox();
        // Reopened on purpose: the progress must also show in a list that was opened after the
        // download had begun.
        openFontBox();
        const ui::Row row = recommended(0);
        const QImage early = pictureOf(row);
        // The progress is drawn into the row, and its text stays the name, so a change shows in
        // the picture only.
        EVENTUALLY(pictureOf(row) != early);
        QCOMPARE(row.item->text(), name);
        ui::screenshot("downloading");
        closeFontBox();

        waitForTip(QString("Download cloud font \"%1\" successful").arg(name));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), name);
        ui::screenshot("success-tip");
        QVERIFY(QFile::exists(VOlFontPath::getOnlineFontPath(name)));
        openFontBox();
        // Still six: another font has taken the place of the one that is installed now.
        QCOMPARE(recommendations().size(), 6);
        QVERIFY(!recommendations().contains(name));
        QCOMPARE(allFonts().first(), name);
        listedFont(name);
        // Noted before the click on the reminder, which must move the list further down.
        const int scrolled = row.view->viewPort();
        QWidget *reminder = ui::find("VOlFontDownloadReminder");
        QVERIFY(ui::find<QLabel>("QLabel", reminder)->text().contains(">1<"));
        ui::screenshot("download-reminder");
        user::click(ui::find("QLabel", reminder));
        EVENTUALLY(!reminder->isVisible());
        QVERIFY(row.view->viewPort() > scrolled);

        user::rightClick(listedFont(name));
        // The first entry of the row's menu removes the font, both from the list and from the
        // disk.
        user::press("Down");
        user::press("Return");
        EVENTUALLY(!isInstalled(name));
        QVERIFY(!QFile::exists(VOlFontPath::getOnlineFontPath(name)));
        EVENTUALLY(!allFonts().contains(name));
    }

    void tipsFollowOneAnother()
    {
        startWithAWord();
        signIn(kAccount);
        openFontBox();
        const QStringList names = recommendations();
        // Applies to one download; the following ones get the right digest.
        service().addFault(kFontFiles, {{"wrongDigest", true}, {"times", 1}});
        user::click(recommended(0));
        waitForTip(QString("Download cloud font \"%1\" failed").arg(names[0]));
        ui::screenshot("failure-tip");
        QVERIFY(!QFile::exists(VOlFontPath::getOnlineFontPath(names[0])));
        // A failed font stays recommended in its place, so the indices 1 and 2 used below still
        // match names[1] and names[2].
        QCOMPARE(recommendations(), names);

        // Both clicks fall within the two seconds of delay, so the downloads overlap.
        service().addFault(kFontFiles, {{"delayMs", 2000}});
        user::click(recommended(1));
        user::click(recommended(2));
        waitForTip(QString("\"%1\" successful").arg(names[1]));
        ui::screenshot("two-downloads");
        waitForTip(QString("\"%1\" successful").arg(names[2]));
        // The second tip must have replaced the first instead of appearing beside it.
        QCOMPARE(ui::all("VOlFontGalleryTip").size(), 1);
        QVERIFY(!recommendations().contains(names[1]) && !recommendations().contains(names[2]));
        QCOMPARE(reported("plume_font_click", "act"), QStringList({"download", "download", "download"}));
    }

    void previewsFontsAndOpensFamilies_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    void previewsFontsAndOpensFamilies()
    {
        QFETCH(bool, dark);
        options.dark = dark;
        const QString skin = QTest::currentDataTag();
        // Two weights of one family, which the list has to show as a single row that opens a list
        // of its own.
        giveFonts(kAccount, {"Lato Black", "Lato Light"});
        startWithAWord();
        signIn(kAccount);
        QWidget *popup = openFontBox();
        // Owned fonts arrive some time after the sign-in, and the list is read further down.
        EVENTUALLY(fontBox()->fontItemByName("Lato Light"));
        const QString name = recommendations().first();
        user::hover(recommended(0));
        QWidget *card = ui::find("VOlFontPreviewWidget");
        ui::findText(name, card);
        // Longer than a card stays once the pointer has left its row.
        QVERIFY(!QTest::qWaitFor([card] { return !card->isVisible(); }, 1000));
        ui::screenshot("preview-" + skin);
        QCOMPARE(reported("plume_font_hover", "resource_name"), QStringList{name});

        const QStringList rows = allFonts().filter("Lato");
        QCOMPARE(rows.size(), 1);
        user::hover(listedFont(rows.first()));
        QWidget *weights = ui::find("subFontsPopupWidget");
        // The card of the recommended font has to make way when the list of weights opens.
        EVENTUALLY(!card->isVisible());
        // The popups must stay open after the first click, as the second one needs a row of the
        // same list. Light is applied last.
        for (const char *weight : {"Lato Black", "Lato Light"}) {
            user::click(ui::findRow(weight, weights));
            EVENTUALLY_EQUAL(document()->currentFontFamily(), weight);
        }
        QCOMPARE(ui::rowTexts(weights).size(), 2);
        // Among the recent fonts; its row in the list of all fonts is another.
        QCOMPARE(ui::rowTexts(popup).indexOf("Lato Light") + 1, ui::rowTexts(popup).indexOf("Lato Black"));
        ui::screenshot("family-" + skin);

        // Lato Black has been applied once in the loop; clicking it again must apply it and close
        // both lists.
        user::click(ui::findRow("Lato Black", weights));
        EVENTUALLY(!popup->isVisible());
        QCOMPARE(document()->currentFontFamily(), "Lato Black");
        QVERIFY(!ui::isShown("subFontsPopupWidget"));
        QCOMPARE(reported("plume_font_commonality_used", "font_bold_name"), QStringList{"Black"});
    }

    // Works through the reminders in the order in which openings bring them: first the bar about
    // missing fonts, then the one about the login, then none. The row and the bar lead to the same
    // page but report different entrances, "cjunin" and "cjtips".
    void remindsOfMissingFontsAndOfTheLogin()
    {
        startClassic();
        openFontBox();
        ui::findText(kMissingBar);
        ui::screenshot("missing-bar");
        user::click(ui::findRow("Check fonts that are not installed"));
        QCOMPARE(visitStore(), "missing first:toplist,second:cjunin");
        openFontBox();
        user::click(ui::findText(kMissingBar));
        QCOMPARE(visitStore(), "missing first:toplist,second:cjtips");

        openFontBox();
        ui::findText(kLoginBar);
        QVERIFY(!ui::showsText(kMissingBar));
        ui::screenshot("login-bar");
        closeBar(kLoginBar);
        EVENTUALLY(!ui::showsText(kLoginBar));
        // Closing the bar must not close the list it belongs to.
        QVERIFY(fontBox()->popupWidget()->isVisible());
        closeFontBox();
        openFontBox();
        QVERIFY(!ui::isShown("VOlFontReminder"));
        QCOMPARE(reported("plume_font_click", "operation"), QStringList({"unsettle", "close"}));
    }

    void recommendsWhatASpreadsheetLacks_data()
    {
        QTest::addColumn<bool>("filterListFails");
        QTest::newRow("with the filter list") << false;
        QTest::newRow("without it") << true;
    }

    void recommendsWhatASpreadsheetLacks()
    {
        // The result must be the same whether the filter list arrives or its request fails with
        // status 500.
        QFETCH(bool, filterListFails);
        if (filterListFails)
            service().addFault("/fonts/static/font/", {{"status", 500}});
        service().addFont("Zither", {{"vip", true}, {"business", false}});
        // The font is added to the service before the start, and the sheet names it in a span, so
        // it is both missing in the document and available online.
        startClassic("tbl", writeDocument("sheet", "<span style='font-family: Zither'>1</span>"));
        openFontBox();
        EVENTUALLY_EQUAL(recommendations().first(), "Zither");
        // Must not turn up a second time among the ordinary recommendations.
        QCOMPARE(recommendations().count("Zither"), 1);
        ui::findRow("Check fonts that are not installed");
        ui::screenshot("spreadsheet");
    }

    void installsACopiedFontAndHasACompactForm()
    {
        startWithAWord();
        signIn(kAccount);
        // Written straight to where a download would end up, while the application is running; the
        // next opening has to find it without any request.
        writeFile(VOlFontPath::getOnlineFontPath("Copied"), testfonts::renamed("Copied"));
        openFontBox();
        QCOMPARE(allFonts().first(), "Copied");
        user::click(listedFont("Copied"));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Copied");

        user::rightClick(document()->widget());
        auto *compact = ui::find<VxGalleryFontComboBox>("MiniFontBox");
        // The compact box appears with the context menu and gets its online fonts later; opened
        // too early, it would have none to show.
        EVENTUALLY(compact->onlineFonts());
        QWidget *popup = openFontBox(compact);
        const QString name = recommendations().first();
        const ui::Row row = ui::findRow(name, popup);
        QVERIFY(!ui::rowTexts(popup).contains("Online Fonts") && !ui::isShown("VOlFontSearchWidget"));
        QVERIFY(!ui::isShown("VOlFontReminder"));
        ui::screenshot("compact");
        user::click(row);
        EVENTUALLY(isInstalled(name));
        // The file being installed is not enough: the row of the compact box must also have
        // changed to downloaded.
        EVENTUALLY(compact->fontItemByName(name) && compact->fontItemByName(name)->isDownloaded());
    }

    void thePdfApplicationHasNoLinks()
    {
        // Set before start(), as this test does not go through startClassic().
        setRemote("70356", "IsEnableMenuListV2", false);
        start("pdf");
        QWidget *popup = openFontBox();
        EVENTUALLY_EQUAL(recommendations().size(), 6);
        QVERIFY(!ui::rowTexts(popup).contains("View more Cloud fonts"));
        ui::screenshot("pdf");
        closeFontBox();

        // The replace box starts its downloads through the bridge.
        signIn(kAccount);
        const QString name = recommendations().first();
        user::chooseTab("Replace Font");
        user::click(ui::findRow(name, openFontBox(ui::find<VxGalleryFontComboBox>("ReplaceFontBox"))));
        EVENTUALLY(isInstalled(name));
    }

    void commandsAndTheLinkOpenTheStore()
    {
        startClassic();
        // The two menu commands have entrances of their own, and the second one goes to the page
        // of missing fonts.
        user::chooseMenu({"Fonts", "More Online Fonts…"});
        QCOMPARE(visitStore(), "start first:righttool,second:cjfont");
        user::chooseMenu({"Fonts", "Get Missing Fonts…"});
        QCOMPARE(visitStore(), "missing first:opdef,second:qstips");
        QCOMPARE(reported("plume_font_tipsbarclick", "button_name"), QStringList{"uninstall_font_btn"});

        user::press("Ctrl+N");
        const QString digestFile = VOlFontPath::getFontCachePath() + "fontsmd5";
        // The two visits by menu have not written the digest file, so what is read from it below
        // comes from opening the store by the link in the list.
        QVERIFY(!QFile::exists(digestFile));
        openFontBox();
        user::click(ui::findRow("View more Cloud fonts"));
        QCOMPARE(visitStore(), "start first:toplist,second:cjmore");
        QVERIFY(!readFile(digestFile).isEmpty());
    }

    void followsDownloadsInTheStore()
    {
        startClassic();
        signIn(kAccount);
        const QStringList missing{"Lobster Two", "Dancing Script"};
        for (const QString &name : missing) {
            openFontBox();
            user::click(ui::findRow("Check fonts that are not installed"));
            QWidget *dialog = ui::find(kDialog);
            user::click(ui::findElement(QString("[data-font='%1'] button").arg(name), "Download"));
            // Waits for the document to notice the font, not just for the file, before the store
            // is closed.
            EVENTUALLY(!document()->missingFonts().contains(name));
            dialog->close();
            // The next round opens the font box again, which needs the main window to be active.
            EVENTUALLY(window()->isActiveWindow());
        }
        openFontBox();
        // The new fonts must be the top two; sorting both sides leaves their order open.
        QCOMPARE(sorted(allFonts().mid(0, 2)), sorted(missing));
        ui::findRow("View more Cloud fonts");
        QVERIFY(!ui::showsText(kMissingBar));
    }

    void aClickIsRepeatedAfterTheLogin()
    {
        setRemote("host", "KnownUser", true);
        startWithAWord();
        // One of the devices that get the shortcut.
        standin::setDeviceId("device-2");
        openFontBox();
        const QString name = recommendations().first();
        // Clicked once only. After the sign-in the download must go on by itself, which the
        // reported "login" and "download" confirm.
        user::click(recommended(0));
        user::click(ui::find("signIn", ui::find("signInDialog")));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), name);
        QCOMPARE(reported("plume_font_click", "act"), QStringList({"login", "download"}));
        QCOMPARE(allFonts().count(name), 1);
    }

    void eachDocumentHasItsOwnRecommendations()
    {
        setRemote("53433", "preciseRecommend", true);
        startWithAWord();
        const auto preciseRequests = [] {
            const auto requests = service().requests("/deliver/meta/v1/rec");
            // Other recommendations go to the same path; this mark in the body picks out the
            // requests made for a document.
            return std::count_if(requests.begin(), requests.end(),
                                 [](const auto &request) { return request.body.contains("YZTXLC"); });
        };
        const auto recommendationsOtherThan = [this](const QStringList &earlier) {
            // A reply that is late counts from the next opening.
            ui::waitUntil(
                [&] {
                    // Each try opens the box anew, because the rows change with an opening; the
                    // set is read once the box is closed again.
                    openFontBox();
                    closeFontBox();
                    return recommendations() != earlier;
                },
                "other recommendations");
            return recommendations();
        };
        const QStringList first = recommendations();
        window()->openFile(writeDocument("other", "Quite another text"));
        const QStringList second = recommendationsOtherThan(first);
        user::chooseTab("word.html");
        // Back in the first document its own set must return. The count of two below means one
        // request for each document and none for the return.
        QCOMPARE(recommendationsOtherThan(second), first);
        QCOMPARE(preciseRequests(), 2);
    }
};

GLYPHORA_JOURNEY_MAIN(ClassicDropDownJourney)
#include "classicdropdownjourney.moc"
