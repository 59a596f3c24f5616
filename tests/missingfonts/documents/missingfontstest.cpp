/*
 * Checks font queries, font replacement, page pictures, highlighting and document classification
 * on documents built from HTML. A test builds a document, calls a function on it and compares the
 * returned lists, or the pixels of an exported page, with what it expects. "Gone" and "Lost" name
 * families that the tests never install, while kInstalled is installed once before the first test.
 * The application name is shared by the whole process and decides some answers, so init() sets it
 * back to "orb" before each run, and documentOfRow() sets it from the data row's tag.
 */
#include "foundation/documentfonts.h"
#include "foundation/host/documents/ivwriterdocument.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxview.h"
#include "host/documents/documentfonttable.h"
#include "missingfonts/documents/richdocument.h"
#include "missingfonts/fonttableentries.h"
#include "missingfonts/fontview.h"
#include "missingfonts/pageimages/volfpreviewexporter.h"
#include "missingfonts/pageimages/volfrepaintfonthandle.h"
#include "missingfonts/vhighlightmissfontswitchlogic.h"
#include "missingfonts/vsimpledocumentclassifyrecorder.h"
#include "missingfonts/vxmissfontinfomanager.h"
#include "support/testdocuments.h"

#include <QDialog>

using namespace testdocuments;

// Lets the enum travel inside a QVariant, which addColumn() and QFETCH need for a column of this
// type.
Q_DECLARE_METATYPE(DocumentKind)

namespace {

using FontMap = QMap<QString, QString>;

// initTestCase() installs this family, so it counts as present in every test below.
const char kInstalled[] = "Installed Face";

// Exports page 1 and returns it, or a null image if the export added none. displayFonts maps a
// family in the document to the one that is to be drawn in its place for this export.
QImage picture(IVDocument *document, const FontMap &displayFonts = {})
{
    QList<QImage> images;
    // The exporter is a temporary, so it is gone by the end of this statement, and a later
    // picture() starts with a new exporter and a new handle.
    VOlFPreviewExporter(std::make_unique<VOlfRepaintFontHandle>(displayFonts))
        .exportPagesPreviewList(document, {1}, 0, images);
    return images.value(0);
}

// True if page 1 has at least one pixel of the marking colour. A null image has no pixels and so
// counts as not tinted.
bool isTinted(IVDocument *document)
{
    const QImage image = picture(document);
    // Reading the bits as QRgb takes a 32-bit format for granted. Rows of such an image have no
    // padding, so width times height pixels lie in one unbroken stretch.
    const auto *pixels = reinterpret_cast<const QRgb *>(image.constBits());
    // qRgb() sets the alpha to 255 and the comparison is exact, so glyph edges that are blended
    // with the tint do not match.
    return std::count(pixels, pixels + image.width() * image.height(), qRgb(0xff, 0xf7, 0xce)) > 0;
}

// A document of the kind in the current data row, in its own application.
Document *documentOfRow(const QString &html)
{
    // Reads the column "kind" of the current row, so a test that calls this needs a data function
    // with that column, such as addBothKinds().
    QFETCH(DocumentKind, kind);
    QCoreApplication::setApplicationName(QTest::currentDataTag());
    return Document::fromHtml(kind, html, "test.html");
}

// The row tags are more than labels: documentOfRow() makes them the application name, and some
// tests build font names from them. Renaming a row changes what is tested.
void addBothKinds()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::newRow("orb") << DocumentKind::Writer;
    QTest::newRow("sld") << DocumentKind::Presentation;
}

// A font table with entries at whatever index a test likes, including indexes past count() and in
// the second range. It serves lookups alone and refuses registration, copying and changes.
class SparseTable final : public IVFontTable
{
public:
    void put(int index, const QString &name, int substitute)
    {
        // operator[] inserts the entry on first use. Name and substitute are set after the
        // initialisation, so that they are what remains.
        initFontTableEntry(m_entries[index]);
        m_entries[index].setName(name);
        m_entries[index].substituteIndex = substitute;
    }

    // Fixed, however many entries are put. An entry at index 2 therefore exists but lies beyond
    // the count.
    int count() const override { return 2; }
    FontTableEntry *entry(int index) override
    {
        // The check comes first because operator[] would insert a blank entry for an unknown
        // index, and a gap in the table would no longer answer null.
        return m_entries.contains(index) ? &m_entries[index] : nullptr;
    }
    HRESULT registerFont(const FontTableEntry &, int *) override { return E_NOTIMPL; }
    HRESULT copyEntry(int, FontTableEntry *) const override { return E_NOTIMPL; }
    HRESULT setSubstitute(int, int) override { return E_NOTIMPL; }
    bool canUseFont(const QString &) const override { return false; }

private:
    QMap<int, FontTableEntry> m_entries;
};

// Allows or refuses the start of an export and counts the calls at its end. The count lives with
// the caller, because the exporter takes the hook over and the test reads the count after both are
// gone.
class CountingHook : public VOlFPreviewExportHandle
{
public:
    CountingHook(bool mayBegin, int *ends) : m_mayBegin(mayBegin), m_ends(ends) {}
    bool onBeginExport(IVDocument *) override { return m_mayBegin; }
    // The count goes up from 0, so the new value converts to true.
    bool onEndExport(IVDocument *) override { return ++*m_ends; }

private:
    bool m_mayBegin;
    // Not owned; the integer must outlive the hook.
    int *m_ends;
};

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot whose name ends in
// _data supplies the rows for the slot named before that ending and is not a test itself.
class MissingFontsTest : public QObject
{
    Q_OBJECT
private slots:
    // If this check fails, Qt Test runs none of the tests, which all count on the family being
    // there.
    void initTestCase() { QVERIFY(installFont(kInstalled)); }
    // Runs before each data row too, and so undoes the "sld" that an earlier row or test may have
    // set.
    void init() { QCoreApplication::setApplicationName("orb"); }

    void findsFontsAndPages_data();
    void findsFontsAndPages();
    void writerNamesAPageForEachRun();
    void writerLooksIntoStoriesStylesAndObjects_data();
    void writerLooksIntoStoriesStylesAndObjects();
    void otherKindsHaveNothingToTell();
    void substitutionInBothRanges();
    void replaces_data() { addBothKinds(); }
    void replaces();
    void replaceRefusals();
    void longNamesAreMappedAndReplaced_data() { addBothKinds(); }
    void longNamesAreMappedAndReplaced();
    void refreshDrawsAnInstalledFont_data() { addBothKinds(); }
    void refreshDrawsAnInstalledFont();
    void displayFontsLastForOneExport_data() { addBothKinds(); }
    void displayFontsLastForOneExport();
    void exportsPagesAtTheWidth_data() { addBothKinds(); }
    void exportsPagesAtTheWidth();
    void exportHookIsPaired();
    void readsTheSelectedText();
    void samplesTheEditedFonts();
    void themeFontsFallBack();
    void opensTheHostsDialog_data() { addBothKinds(); }
    void opensTheHostsDialog();
    void highlightNeedsSwitchAndListener();
    void classifies_data();
    void classifies();
    void classIsKeptUntilTheDocumentGoes();
};

// The row tag is also the name of the sample file that the test opens.
void MissingFontsTest::findsFontsAndPages_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<QStringList>("missing");
    // Not parallel to "missing". The report names page 5 twice, while the deck has three missing
    // families but only two page entries.
    QTest::addColumn<QVariantList>("pages");
    QTest::newRow("report.html") << DocumentKind::Writer
                                 << QStringList{"Kaushan Script", "Harbour Antique", "Comfortaa"}
                                 << QVariantList{2, 5, 5};
    QTest::newRow("deck.html") << DocumentKind::Presentation
                               << QStringList{"League Spartan", "Quicksand", "Harbour Antique"}
                               << QVariantList{1, 3};
}

void MissingFontsTest::findsFontsAndPages()
{
    QFETCH(DocumentKind, kind);
    QFETCH(QStringList, missing);
    QFETCH(QVariantList, pages);
    Document *document = sample(kind, QTest::currentDataTag());
    const auto manager = createMissFontInfoManager(document);
    QCOMPARE(manager->missFonts(document), missing);
    QCOMPARE(documentMissFonts(document), missing);
    QCOMPARE(manager->missFontPageIndexes(document), pages);
    // Both samples use exactly one family besides the missing ones.
    QCOMPARE(manager->usingFonts(document).size(), missing.size() + 1);
    QCOMPARE(documentUsedFonts(document), manager->usingFonts(document));

    // The caller's entry for the first missing family must survive, and only the others are added
    // and reported. For report.html, "Kaushan Script" keeps its value, and mapped holds "Harbour
    // Antique" and "Comfortaa".
    FontMap mapping{{missing.first(), "the caller's own"}};
    QStringList mapped;
    manager->missFontMapping(document, mapping, mapped);
    QCOMPARE(mapped, missing.mid(1));
    QCOMPARE(mapping[missing.first()], "the caller's own");
    QCOMPARE(mapping[missing.last()], DocumentFontTable::defaultFamily());

    // With no document, the mapping call merely has to return, while the queries have to give
    // empty lists.
    manager->missFontMapping(nullptr, mapping, mapped);
    QVERIFY(manager->missFonts(nullptr).isEmpty() && manager->usingFonts(nullptr).isEmpty());
    QVERIFY(manager->missFontPageIndexes(nullptr).isEmpty());
}

// The first document has "Gone" in a box on page 1, in two runs on page 2 and nowhere on page 3.
// The expected 2, 2, 1 shows that runs come before floating objects and that a page is repeated
// for a second run on it.
void MissingFontsTest::writerNamesAPageForEachRun()
{
    const QString nextPage = "<p style=\"page-break-before: always\">";
    Document *document =
        writer("<aside data-page=\"1\">" + span("Gone", "box") + "</aside><p>one</p>" + nextPage
               + span("Gone", "a") + " and " + span("Gone", "b") + "</p>" + nextPage + "three</p>");
    QCOMPARE(createMissFontInfoManager(document)->missFontPageIndexes(document), (QVariantList{2, 2, 1}));

    // In a paragraph that runs over several pages, the run's own line counts.
    document = writer(span("Gone", "a") + QString(" words").repeated(1500) + span("Gone", "b"));
    // Guards the next check: on a single page both runs would give 1, whether or not the run's own
    // line is looked at.
    QVERIFY(document->pageCount() > 1);
    QCOMPARE(createMissFontInfoManager(document)->missFontPageIndexes(document),
             (QVariantList{1, document->pageCount()}));
}

// Each row puts the same properties on a run and on a floating object. The run accounts for a 2 in
// the expected pages and the object for a 1, so the list tells which of them was found.
void MissingFontsTest::writerLooksIntoStoriesStylesAndObjects_data()
{
    using Writer = IVWriterDocument;
    // Of the five fonts of a text, "m" is missing, "i" is installed and "." is not set.
    QTest::addColumn<int>("story");
    // One letter for each font slot, so "iiiim" sets all five and only the last is missing.
    QTest::addColumn<QString>("fonts");
    QTest::addColumn<QString>("styleFonts");
    QTest::addColumn<QVariantList>("pages");
    // Qt Test stores a const char * as a QString, which the two string columns require.
    const auto row = [](const char *name, int story, const char *fonts, const char *style,
                        const QVariantList &pages) {
        QTest::newRow(name) << story << fonts << style << pages;
    };
    // The run lies on the second page, the objects on the first.
    row("footnote", Writer::Footnotes, "m....", "", {2, 1});
    row("last story", Writer::Fields, "m....", "", {2, 1});
    // Runs in the comments do not count, so only the object's page is left.
    row("comment", Writer::Comments, "m....", "", {1});
    row("fifth font", Writer::Body, "iiiim", "", {2, 1});
    // Four missing fonts in one run still give its page once.
    row("several fonts", Writer::Body, "mm.mm", "", {2, 1});
    // The third slot is empty in the run itself, so the style's missing font applies. In the next
    // row the run fills that slot with an installed font, and the style's font no longer matters.
    row("from the style", Writer::Body, "i....", "i.m..", {2, 1});
    row("style overridden", Writer::Body, "..i..", "..m..", {});
    row("no font at all", Writer::Body, ".....", "", {});
}

// Real pages supply the layout and the font table, while the runs and objects under test are made
// up and laid over them in a RichDocument.
void MissingFontsTest::writerLooksIntoStoriesStylesAndObjects()
{
    QFETCH(int, story);
    QFETCH(QString, fonts);
    QFETCH(QString, styleFonts);
    Document *pages =
        writer("<aside data-page=\"1\">box</aside><p>" + span("Gone", "one")
               + "</p><p style=\"page-break-before: always\">" + span(kInstalled, "two") + "</p>");
    // Turns the letters into character properties, with the position of a letter as the font slot.
    // The fonts are registered in the table of the real document, which is also the one that
    // RichDocument hands out.
    const auto propertiesOf = [table = pages->fontTable()](const QString &letters) {
        CharProperties properties;
        for (int slot = 0; slot < letters.size(); ++slot) {
            FontTableEntry entry;
            initFontTableEntry(entry);
            entry.setName(letters[slot] == 'm' ? "Gone" : kInstalled);
            // emplace() makes the slot hold a value and gives registerFont() the place to write
            // the index to. For '.' it is not reached, so the slot stays unset and can take the
            // style's font.
            if (letters[slot] != '.')
                table->registerFont(entry, &properties.fonts[slot].emplace());
        }
        return properties;
    };
    CharProperties properties = propertiesOf(fonts);
    // Without letters for a style there is no base style at all, rather than one whose slots are
    // empty.
    if (!styleFonts.isEmpty())
        properties.baseStyle = std::make_shared<CharProperties>(propertiesOf(styleFonts));

    // Of each three, only the last can count.
    RichDocument document(pages);
    // The made-up objects carry the name of a box that the real pages have on page 1, which is
    // where the expected 1 comes from.
    const QString box = pages->writer()->floatingObjects().first().name;
    // Each run begins with its position and length. The first covers "one" but has no properties,
    // the second is empty, and the third covers "two", which starts at 4 after three letters and
    // the paragraph's end, on page 2.
    document.stories[IVWriterDocument::Story(story)] = {
        {{0, 3}, {}}, {{1, 0}, properties}, {{4, 3}, properties}};
    // The first object has no fonts and the second is hidden, so neither adds a page.
    document.objects = {{0, box, {}}, {FloatingObject::Hidden, box, properties}, {0, box, properties}};
    QTEST(createMissFontInfoManager(&document)->missFontPageIndexes(&document), "pages");
}

// Spreadsheets and a null document get no manager, and the free functions answer with empty
// results or false instead of failing.
void MissingFontsTest::otherKindsHaveNothingToTell()
{
    Document *sheet = sample(DocumentKind::Spreadsheet, "sheet.html");
    // With everything selected, an empty answer for the selected text comes from the kind of
    // document and not from a missing selection.
    sheet->selectAll();
    // The casts give both elements one type; the list could not be deduced from a Document pointer
    // and a null pointer.
    for (IVDocument *document : {static_cast<IVDocument *>(sheet), static_cast<IVDocument *>(nullptr)}) {
        QString major, minor;
        QVERIFY(!createMissFontInfoManager(document));
        QVERIFY(documentUsedFonts(document).isEmpty() && documentMissFonts(document).isEmpty());
        QVERIFY(!documentThemeFonts(document, major, minor, false));
        QVERIFY(documentSelectedText(document).isEmpty());
        QVERIFY(!replaceDocumentFont("Cabin", kInstalled, document));
    }
}

// Entry 0 is its own substitute, 2 lies past the count of 2, and 3 does not exist, so none of them
// is reported. Entry 1 is, with 7, although the table has no entry 7. In the second range the
// names decide: kHigh has the same name as entry 0, kHigh + 1 differs from it in case and is
// reported, and kHigh + 2 points to an entry that is not there.
void MissingFontsTest::substitutionInBothRanges()
{
    constexpr int kHigh = IVFontTable::kSecondRangeStart;
    SparseTable table;
    table.put(0, "Here", 0);
    table.put(1, "Gone", 7);
    table.put(2, "Beyond the count", 0);
    table.put(kHigh, "Here", 0);
    table.put(kHigh + 1, "here", 0);
    table.put(kHigh + 2, "Dangling", 7);

    QMap<int, int> substitutes;
    for (const int index : {0, 1, 2, 3, kHigh, kHigh + 1, kHigh + 2}) {
        // Starting at -1 makes it visible in the map if the function answers true without setting
        // the index.
        if (int substitute = -1; isFontEntrySubstituted(&table, index, &substitute))
            substitutes.insert(index, substitute);
    }
    QCOMPARE(substitutes, (QMap<int, int>{{1, 7}, {kHigh + 1, 0}}));
}

// Names are matched by case: replacing "Gone" leaves "gone" in the document. After both
// replacements two runs share the installed family, which the used fonts list once.
void MissingFontsTest::replaces()
{
    Document *document = documentOfRow(span("Gone", "a") + span("Lost", "b") + span("gone", "c"));
    QVERIFY(replaceDocumentFontWithNotify("Gone", kInstalled, document));
    QCOMPARE(documentMissFonts(document), (QStringList{"Lost", "gone"}));
    QVERIFY(replaceDocumentFont("Lost", kInstalled, document));
    QCOMPARE(documentUsedFonts(document), (QStringList{kInstalled, "gone"}));
}

void MissingFontsTest::replaceRefusals()
{
    Document *deck = slide(span("Gone", "a"));
    // The application name is still "orb" here, and under it the notifying variant refuses a
    // presentation.
    QVERIFY(!replaceDocumentFontWithNotify("Gone", kInstalled, deck));

    // With nothing to replace, the host answers neither success nor failure.
    QCoreApplication::setApplicationName("sld");
    // The two variants differ when the font is not in use: the notifying one counts that as done,
    // the plain one does not.
    QVERIFY(replaceDocumentFontWithNotify("Unused", kInstalled, deck));
    QVERIFY(!replaceDocumentFont("Unused", kInstalled, deck));

    deck->close();
    // Under "sld" and with "Gone" in use, being closed is what is left to make both variants
    // refuse the document.
    QVERIFY(!replaceDocumentFontWithNotify("Gone", kInstalled, deck));
    QVERIFY(!replaceDocumentFont("Gone", kInstalled, deck));
}

// A font table entry holds fewer characters than a document may give a font's name.
void MissingFontsTest::longNamesAreMappedAndReplaced()
{
    // Sixty times five characters plus a tag of three make 303. The tag stands at the very end, so
    // it is lost if the name is cut short.
    const QString longName = QString("Long ").repeated(60) + QTest::currentDataTag();
    Document *document = documentOfRow(span(longName, "a") + span("Gone", "b"));
    const auto manager = createMissFontInfoManager(document);
    const QStringList missing = manager->missFonts(document);
    QCOMPARE(missing.size(), 2);
    FontMap mapping;
    QStringList mapped;
    manager->missFontMapping(document, mapping, mapped);
    // The keys of the mapping must be the names as missFonts() gives them, or a caller could not
    // look them up.
    for (const QString &name : missing)
        QVERIFY2(mapping.contains(name), qPrintable(name));
    // The reported name is the beginning of the document's name, and not a replacement for it.
    QVERIFY(longName.startsWith(missing.first()));

    // The name passed in is the reported one, yet the run that carries the full name has to be
    // found and changed.
    QVERIFY(replaceDocumentFontWithNotify(missing.first(), kInstalled, document));
    QCOMPARE(manager->missFonts(document), QStringList{"Gone"});
}

void MissingFontsTest::refreshDrawsAnInstalledFont()
{
    // The tag gives each row a family of its own. With a shared one, the second row would find it
    // installed already and the first picture would not show a missing font.
    const QString family = QString("Fresh ") + QTest::currentDataTag();
    Document *document = documentOfRow(span(family, "Words") + span("Gone", "more"));
    const QImage before = picture(document);
    QVERIFY(installFont(family));
    // Installing a font does not change how an open document is drawn; that takes the refresh
    // below.
    QCOMPARE(picture(document), before);

    // "Gone" is passed as if it had been installed, but it was not, so it has to stay missing.
    refreshDocumentFontView(document, {family, "Gone"});
    QCOMPARE(documentMissFonts(document), QStringList{"Gone"});
    // The comparison is with kInstalled rather than the new family, which works because the
    // installed test families draw the same glyphs.
    QCOMPARE(picture(document), picture(documentOfRow(span(kInstalled, "Words") + span("Gone", "more"))));
    QVERIFY(picture(document) != before);
}

void MissingFontsTest::displayFontsLastForOneExport()
{
    // The display font is itself missing at first, and has an entry that must be put back too.
    const QString display = QString("Display ") + QTest::currentDataTag();
    Document *document = documentOfRow(span("Gone", "one ") + span("Lost", "two ") + span(display, "three"));
    const QImage before = picture(document);
    const FontMap displayFonts{{"Gone", display}, {"Lost", display}};
    // As long as the display font is not installed itself, asking for it changes nothing.
    QCOMPARE(picture(document, displayFonts), before);

    QVERIFY(installFont(display));
    // The middle word uses kInstalled to show that any installed test family gives this picture.
    // The third word is drawn with the display font too, although displayFonts has no entry for
    // it.
    const QImage wanted =
        picture(documentOfRow(span(display, "one ") + span(kInstalled, "two ") + span(display, "three")));
    QCOMPARE(picture(document, displayFonts), wanted);
    QCOMPARE(picture(document, {{"Gone", kInstalled}, {"Lost", display}}), wanted);
    // Keeps the equalities from being trivial: had nothing changed, the comparisons with "before"
    // would prove nothing.
    QVERIFY(wanted != before);
    // An export without display fonts draws as at the start, so the earlier one left nothing
    // behind.
    QCOMPARE(picture(document), before);
    // "Gone", "Lost" and the display font. The last is installed by now, but the document has not
    // been refreshed and still counts it as missing.
    QCOMPARE(documentMissFonts(document).size(), 3);
}

void MissingFontsTest::exportsPagesAtTheWidth()
{
    QFETCH(DocumentKind, kind);
    Document *document = sample(kind, kind == DocumentKind::Writer ? "report.html" : "deck.html");
    QList<QImage> images;
    // Pages 0 and 99 do not exist and are skipped without failing the call. Page 2 is asked for
    // twice and exported twice, so the list holds pages 2, 2 and 3.
    QVERIFY(VOlFPreviewExporter().exportPagesPreviewList(document, {0, 2, 99, 2, 3}, 400, images));
    QCOMPARE(images.size(), 3);
    // One pixel of tolerance leaves room for rounding when the page is scaled.
    QVERIFY(qAbs(images[0].width() - 400) <= 1);
    QCOMPARE(images[0], images[1]);
    QVERIFY(images[0] != images[2]);

    // A width that is too large makes no picture, yet the call succeeds: the list keeps its three
    // images from before and gets no fourth.
    for (const int hugeWidth : {9000, std::numeric_limits<int>::max()}) {
        QVERIFY(VOlFPreviewExporter().exportPagesPreviewList(document, {1}, hugeWidth, images));
        QCOMPARE(images.size(), 3);
    }
}

// The end is reported exactly when the beginning was allowed. A refused beginning leaves the count
// at 0, while a spreadsheet, whose export fails after the beginning, still brings it to 1.
void MissingFontsTest::exportHookIsPaired()
{
    int ends = 0;
    QList<QImage> images;
    const auto exportWith = [&](bool mayBegin, IVDocument *document) {
        return VOlFPreviewExporter(std::make_unique<CountingHook>(mayBegin, &ends))
            .exportPagesPreviewList(document, {1}, 100, images);
    };
    QVERIFY(!exportWith(false, writer("text")));
    QCOMPARE(ends, 0);
    QVERIFY(!exportWith(true, Document::create(DocumentKind::Spreadsheet)));
    QCOMPARE(ends, 1);
    QVERIFY(images.isEmpty());
}

// Without a selection the answer is the word at the start, "Pack". A longer selection is cut after
// 20 characters, which here falls inside "five".
void MissingFontsTest::readsTheSelectedText()
{
    Document *document = writer("Pack my box with five dozen liquor jugs");
    QCOMPARE(documentSelectedText(document), "Pack");
    QVERIFY(document->selectText("my box"));
    QCOMPARE(documentSelectedText(document), "my box");
    document->selectAll();
    QCOMPARE(documentSelectedText(document), "Pack my box with fiv");
}

// Of five equally long runs the first, the middle and the last are sampled, so "Second" and
// "Fourth" do not appear. The sampling takes no argument and finds the open document by itself.
void MissingFontsTest::samplesTheEditedFonts()
{
    const QString html = span("First", "aa") + span("Second", "bb") + span(kInstalled, "cc")
                         + span("Fourth", "dd") + span("Last", "ee");
    for (const DocumentKind kind : {DocumentKind::Writer, DocumentKind::Presentation}) {
        Document *document = Document::fromHtml(kind, html, "test.html");
        QCOMPARE(collectEditFonts(), (QSet<QString>{"First", kInstalled, "Last"}));
        QCOMPARE(uninstalledEditFonts().size(), 2);
        QVERIFY(!uninstalledEditFonts().contains(kInstalled));
        // A document that cannot be edited gives no fonts. This also keeps the writer document out
        // of the second round of the loop.
        document->setReadOnly(true);
        QVERIFY(collectEditFonts().isEmpty());
    }
}

// Each theme font has a Latin name, an East Asian name and names by script, with the major font
// first and the minor one second.
void MissingFontsTest::themeFontsFallBack()
{
    Document *document = writer("text");
    const auto fonts = [document](bool eastAsian) {
        QString major, minor;
        documentThemeFonts(document, major, minor, eastAsian);
        return QStringList{major, minor};
    };
    // The major font has no East Asian name and falls back to its Latin one. The minor font has
    // neither: it becomes "Arial" for Latin text but stays empty for East Asian text.
    document->setThemeFonts({{"Latin", "", {}}, {}});
    QCOMPARE(fonts(false), (QStringList{"Latin", "Arial"}));
    QCOMPARE(fonts(true), (QStringList{"Latin", ""}));
    // For East Asian text the "Hans" name goes before the general one, so the major font is
    // "Script". A "Jpan" name is passed over, and the minor font is "Asian".
    document->setThemeFonts(
        {{"Latin", "Asian", {{"Hans", "Script"}}}, {"Latin", "Asian", {{"Jpan", "Other"}}}});
    QCOMPARE(fonts(true), (QStringList{"Script", "Asian"}));
}

void MissingFontsTest::opensTheHostsDialog()
{
    VxMainWindow window;
    Document *document = documentOfRow(span("Gone", "a"));
    // The dialog is looked for among the window's children, so the document has to be shown in
    // that window first.
    window.addView(document->widget());
    showDocumentMissFontDlg(document);
    const QDialog *dialog = window.findChild<QDialog *>();
    // The class is checked by its name, which needs no header for it. The dialog is already
    // visible here, so the call returned without waiting for it to be closed.
    QVERIFY(dialog && dialog->inherits("MissFontDialog") && dialog->isVisible());
}

// Marking takes three things together: the switch, an enabled connecter in the document's own
// window, and the right application. The steps below take them away one at a time.
void MissingFontsTest::highlightNeedsSwitchAndListener()
{
    VxMainWindow window;
    auto otherWindow = std::make_unique<VxMainWindow>();
    Document *document = writer(span("Gone", "missing"));
    Document *other = writer(span("Gone", "missing"));
    window.addView(document->widget());
    otherWindow->addView(other->widget());

    auto *logic = VHighLightMissFontSwitchLogic::instance();
    VHighLightMissFontSwitchConnecter shown(&window), hidden(&window), elsewhere(otherWindow.get());
    shown.setEnabled(true);
    // A listener alone is not enough while the switch is off.
    QVERIFY(!isTinted(document));
    logic->setSwitch(true);
    QVERIFY(isTinted(document));
    // The other window has a connecter as well, but it has not been enabled.
    QVERIFY(!isTinted(other));

    // This window is gone by the time that the logic hears of it.
    delete new VxMainWindow;
    Document *later = writer(span("Gone", "missing"));
    window.addView(later->widget());
    // A document added while marking is on gets it a little later, so the check has to let events
    // run.
    QTRY_VERIFY(isTinted(later));

    // This connecter outlives its window, and enabling it afterwards must do no harm.
    otherWindow.reset();
    elsewhere.setEnabled(true);
    // The "hidden" connecter still exists in this window but was never enabled, so it does not
    // keep the marking on.
    shown.setEnabled(false);
    QVERIFY(!isTinted(document));

    QCoreApplication::setApplicationName("sld");
    // Switch and listener are both on again, so the application name is what keeps the document
    // unmarked.
    shown.setEnabled(true);
    QVERIFY(!isTinted(document));
}

// The title words count in the first paragraph and within the first 200 characters. A font counts
// whether the document uses it or the caller names it.
void MissingFontsTest::classifies_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("knownFonts");
    QTest::addColumn<QString>("expected");
    QTest::newRow("title") << "<h1>会议纪要</h1>" << QStringList() << "official";
    // The telling part stands in the middle of the font's name, so finding it takes a search
    // within the name.
    QTest::newRow("known font") << "Hello" << QStringList{"Lato", "某公文体"} << "official";
    QTest::newRow("used font") << span("某公文体", "Hello") << QStringList() << "official";
    QTest::newRow("second paragraph") << "<p>Hello</p><p>会议纪要</p>" << QStringList() << "none";
    // The words begin right after 200 other characters, just outside the part that is read.
    QTest::newRow("past 200 characters") << QString(200, 'x') + "会议纪要" << QStringList() << "none";
    QTest::newRow("empty") << "" << QStringList() << "none";
}

void MissingFontsTest::classifies()
{
    QFETCH(QString, html);
    QFETCH(QStringList, knownFonts);
    QTEST(VSimpleDocumentClassifyRecorder::instance()->classify(writer(html), knownFonts), "expected");
    // The same content in a presentation is never classified, whichever row it is.
    QCOMPARE(VSimpleDocumentClassifyRecorder::instance()->classify(slide(html), knownFonts), "none");
}

// The first answer for a document is kept. The second call would find a telling font but still
// gives "none", until forget() makes the next call look again.
void MissingFontsTest::classIsKeptUntilTheDocumentGoes()
{
    auto *recorder = VSimpleDocumentClassifyRecorder::instance();
    VxMainWindow window;
    Document *document = writer("Hello");
    window.addView(document->widget());
    QCOMPARE(recorder->classify(document, {}), "none");
    QCOMPARE(recorder->classify(document, {"公文"}), "none");
    recorder->forget(document);
    QCOMPARE(recorder->classify(document, {"公文"}), "official");

    document->close();
    // The kept answer was "official" before the document was closed. Getting "none" shows that
    // closing dropped it.
    QCOMPARE(recorder->classify(document, {}), "none");
}

// The test class is declared in a source file, so its meta-object code has to be included at the
// end.
GLYPHORA_TEST_MAIN(MissingFontsTest, VxApplication)
#include "missingfontstest.moc"
