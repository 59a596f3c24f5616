/*
 * Works with sample documents in the running workbench as a user would: typing on a later page and
 * in a text box, replacing a missing font, and opening each of four kinds of document. Input goes
 * through real clicks and keys, and results are read from the document's text.
 */
#include "host/documents/coreapplication.h"
#include "host/documents/documentcontent.h"
#include "support/journey/journey.h"

#include <QGraphicsView>

class DocumentJourney : public Journey
{
    Q_OBJECT
private slots:
    void editsALaterPageAndItsTextBox();
    void replacesAFontInTheHostsDialog();
    void showsEveryKind_data();
    void showsEveryKind();

private:
    QPoint caretOnScreen() const;
};

QPoint DocumentJourney::caretOnScreen() const
{
    const auto *desk = ui::find<QGraphicsView>();
    // The caret's scene position is moved slightly right and down, so that the click lands within
    // the line of text, then mapped through the viewport to the screen.
    return desk->viewport()->mapToGlobal(desk->mapFromScene(document()->caretPoint() + QPointF(1, 8)));
}

void DocumentJourney::editsALaterPageAndItsTextBox()
{
    start("orb", "report.html");
    const QString original = document()->plainText();
    QVERIFY(document()->selectText("Come and"));
    // Selecting leaves the caret at the end of the words. The spot is noted now, because the next
    // selection moves the caret.
    const QPoint inBox = caretOnScreen();
    QVERIFY(document()->selectText("Since then"));

    user::click(caretOnScreen());
    user::type(" too");
    user::click(inBox);
    user::type(" see");
    // " see" typed after "Come and" turns "Come and set" into "Come and see set".
    EVENTUALLY(document()->plainText().contains("Come and see set"));
    QVERIFY(document()->plainText().contains("Since then too the"));
    QCOMPARE(document()->currentFontFamily(), "Comfortaa");
    user::press("Shift+Home");
    ui::screenshot("document-text-box");

    // Each of the two typed texts is one undo step, so two presses restore the original.
    user::press("Ctrl+Z");
    user::press("Ctrl+Z");
    EVENTUALLY_EQUAL(document()->plainText(), original);
}

void DocumentJourney::replacesAFontInTheHostsDialog()
{
    start("orb", "welcome.html");
    CoreApplication::instance()->application()->executeCommand(IVApplication::MissFontDialogCommand);
    user::click(ui::findText("Replace", ui::find("MissFontDialog")));
    EVENTUALLY_EQUAL(document()->missingFonts(), QStringList{"Dancing Script"});
    ui::screenshot("document-missing-font-dialog");
}

void DocumentJourney::showsEveryKind_data()
{
    // The row's name doubles as the kind passed to start() and as part of the screenshot's name.
    QTest::addColumn<QString>("sample");
    QTest::addColumn<bool>("editable");
    QTest::newRow("orb") << "minutes.html" << true;
    QTest::newRow("sld") << "deck.html" << true;
    QTest::newRow("tbl") << "sheet.html" << true;
    QTest::newRow("pdf") << "leaflet.html" << false;
}

void DocumentJourney::showsEveryKind()
{
    QFETCH(QString, sample);
    QFETCH(bool, editable);
    start(QTest::currentDataTag(), sample);
    user::chooseMenu({"View", "Dark Skin"});
    ui::screenshot(QString("document-") + QTest::currentDataTag());
    user::type("xyz");
    // Typing must change the editable kinds and leave the PDF as it was.
    QCOMPARE(document()->plainText().contains("xyz"), editable);
}

GLYPHORA_JOURNEY_MAIN(DocumentJourney)
#include "documentjourney.moc"
