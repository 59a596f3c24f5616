/*
 * Opens, edits, saves and draws documents, and compares their missing fonts, pictures and undo
 * history with what is expected. Style sheets pass through DocumentSource first, which leaves Qt
 * only rules that it can parse and that can match; the document then resolves each family against
 * the font table, and drawnFaces() or picture() shows what really reached the screen. Missing
 * fonts are compared as ordered lists, in the order in which the text first uses them. The font
 * table is shared by all tests, so fonts installed by one stay there unless it removes them.
 */
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "host/documents/coreapplication.h"
#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"
#include "support/testdocuments.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsView>
#include <QRawFont>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>

#include <chrono>
#include <ctime>

using namespace testdocuments;

using FontNames = QList<QPair<int, QString>>;
// Lets Qt Test keep the enum in a column, which stores its values as QVariant.
Q_DECLARE_METATYPE(DocumentKind)

namespace {

// The faces with which the body's text is drawn: the format of each piece with what its layout lays over it.
QList<QRawFont> drawnFaces(Document *document)
{
    QList<QRawFont> faces;
    const QTextDocument *text = document->content()->body()->document();
    for (QTextBlock block = text->begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            // Fragments count from the start of the document, the layout's ranges from the start
            // of the block, so the block's position is taken off before the two are compared.
            const int start = piece.fragment().position() - block.position();
            QTextCharFormat format = piece.fragment().charFormat();
            for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
                // Only the first character of a piece decides. A range that starts at 4 with
                // length 3 applies to pieces that begin at 4, 5 or 6.
                if (range.start <= start && start < range.start + range.length)
                    format.merge(range.format);
            }
            QFont font = format.font().resolve(text->defaultFont());
            // Without merging Qt does not borrow glyphs from other families, so the raw font
            // belongs to the face that was asked for.
            font.setStyleStrategy(QFont::NoFontMerging);
            faces << QRawFont::fromFont(font);
        }
    }
    return faces;
}

// The processor time of the calling thread.
std::chrono::nanoseconds threadTime()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

QImage picture(Document *document, int page = 0)
{
    // The image is not filled beforehand, so paintPage() has to cover the whole page; pixels left
    // over would differ between two pictures of the same content.
    QImage image(document->content()->pageRect(page).size().toSize(), QImage::Format_RGB32);
    QPainter painter(&image);
    document->content()->paintPage(&painter, page);
    // The painter has to let go of the image before it is handed out.
    painter.end();
    return image;
}

} // namespace

// Qt Test runs the slots in the order of their declaration and calls a slot once for each row of
// the one named like it with _data.
class DocumentTest : public QObject
{
    Q_OBJECT
private slots:
    void samplesOpenAndSurviveSaving_data();
    void samplesOpenAndSurviveSaving();
    void savingKeepsNamesAndNoticesLaterTyping();
    void refusesWhatIsNoDocument();
    void drawingFollowsTheFontTable();
    void privateFontIsDrawnInItsOwnFace_data();
    void privateFontIsDrawnInItsOwnFace();
    void readsTheStylesForTheScreen_data();
    void readsTheStylesForTheScreen();
    void keepsTheRulesThatCanMatch();
    void keepsTheRulesForTheElementsThatQtHas();
    void rulesLeftOutKeepTheirPlaces();
    void readsLinkedSheetsBesideTheDocument();
    void readsSheetsInTimeThatGrowsWithTheirSize();
    void readsMediaRulesNestedDeep();
    void drawsTheFacesThatThePageBrings();
    void fontListIsDrawnInItsFirstInstalledFamily();
    void missingFontIsShownAsTheFaceThatDrawsIt_data();
    void missingFontIsShownAsTheFaceThatDrawsIt();
    void previewLeavesNoTrace();
    void oneHistoryServesBodyAndBoxes();
    void readOnlyDocumentStaysAsItIs();
    void findsHeadingsAndBody();
    void followsItsWindow();
    void pagesLieInTheirShadows();
};

void DocumentTest::samplesOpenAndSurviveSaving_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("missing");
    // The family at the caret right after opening. In the report it is the default family,
    // although the document names three others.
    QTest::addColumn<QString>("fontAtCaret");
    QTest::newRow("welcome.html") << DocumentKind::Writer << 1 << QStringList{"Lobster Two", "Dancing Script"}
                                  << "Lobster Two";
    QTest::newRow("report.html") << DocumentKind::Writer << 6
                                 << QStringList{"Kaushan Script", "Harbour Antique", "Comfortaa"}
                                 << DocumentFontTable::defaultFamily();
    QTest::newRow("deck.html") << DocumentKind::Presentation << 4
                               << QStringList{"League Spartan", "Quicksand", "Harbour Antique"}
                               << "League Spartan";
    QTest::newRow("sheet.html") << DocumentKind::Spreadsheet << 1 << QStringList{"Cabin"} << "Cabin";
}

void DocumentTest::samplesOpenAndSurviveSaving()
{
    QFETCH(DocumentKind, kind);
    QFETCH(int, pages);
    QFETCH(QStringList, missing);
    // The row's name is the name of the sample file.
    Document *original = sample(kind, QTest::currentDataTag());
    QVERIFY(original);
    const QString path = TestProfile::current().path("saved.html");
    QVERIFY(original->save(path));

    // The original goes through the same checks as the reopened copy, so saving must not change
    // it, and neither saving nor opening may leave an undo step.
    for (Document *document : {original, Document::open(kind, path)}) {
        QCOMPARE(document->pageCount(), pages);
        QCOMPARE(document->missingFonts(), missing);
        QCOMPARE(document->plainText(), original->plainText());
        QTEST(document->currentFontFamily(), "fontAtCaret");
        QCOMPARE(document->undoStack()->count(), 0);
    }
}

void DocumentTest::savingKeepsNamesAndNoticesLaterTyping()
{
    const QString path = TestProfile::current().path("typed.html");
    Document *document = writer("");
    // The ampersand and the quotes have a meaning of their own in HTML, so the name survives only
    // if it is escaped on saving and decoded on opening.
    document->setThemeFonts({{"Salt & \"Pepper\"", {}, {}}, {}});
    document->insertText("a");
    QVERIFY(document->save(path));
    QVERIFY(document->undoStack()->isClean());
    QCOMPARE(Document::open(DocumentKind::Writer, path)->theme()->fontScheme()->major.latin,
             "Salt & \"Pepper\"");

    document->insertText("b");
    // The second letter directly continues the first, where typing could be joined to the step
    // that was just saved; the document still has to count as changed.
    QVERIFY(!document->undoStack()->isClean());
}

void DocumentTest::refusesWhatIsNoDocument()
{
    const QString font = testfonts::write(TestProfile::current().path(), "No Document");
    // A file that is not text, a path without a file and a folder. Each error has to name its
    // path.
    for (const QString &path :
         {font, TestProfile::current().path("absent.html"), TestProfile::current().path()}) {
        QString error;
        QVERIFY(!Document::open(DocumentKind::Writer, path, &error));
        QVERIFY(error.contains(path));
    }
}

void DocumentTest::drawingFollowsTheFontTable()
{
    Document *document = writer(span("Latecomer", "Some words"));
    QSignalSpy changed(document, &Document::missingFontsChanged);
    const QImage substituted = picture(document);
    // The substitute draws exactly what a document that names that family itself would show.
    QCOMPARE(substituted, picture(writer(span(document->drawnFamily("Latecomer"), "Some words"))));

    QVERIFY(installFont("Latecomer"));
    document->activeView()->relayout();
    // Installing alone changes nothing, even after a new layout; the document moves to the new
    // font only when the table announces it.
    QCOMPARE(picture(document), substituted);

    emit standin::FontTable::instance()->fontsAnnounced({"Latecomer"});
    QVERIFY(installFont("Same Face"));
    // The test fonts look alike whatever their names, so another one stands for what Latecomer
    // should look like, while the substitute's picture differs.
    QCOMPARE(picture(document), picture(writer(span("Same Face", "Some words"))));
    QVERIFY(picture(document) != substituted);
    // The signal comes later, from the event loop.
    QTRY_COMPARE(changed.size(), 1);

    QVERIFY(standin::FontTable::instance()->remove("Latecomer"));
    QCOMPARE(document->missingFonts(), QStringList{"Latecomer"});
    // Removing the font brings back both the entry among the missing fonts and the picture with
    // the substitute. All this is drawing only, so the history stays empty.
    QCOMPARE(picture(document), substituted);
    QCOMPARE(document->undoStack()->count(), 0);
}

void DocumentTest::privateFontIsDrawnInItsOwnFace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<FontNames>("names");
    QTest::addColumn<bool>("isCollected");
    // Qt keeps such a face among those of its typographic family, and the legacy family only leads there.
    const FontNames styleOfItsOwn{{1, "Facet Light"}, {2, "ExtraLight"}, {16, "Facet"}};
    // The numbers are the ids of a font's name records: 1 and 2 for the legacy family and style,
    // 16 and 17 for the typographic ones.
    const FontNames typographicStyle{{1, "Facet Light"}, {2, "Regular"}, {16, "Facet"}, {17, "Light"}};
    QTest::newRow("legacy family") << "Facet Light" << styleOfItsOwn << false;
    QTest::newRow("typographic family") << "Facet" << styleOfItsOwn << false;
    // This name is in none of the font's records, so only the table can connect it with the file.
    QTest::newRow("catalogue's own name") << "Listed Facet" << styleOfItsOwn << false;
    QTest::newRow("typographic style") << "Facet Light" << typographicStyle << false;
    QTest::newRow("second face of a collection") << "Facet Light" << styleOfItsOwn << true;
}

void DocumentTest::privateFontIsDrawnInItsOwnFace()
{
    QFETCH(QString, name);
    QFETCH(FontNames, names);
    QFETCH(bool, isCollected);
    standin::FontTable *table = standin::FontTable::instance();
    const QString folder = TestProfile::current().path("facets/") + QTest::currentDataTag();
    const QByteArray face = testfonts::withNames(names, 200);
    // The sibling's legacy family is the other face's typographic family, so a lookup by the
    // family "Facet" alone could find either of them.
    const QByteArray sibling = testfonts::withNames({{1, "Facet"}, {2, "Regular"}});
    const QByteArray collected = testfonts::withNames({{1, "Facet Collected"}, {2, "Regular"}});
    // The wanted face is the second in the collection, so taking a file's first face would draw
    // "Facet Collected".
    writeFile(folder + "/face.ttf", isCollected ? testfonts::collectionOf({collected, face}) : face);
    writeFile(folder + "/sibling.ttf", sibling);
    QVERIFY(table->install("Facet Sibling", folder + "/sibling.ttf"));
    QVERIFY(table->install(name, folder + "/face.ttf"));
    // A failed check returns at once, and the next row installs fonts under the same names, so the
    // removal must not depend on reaching the end.
    const auto removeBoth = qScopeGuard([&] {
        table->remove(name);
        table->remove("Facet Sibling");
    });

    // Compares the raw name tables, because both faces can report the same family. The size of 12
    // is needed to load the font and has no effect on the table.
    const auto isFaceOf = [](const QRawFont &drawn, const QByteArray &font) {
        return drawn.fontTable("name") == QRawFont(font, 12).fontTable("name");
    };
    QVERIFY(isFaceOf(QRawFont::fromFont(table->face(name)), face));
    QVERIFY(isFaceOf(QRawFont::fromFont(table->face("Facet Sibling")), sibling));

    Document *document = writer("<p>" + span(name, "Some words") + "</p>");
    // Drawing lays out the text first, so that the layout's formats are there for drawnFaces() to
    // read.
    picture(document);
    const QList<QRawFont> drawn = drawnFaces(document);
    // Without this check an empty list would pass the loop below.
    QVERIFY(!drawn.isEmpty());
    for (const QRawFont &raw : drawn)
        QVERIFY(isFaceOf(raw, face));
    QCOMPARE(document->currentFontFamily(), name);
    QCOMPARE(document->missingFonts(), QStringList());
}

void DocumentTest::readsTheStylesForTheScreen_data()
{
    QTest::addColumn<QString>("head");
    // The test body uses h1, p, code, b and i in this order, and the families are listed in that
    // order. In the first row h1 takes the screen rule and p inherits from html. Of a family list
    // only the first name is reported.
    QTest::addColumn<QStringList>("missing");
    // As a converter from plain text writes its sheet: the body's font, the code's, and rules for narrow
    // windows and for print between them.
    QTest::newRow("media rules") << R"(<style>
html { font-family: Sheet Body, serif; }
@media (max-width: 600px) { body { font-size: 0.9em; } h1 { font-family: Narrow Heading; } }
@media print { body { color: black; } p { font-family: Printed Body; } }
h1 { font-size: 2em; }
@media only screen, print { h1 { font-family: Screen Heading; } }
code { font-family: Sheet Code, monospace; }
</style>)" << QStringList{"Screen Heading", "Sheet Body", "Sheet Code"};
    // Each of these makes Qt drop the rules after it; the readable selectors of a group still count.
    QTest::newRow("rules that Qt cannot parse") << R"(<style>
svg:not(:root) { overflow: hidden; }
audio:not([controls]) { display: none; height: 0; }
:root { --accent: #ba3925; }
li:nth-child(2n+1), code { font-family: "Grouped Code"; }
@namespace svg url(http://www.w3.org/2000/svg);
.legacy { *zoom: 1; filter: progid:DXImageTransform.Microsoft.gradient(enabled=false); }
p { color: var(--accent); &:hover { color: red; } }
.\31 0, a:is(.x, .y) { font-family: Never Seen; }
/* h1 { font-family: Commented Out; } */
h1 { font-family: "Open Sans", "DejaVu Sans", sans-serif; }
p::before { content: "a } b"; }
b { background: url(?debug=yes&cmd=less.png); font-family: Strong Face; }
i::after { content: "\1F517"; }
i::before { content: "\0"; }
p { font-family: Body After All; }
</style>)" << QStringList{"Open Sans", "Body After All", "Grouped Code", "Strong Face"};
    // Qt decodes an escape before it reads the strings, so that one for a line break or a quote would end the
    // string early and lose every rule after it.
    QTest::newRow("escapes") << R"(<style>
div.line:after { content: "\000A"; white-space: pre; }
p::before { content: "\A"; } p::after { content: "\D"; }
code::before { content: "\5C"; } code::after { content: "\22"; } i::before { content: '\27'; }
li + li::before { content: "\3C"; } li::after { content: "<"; }
h1 { font-family: "\4C ato", serif; }
p { font-family: \5FAE\8F6F \96C5\9ED1; }
code { font-family: 'Code \27Quoted\27'; }
b { font-family: "Back\5C slash"; }
i { font-family: "\22Quoted\22", "Line \
Continued"; }
</style>)" << QStringList{"Lato", "微软雅黑", "Code 'Quoted'", "Back\\slash", "\"Quoted\""};
    // The family is what follows the size, with or without a line height and with or without
    // spaces around the slash. "menu" stands for a system font and names no family, so i adds
    // nothing.
    QTest::newRow("font shorthand") << R"(<style>
h1 { font: italic 12px/1.5 "Open Sans", sans-serif; }
p { font: 400 14px/22px Roboto, sans-serif; }
code { font: 12px / 1.5 Cabin; }
b { font: small-caps bolder 1.2em/normal "Shorthand Bold"; }
i { font: menu; }
</style>)" << QStringList{"Open Sans", "Roboto", "Cabin", "Shorthand Bold"};
    // None of these names a particular font, so none can be missing.
    QTest::newRow("generic families and keywords") << R"(<style>
h1 { font-family: cursive; }
p { font-family: sans-serif; }
code { font-family: system-ui; }
b { font-family: ui-monospace, fantasy; }
i { font-family: inherit; }
</style>)" << QStringList();
    // A list that begins with such a name reports nothing at all, not even the real families after
    // it, such as "Segoe UI". The last rule shows that letter case does not matter.
    QTest::newRow("browsers' names for the system face") << R"(<style>
p { font-family: -apple-system, BlinkMacSystemFont, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif; }
h1 { font-family: BlinkMacSystemFont, "Segoe UI"; }
code { font-family: -webkit-pictograph; }
b { font-family: -Apple-System; }
</style>)" << QStringList();
    // The media attribute of a style element is judged like an @media rule: the sheets for print
    // and for narrow windows are skipped.
    QTest::newRow("style elements for print") << R"html(
<style media="print">h1 { font-family: Printed Heading; }</style>
<style media="screen">p { font-family: Screen Body; }</style>
<style media="all">code { font-family: Any Code; }</style>
<style media="screen and (max-width: 600px)">b { font-family: Narrow Bold; }</style>
)html" << QStringList{"Screen Body", "Any Code"};
}

void DocumentTest::readsTheStylesForTheScreen()
{
    QFETCH(QString, head);
    // One element for each type that the sheets style, so that every family that applies shows up.
    const QString body =
        "<h1>Title</h1><p>Some <code>code</code> in <b>bold</b> and <i>italic</i> words.</p>";
    QTEST(writer("<html><head>" + head + "</head><body>" + body + "</body></html>")->missingFonts(),
          "missing");
}

// Qt applies a sheet only as it reads the document, so the rules for classes and ids that no element has are
// left out; every other one stays.
void DocumentTest::keepsTheRulesThatCanMatch()
{
    // The attributes are written in several ways: class in single quotes, without quotes, and with
    // a line break between two names. In the group "div.absent b, b.x" only the second selector
    // can match, and it must survive without the first.
    Document *document = writer(R"(<html><head><style>
h1#title.big { font-family: Id And Class; }
.Wide { font-family: Second Class; }
div.absent b, b.x { font-family: Grouped Class; }
span.present { font-family: Present; }
.absent span, span#absent { font-family: Never; }
</style></head><body><h1 id="title" class='big'>Title</h1>
<p class="intro
  Wide">Some <span class="present">code</span> in <b class=x>bold</b> and <i>italic</i> words.</p></body></html>)");
    // The order is that of the text: heading, paragraph, span, bold.
    QCOMPARE(document->missingFonts(),
             (QStringList{"Id And Class", "Second Class", "Present", "Grouped Class"}));
}

// Of the rules for element types, those for a type that the document has, as written in any case or as
// Qt's reader adds it around a table cell, stay; the others are left out before Qt reads the sheet.
void DocumentTest::keepsTheRulesForTheElementsThatQtHas()
{
    // The cell has no table or row in the source. Qt's reader adds them, so the rule for "table tr
    // > td" has to stay, and the upper-case P has to match "p".
    const QString html = R"(<html><head><style>
body p { font-family: Body Type; }
table tr > td { font-family: Implied Table; }
ul > li, pre, span.present { font-family: Absent Type; }
div li, li { font-family: Listed; }
</style></head><body><P>Words</P><li>Item</li><td>Cell</td></body></html>)";
    QCOMPARE(writer(html)->missingFonts(), (QStringList{"Body Type", "Listed", "Implied Table"}));
    // The missing fonts alone cannot show that a rule was left out, since one that matches nothing
    // is not reported either, so the prepared text is searched.
    const QString body = DocumentSource::read(DocumentKind::Writer, html, TestProfile::current().path()).body;
    QVERIFY2(!body.contains("Absent Type"), qPrintable(body));
    // The document has no div, so "div li" is taken out of the group and "li" stays alone.
    QVERIFY2(body.contains("\nli { font-family: Listed }"), qPrintable(body));
}

// Qt lets a rule a few hundred rules later win over one of a higher specificity, so the rules left out for
// the document must not bring the two closer.
void DocumentTest::rulesLeftOutKeepTheirPlaces()
{
    // Two rules, 200 times over, put 400 rules between "p > a" and "a". That distance lets the
    // later rule win in Qt although the first is more specific. If the left-out rules simply
    // vanished, the two would be neighbours and the link would ask for "Nearer".
    const QString leftOut = QString(".absent { color: red; }\nnav { font-family: Nowhere; }\n").repeated(200);
    Document *document =
        writer("<html><head><style>p > a { font-family: Nearer; }\n" + leftOut
               + "a { font-family: Later; }</style></head><body><p><a href=\"#\">Link</a></p>"
                 "</body></html>");
    QCOMPARE(document->missingFonts(), QStringList{"Later"});
}

// What a page links to is read as its own sheets are, but only from files beside or below it. Each sheet
// styles an element of its own, so that none can hide behind another's rule.
void DocumentTest::readsLinkedSheetsBesideTheDocument()
{
    const QString folder = TestProfile::current().path("linked/page");
    const QString outside = TestProfile::current().path("linked/outside.css");
    const QString linkedOut = TestProfile::current().path("linked/linked-out.css");
    writeFile(folder + "/_static/beside.css",
              "svg:not(:root) { overflow: hidden; } p { font-family: Linked; }");
    writeFile(folder + "/print.css", "h1 { font-family: Linked For Print; }");
    writeFile(outside, "b { font-family: Outside; }");
    writeFile(linkedOut, "i { font-family: Symlinked Out; }");
    // The link lies below the page but its target does not, so the check has to follow links and
    // not only compare paths.
    QVERIFY(QFile::link(linkedOut, folder + "/_static/escape.css"));
    // Only the first sheet counts: its "?v=4" is no part of the file name, and its p rule must
    // survive the svg rule that Qt cannot parse. The others are for print, lie outside directly or
    // through a link, are remote, or are no style sheet.
    writeFile(folder + "/page.html", R"(<html><head>
<link rel="stylesheet" type="text/css" href="_static/beside.css?v=4" />
<link rel="stylesheet" href="print.css" media="print">
<link rel="stylesheet" href="../outside.css">
<link rel="stylesheet" href="_static/escape.css">
<link rel="stylesheet" href="http://127.0.0.1:9/remote.css">
<link rel="icon" href="print.css">
</head><body><h1>Title</h1><p>Some <b>bold</b> and <i>italic</i> words</p></body></html>)");

    QString error;
    Document *document = Document::open(DocumentKind::Writer, folder + "/page.html", &error);
    QVERIFY2(document, qPrintable(error));
    QCOMPARE(document->missingFonts(), QStringList{"Linked"});
}

// A face whose file lies beside or below the page is drawn from that file under the page's name for it, and
// is never missing; one elsewhere stays unread.
void DocumentTest::drawsTheFacesThatThePageBrings()
{
    const QString folder = TestProfile::current().path("faces/page");
    const QByteArray shipped = testfonts::withNames({{1, "Own Name Of Shipped"}, {2, "Regular"}});
    writeFile(folder + "/fonts/shipped.ttf", shipped);
    writeFile(folder + "/fonts/inline.ttf",
              testfonts::withNames({{1, "Own Name Of Inline"}, {2, "Regular"}}));
    // Stands second among Shipped's sources. The first source has no file and this one is not a
    // font, so the reader has to go on to the third.
    writeFile(folder + "/fonts/broken.ttf", "no font");
    writeFile(TestProfile::current().path("faces/outside.ttf"), testfonts::withNames({{1, "Outside"}}));
    QVERIFY(QFile::link(TestProfile::current().path("faces/outside.ttf"), folder + "/fonts/escape.ttf"));
    // Addresses in a sheet count from the sheet's own folder, not from the page's, hence
    // "../fonts". The heading writes the family in lower case and must still find it.
    writeFile(folder + "/css/faces.css", R"(
@font-face { font-family: 'Shipped'; src: url('../fonts/shipped.eot?#iefix') format('embedded-opentype'),
    url(../fonts/broken.ttf), url("../fonts/shipped.ttf?v=4") format("truetype"); }
@font-face { font-family: Outside; src: url(../../outside.ttf); }
@font-face { font-family: Linked Out; src: url(../fonts/escape.ttf); }
h1 { font-family: shipped, serif; } b { font-family: Outside; } i { font-family: "Linked Out"; })");
    writeFile(folder + "/page.html", R"(<html><head>
<link rel="stylesheet" href="css/faces.css">
<style>@font-face { font-family: "In Line"; src: url(fonts/inline.ttf) } p { font-family: 'In Line'; }</style>
</head><body><h1>Title</h1><p>Some <b>bold</b> and <i>italic</i> words</p></body></html>)");

    QString error;
    Document *document = Document::open(DocumentKind::Writer, folder + "/page.html", &error);
    QVERIFY2(document, qPrintable(error));
    // The sources of these two end up outside the page's folder, one by its path and one through a
    // link, so their families count as missing.
    QCOMPARE(document->missingFonts(), (QStringList{"Outside", "Linked Out"}));
    picture(document);
    const QList<QRawFont> drawn = drawnFaces(document);
    // The heading is one piece; the paragraph has five: "Some ", "bold", " and ", "italic" and "
    // words".
    QCOMPARE(drawn.size(), 6);
    QCOMPARE(drawn[0].fontTable("name"), QRawFont(shipped, 12).fontTable("name"));
    QCOMPARE(drawn[1].familyName(), "Own Name Of Inline");
    // The face is known to Qt while the document is open, and closing the document has to take it
    // out again.
    QVERIFY(QFontDatabase().families().contains("Own Name Of Shipped"));
    document->close();
    QVERIFY(!QFontDatabase().families().contains("Own Name Of Shipped"));
}

// Eight times the rules take about eight times as long to read, not sixty-four. The time is the thread's
// own, and the best of a few, so that a busy machine does not count.
void DocumentTest::readsSheetsInTimeThatGrowsWithTheirSize()
{
    const QString folder = TestProfile::current().path();
    const auto pageOf = [](int rules) {
        // The face's file does not exist, but its rule makes the reader deal with brought faces as
        // well.
        QString page = "<html><head><style>@font-face { font-family: Nowhere; src: url(nowhere.ttf); }\n";
        // arg() fills both places with the same number, so each round adds a class rule and a p
        // rule with a family of its own. Only the class of rule 1 occurs in the page.
        for (int rule = 0; rule < rules; ++rule)
            page += QString(".rule%1 { color: red; } p { font-family: \"Face %1\"; }\n").arg(rule);
        return page + "</style></head><body><p class=\"rule1\">Words</p></body></html>";
    };
    const auto readingTime = [&](const QString &page) {
        // Starts at the largest value, so that the first run always replaces it.
        std::chrono::nanoseconds best = std::chrono::nanoseconds::max();
        for (int run = 0; run < 3; ++run) {
            const auto start = threadTime();
            DocumentSource::read(DocumentKind::Writer, page, folder);
            best = std::min(best, threadTime() - start);
        }
        return best;
    };
    constexpr int kRules = 3000;
    // Every p rule has to be in the result, so that the times below are not those of a reader that
    // dropped them. "@font-face" is in lower case and does not count.
    QCOMPARE(DocumentSource::read(DocumentKind::Writer, pageOf(kRules), folder).body.count("Face"), kRules);
    const auto small = readingTime(pageOf(kRules));
    const auto big = readingTime(pageOf(8 * kRules));
    QVERIFY2(
        big < 24 * small,
        qPrintable(
            QString("%1 ms, against %2 ms for an eighth").arg(big.count() / 1e6).arg(small.count() / 1e6)));
}

// A sheet may nest @media rules inside each other; one that nests them by the ten thousand is read, with the
// rules of the levels that sheets really use.
void DocumentTest::readsMediaRulesNestedDeep()
{
    // Writes as many closing braces as opening ones, so the rule after the nesting stands at the
    // top level again.
    const auto nested = [](int depth, const QString &rule) {
        return QString("@media screen { ").repeated(depth) + rule + QString(" }").repeated(depth);
    };
    const QString sheet = nested(3, "h1 { font-family: Nested Heading; }") + "\n"
                          + nested(30000, "p { font-family: Nested Too Deep; }") + "\n"
                          + "code { font-family: After The Nesting; }";
    Document *document = writer("<html><head><style>" + sheet
                                + "</style></head><body><h1>Title</h1>"
                                  "<p>Some <code>code</code>.</p></body></html>");
    // Three levels are honoured. The rule under 30000 levels is dropped, so the paragraph adds no
    // font, but the reader has to find the end of the nesting for the code rule to count.
    QCOMPARE(document->missingFonts(), (QStringList{"Nested Heading", "After The Nesting"}));
}

// The document's font stays the first of its list, and is missing; the text is drawn in the first installed.
void DocumentTest::fontListIsDrawnInItsFirstInstalledFamily()
{
    QVERIFY(installFont("Listed Second"));
    Document *document =
        writer(R"(<p style="font-family: 'Absent First', 'Listed Second', serif">Words</p>)");
    // Drawing in the second family of the list does not make the first one available.
    QCOMPARE(document->missingFonts(), QStringList{"Absent First"});
    picture(document);
    const QList<QRawFont> drawn = drawnFaces(document);
    QVERIFY(!drawn.isEmpty());
    for (const QRawFont &face : drawn)
        QCOMPARE(face.familyName(), "Listed Second");
}

// A missing font's substitute, which the missing-fonts pane names, is the face that draws its first text.
void DocumentTest::missingFontIsShownAsTheFaceThatDrawsIt_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("drawn");
    const QString fallback = DocumentFontTable::defaultFamily();
    // What "serif" means depends on the machine, so the expected family is asked from Qt and not
    // written down.
    const QString serif = QFontInfo(QFont("serif")).family();
    QTest::newRow("alone") << "<p style=\"font-family: 'Absent Face'\">A</p>" << QStringList{fallback};
    QTest::newRow("monospace list") << "<p style=\"font-family: 'Absent Face', monospace\">A</p>"
                                    << QStringList{QFontInfo(QFont("monospace")).family()};
    QTest::newRow("serif fallback") << "<p style=\"font-family: 'Absent Face', serif\">A</p>"
                                    << QStringList{serif};
    // The same missing name is drawn by two faces here, since its list differs. drawnFamily() has
    // to name the first, the serif one.
    QTest::newRow("in a list, then alone") << "<p style=\"font-family: 'Absent Face', serif\">A</p>"
                                              "<p style=\"font-family: 'Absent Face'\">B</p>"
                                           << QStringList{serif, fallback};
}

void DocumentTest::missingFontIsShownAsTheFaceThatDrawsIt()
{
    QFETCH(QString, html);
    QFETCH(QStringList, drawn);
    // In the row with two faces the first must differ from the default family, or the test could
    // not tell which of them was named.
    QVERIFY(drawn.first() != DocumentFontTable::defaultFamily() || drawn.size() == 1);
    Document *document = writer(html);
    QCOMPARE(document->missingFonts(), QStringList{"Absent Face"});
    QStringList faces;
    for (const QRawFont &face : drawnFaces(document))
        faces << face.familyName();
    QCOMPARE(faces, drawn);
    QCOMPARE(document->drawnFamily("Absent Face"), drawn.first());
}

void DocumentTest::previewLeavesNoTrace()
{
    QVERIFY(installFont("Previewed"));
    Document *document = writer("one two three");
    const QImage before = picture(document);
    QVERIFY(document->selectText("two"));

    document->previewFont("Previewed");
    const QImage previewed = picture(document);
    QVERIFY(previewed != before);
    // A preview is drawn but does not become part of the content: no used font, no undo step, and
    // the old picture when it ends.
    QVERIFY(!document->usedFonts().contains("Previewed"));
    document->endPreview();
    QCOMPARE(picture(document), before);
    QCOMPARE(document->undoStack()->count(), 0);

    QVERIFY(document->applyFont("Previewed"));
    // Applying the font has to give exactly what the preview promised.
    QCOMPARE(picture(document), previewed);
}

void DocumentTest::oneHistoryServesBodyAndBoxes()
{
    Document *document = writer(span("Gone", "body") + "<aside>" + span("Gone", "box") + "</aside>");
    QUndoStack *history = document->undoStack();
    QVERIFY(document->selectText("box"));
    document->insertText("crate");
    QVERIFY(document->selectText("body"));
    QVERIFY(document->applyFont("Also Gone"));
    // Replaces a font in the body and one in the box as a single step, which makes three with the
    // typing and the applied font.
    QVERIFY(document->content()->replaceFonts({{"Gone", "Third"}, {"Also Gone", "Third"}}));
    QCOMPARE(document->missingFonts(), QStringList{"Third"});
    QCOMPARE(history->count(), 3);

    history->undo();
    // One undo gives both texts back their different fonts; the body comes before the box in the
    // list.
    QCOMPARE(document->missingFonts(), (QStringList{"Also Gone", "Gone"}));
    history->undo();
    QCOMPARE(document->missingFonts(), QStringList{"Gone"});
    history->undo();
    QCOMPARE(document->plainText(), "body\nbox");
    // Redoes all three steps at once, in the box and the body alike.
    history->setIndex(3);
    QCOMPARE(document->plainText(), "body\ncrate");
    QCOMPARE(document->missingFonts(), QStringList{"Third"});
}

void DocumentTest::readOnlyDocumentStaysAsItIs()
{
    Document *document = Document::fromHtml(DocumentKind::Pdf, "fixed", "test.pdf");
    // With nothing selected, the calls below would have nothing to change and would prove nothing.
    document->selectAll();
    QVERIFY(!document->applyFont("Other"));
    document->cut();
    QCOMPARE(document->plainText(), "fixed");
    QVERIFY(document->protection()->isReadOnly());
}

void DocumentTest::findsHeadingsAndBody()
{
    const IVWriterDocument *text = writer("<h1>Title</h1><p>First</p><h2>Part</h2>")->writer();
    const auto textsOf = [text](const QString &style) {
        QVector<TextSpan> spans;
        text->findSpans(style, &spans);
        QStringList texts;
        for (const TextSpan &found : qAsConst(spans))
            texts << text->readText(found);
        return texts;
    };
    // Both heading levels are found under the one style name, in the order of the text.
    QCOMPARE(textsOf("Heading"), (QStringList{"Title", "Part"}));
    QCOMPARE(textsOf("Body"), QStringList{"First"});
}

void DocumentTest::followsItsWindow()
{
    const IVApplication *core = CoreApplication::instance()->application();
    auto window = std::make_unique<VxMainWindow>();
    Document *first = Document::create(DocumentKind::Writer);
    Document *second = Document::create(DocumentKind::Writer);
    QVERIFY(first->title() != second->title());
    // The view added last becomes the active one, so the first document goes in second.
    window->addView(second->widget());
    window->addView(first->widget());
    QCOMPARE(core->activeDocument(), first);

    QSignalSpy removed(VxApplication::instance(), &VxApplication::documentRemoved);
    first->close();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(core->activeDocument(), second);
    // A closed document can still be called, but refuses changes.
    QVERIFY(!first->applyFont("Too Late"));

    window.reset();
    // Destroying the window closes the document in it, and the object is still there to report its
    // state.
    QCOMPARE(second->state(), IVDocument::Closed);
}

// A page is drawn whole over a shadow that darkens the desk around it, the more the closer to the page.
void DocumentTest::pagesLieInTheirShadows()
{
    Document *document = Document::create(DocumentKind::Writer);
    const auto close = qScopeGuard([&] { document->close(); });
    QWidget *view = document->widget();
    view->resize(1400, 500);
    auto *desk = view->findChild<QGraphicsView *>();
    QVERIFY(desk);
    const QImage picture = view->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("SHADOW_PICTURE"))
        picture.save(qEnvironmentVariable("SHADOW_PICTURE"));
    // Goes from the scene to the viewport and from there to the whole view, because the picture
    // was taken of the whole view.
    const QRect page = desk->mapFromScene(document->content()->pageRect(0))
                           .boundingRect()
                           .translated(desk->viewport()->mapTo(view, QPoint()));
    const auto gray = [&](int x, int y) { return qGray(picture.pixel(x, y)); };
    const QColor paper = document->content()->pageColor(0);
    const int middle = page.top() + 200;
    // The corners of the page's rectangle are the pixels to its right and below it.
    for (const QPoint &inside : {QPoint(page.left(), middle), QPoint(page.right() - 1, middle),
                                 QPoint(page.center().x(), page.top())})
        QCOMPARE(picture.pixel(inside), paper.rgb());
    // 20 pixels from the page there must be no shadow, so this gives the gray of the bare desk to
    // compare with.
    const int bare = gray(page.left() - 20, middle);
    QCOMPARE(picture.pixel(page.left() - 20, middle), desk->palette().color(QPalette::Dark).rgb());
    // Smaller values are darker: the shadow is stronger 1 pixel from the page than 4 pixels away.
    QVERIFY(gray(page.left() - 1, middle) < gray(page.left() - 4, middle));
    QVERIFY(gray(page.left() - 4, middle) < bare);
    QVERIFY(gray(page.right() + 2, middle) < bare);
    QVERIFY(gray(page.center().x(), page.top() - 1) < gray(page.center().x(), page.top() - 4));
    // At 8 pixels the shadow has ended, though at 4 it was still visible.
    QCOMPARE(gray(page.left() - 8, middle), bare);
}

GLYPHORA_TEST_MAIN(DocumentTest, VxApplication)
#include "documenttest.moc"
