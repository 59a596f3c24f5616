/*
 * Searches for fonts from the search box of the classic drop-down and follows the search onto the
 * web page that opens over it. The tests work in the native box and in the page's elements, and
 * check that box, page, document and service agree. They share startClassic() and searchFor();
 * phaseHotWordAgain() instead runs in a second application and builds on the hot word that the
 * first has cached.
 */
#include "support/journey/journey.h"

#include "foundation/host/nuolite/vlitelineeditor.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "support/loggedevents.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>

namespace {

constexpr char kPage[] = "VOlFontSearchResultWidget";
constexpr char kHotWord[] = "VOlFontSearchHotWord";
constexpr char kHotWordRoute[] = "/dce/exec/api/market/activity";
constexpr char kInstalledRow[] = "[data-kind=installed]";

VLiteLineEditor *searchBox()
{
    return ui::find<VLiteLineEditor>("VLiteLineEditor", ui::find("VxMenuWidgetContainer"));
}

// Reads the label through Qt's property system, which needs no header of its class. An unknown
// property would give empty text.
QString hotWord()
{
    return ui::find(kHotWord)->property("text").toString();
}

void pasteByMenu()
{
    user::rightClick(searchBox()->lineEdit());
    const auto *menu = ui::find<QMenu>();
    for (QAction *action : menu->actions()) {
        // Qt adds the shortcut to the menu text after a tab, hence the comparison of the beginning
        // only. The return ends the loop before it goes on over a menu that the click closes.
        if (action->text().startsWith("&Paste"))
            return user::click(menu->mapToGlobal(menu->actionGeometry(action).center()));
    }
}

} // namespace

// The search box of the classic drop-down, and its web page.
class ClassicSearchJourney : public Journey
{
    Q_OBJECT

    void startClassic()
    {
        // Both settings are made before start(), so the application finds the classic list and the
        // font in place from the beginning.
        setRemote("70356", "IsEnableMenuListV2", false);
        profile().addSystemFont("Quill Home");
        start();
    }

    void searchFor(const QString &text)
    {
        openFontBox();
        user::click(searchBox()->lineEdit());
        user::type(text);
        user::press("Return");
        ui::find(kPage);
    }

private slots:
    void hotWordIsOfferedSearchedAndCached()
    {
        options.dark = true;
        startClassic();
        openFontBox();
        // The word is kept because the label disappears when the box is clicked, and the checks on
        // page and cache need it later.
        const QString word = hotWord();
        QCOMPARE(searchBox()->lineEdit()->placeholderText(), "Search font");
        QCOMPARE(eventsWith("element_name", "boxhot").size(), 1);
        ui::screenshot("classic-box-dark");
        user::click(searchBox()->lineEdit());
        EVENTUALLY(!ui::isShown(kHotWord));

        // Blanks are no search; they give the box back to the hot word.
        user::type("  ");
        user::press("Return");
        user::click(ui::find(kHotWord));
        ui::findElement("[data-kind=cloud]", word, ui::find(kPage));
        QCOMPARE(searchBox()->text(), word);
        ui::screenshot("classic-page-dark");

        QVERIFY(VCCPluginsSettings()
                    .value("glyphora/hotWord/ZTXLSS1003/cacheData")
                    .toByteArray()
                    .contains(word.toUtf8()));
        QCOMPARE(service().requests(kHotWordRoute).first().json()["channel_code"], "ZTXLSS1003");
        quit();
        // With the record cleared, a request found below could come only from the phase. None
        // means that it showed the word from the cache.
        service().clearRequests();
        QVERIFY(runPhase("phaseHotWordAgain"));
        QVERIFY(service().requests(kHotWordRoute).isEmpty());
    }

    void phaseHotWordAgain()
    {
        start();
        openFontBox();
        QVERIFY(!hotWord().isEmpty());
    }

    void pagePreviewsAndAppliesAnInstalledFont()
    {
        startClassic();
        user::press("Ctrl+A");
        searchFor("  quill ");
        ui::findElement(kInstalledRow, "Quill Home", ui::find(kPage));
        QCOMPARE(ui::find(kPage)->geometry(), fontBox()->popupWidget()->geometry());
        QCOMPARE(searchBox()->text(), "  quill ");

        EVENTUALLY(ui::evaluate("document.hasFocus() && document.activeElement.tagName", ui::find(kPage))
                   == "INPUT");
        // The caret is in the page now, so these keys go to its input. The page had trimmed "
        // quill " to "quill", and the box, which still held the blanks, takes over "quill h".
        user::type(" h");
        EVENTUALLY_EQUAL(searchBox()->text(), "quill h");
        user::click(ui::findElement("button", "Back", ui::find(kPage)));
        EVENTUALLY(!ui::isShown(kPage));
        EVENTUALLY(QApplication::activeWindow() == fontBox()->popupWidget());
        user::click(ui::find("VOlFontSearchIcon"));

        const QRect row = ui::findElement(kInstalledRow, "Quill Home", ui::find(kPage));
        user::hover(row);
        EVENTUALLY(glyphFamilies().contains("Quill Home"));
        ui::screenshot("classic-live-preview");
        user::hover(ui::findElement("input", {}, ui::find(kPage)));
        EVENTUALLY(!glyphFamilies().contains("Quill Home"));
        user::click(row);
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Quill Home");
        EVENTUALLY(!ui::isShown(kPage) && !fontBox()->popupWidget()->isVisible());
    }

    void pageDownloadsACloudFont()
    {
        const QString id = service().addFont("Quill Sky")["id"].toVariant().toString();
        startClassic();
        signIn();
        user::press("Ctrl+A");
        searchFor("quill");
        user::hover(ui::findElement("[data-kind=cloud]", "Quill Sky", ui::find(kPage)));
        ui::find("VOlFontPreviewWidget");
        // Is false until a hover_ picture exists in the profile, and then checks that it lies in
        // the folder of this font's id.
        const auto isPictureCached = [&] {
            QDirIterator files(profile().path(), {"hover_*"}, QDir::Files, QDirIterator::Subdirectories);
            return files.hasNext() && files.next().contains("templates/plumeresourceshop/font/" + id + '/');
        };
        EVENTUALLY(isPictureCached());
        ui::screenshot("classic-card");

        user::click(ui::findElement("button", "Download", ui::find(kPage)));
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "Quill Sky");
        ui::findElement("button", "Apply", ui::find(kPage));
        ui::screenshot("classic-downloaded");
        user::click(ui::findElement("button", "Missing fonts", ui::find(kPage)));
        ui::findElement("h2.title", "Missing fonts", ui::find("VOlFontWebpageWidget"));
        EVENTUALLY(!ui::isShown(kPage));
    }

    void boxPastesProtectedTextUnlessForbidden()
    {
        startClassic();
        const QString word = document()->plainText().section(' ', 0, 0);
        // Pastes once by key and once by menu, so a word allowed both ways appears twice before
        // the mark. The mark is typed last and shows that both pastes have been dealt with, also
        // when they were refused and the text is just "!".
        const auto pasteBothWays = [&] {
            document()->selectText(word);
            window()->focusDocument();
            user::press("Ctrl+C");
            openFontBox();
            // Text left from the round before would otherwise mix with the new pastes.
            searchBox()->clear();
            user::click(searchBox()->lineEdit());
            user::press("Ctrl+V");
            pasteByMenu();
            user::type("!");
            ui::waitUntil([] { return searchBox()->text().endsWith('!'); }, "the typed mark");
            const QString text = searchBox()->text();
            user::press("Escape");
            ui::waitUntil([this] { return !fontBox()->popupWidget()->isVisible(); },
                          "the drop-down to close");
            return text;
        };
        QCOMPARE(pasteBothWays(), word + word + '!');

        user::chooseMenu({"Simulate", "Protected Document"});
        QCOMPARE(pasteBothWays(), word + word + '!');
        // The clipboard offers no plain text for the protected copy, so the box must have got the
        // word by another way than QClipboard::text().
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        user::chooseMenu({"Simulate", "Forbid Pasting Protected Text"});
        QCOMPARE(pasteBothWays(), "!");
    }
};

GLYPHORA_JOURNEY_MAIN(ClassicSearchJourney)
#include "classicsearchjourney.moc"
