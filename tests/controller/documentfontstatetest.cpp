/*
 * Checks what the controller keeps for an open document: its missing fonts, the catalogue fonts
 * offered for them, whether it was checked and whether its reminder was closed. Several tests open
 * a document in a window, record missing names, run lookUp() and then see how installing,
 * replacing or reloading changes that state. The document pointer is the key to it, and a closed
 * document must leave nothing behind. The last test picks a picture in a file dialog instead.
 */
#include "controller/controllerfixture.h"

#include <QFileDialog>

class DocumentFontStateTest : public QObject
{
    Q_OBJECT
public:
    static void initMain()
    {
        useClassicDropDown();
        TestProfile::current().addSystemFont("Stand In");
    }

private slots:
    void installingAndReplacingEmptyTheLists()
    {
        const QStringList missing{"Lato Black", "Nowhere Sans"};
        VxMainWindow window;
        Document *other = openDocument(window, {"Lato Black"});
        Document *document = openDocument(window, missing);
        controller().setDocMissFonts(other, {"Lato Black"});
        controller().setDocMissFonts(document, missing);
        controller().setMissFontReminderClosed(document, true);
        QVERIFY(lookUp(document));
        // The service offers nothing for Nowhere Sans, so one of the two names comes back. The
        // lookup also reopens the reminder that was closed above.
        QCOMPARE(namesOf(controller().otherDocMissFonts(document)), QStringList{"Lato Black"});
        QVERIFY(!controller().isMissFontReminderClosed(document));
        QVERIFY(controller().docClassifyResult(document).contains("\"fontname\":\"Lato Black\""));

        QSignalSpy replaced(&controller(), &VOlFontController::replaceFont);
        QVERIFY(controller().replaceFontInDoc("Nowhere Sans", "Stand In", document));
        QCOMPARE(replaced.size(), 1);
        QVERIFY(document->usedFonts().contains("Stand In"));

        QVERIFY(signIn());
        QVERIFY(other->drawnFamily("Lato Black") != "Lato Black");
        QCOMPARE(download(orderFor(service().font("Lato Black"))), 0);
        // Two ways empty the lists: Nowhere Sans went with the replacement, and Lato Black goes
        // with the installation, for both documents, although the order named neither.
        QVERIFY(controller().isDocMissFontsEmpty(document) && controller().isDocMissFontsEmpty(other));
        QVERIFY(controller().otherDocMissFonts(document).isEmpty());
        // The font was not applied, so only the end of the marking can have made the document use it.
        QCOMPARE(other->drawnFamily("Lato Black"), "Lato Black");
        QVERIFY(!controller().docClassifyResult(document).contains("\"fontname\":\"Lato Black\""));
    }

    void aFamilyMatchesInAnyCaseAndSpacing()
    {
        // Differs from Lobster Two by case, a leading space and a double space. The installation
        // must clear this entry too, although it is spelled differently.
        const QString spelling = " lobster  TWO";
        VxMainWindow window;
        Document *document = openDocument(window, {spelling});
        controller().setDocMissFonts(document, {spelling});
        QVERIFY(lookUp(document));
        QCOMPARE(namesOf(controller().otherDocMissFonts(document)), QStringList{"Lobster Two"});

        QVERIFY(signIn());
        QCOMPARE(download(orderFor(service().font("Lobster Two"))), 0);
        QVERIFY(controller().isDocMissFontsEmpty(document));
        QVERIFY(controller().otherDocMissFonts(document).isEmpty());
    }

    // Catalogue fonts may differ in case alone: each is offered for its own name.
    void twinsInCaseAreOfferedEachForItsName()
    {
        // An exact spelling wins where there is one, so both twins are found; twinface two has
        // none and falls back to the match that ignores case.
        const QStringList twins{"Twinface", "TwinFace", "twinface two"};
        service().addFont("Twinface Two");
        for (const QString &twin : twins.mid(0, 2))
            service().addFont(twin);
        VxMainWindow window;
        Document *document = openDocument(window, twins);
        controller().setDocMissFonts(document, twins);
        QVERIFY(lookUp(document));
        QCOMPARE(namesOf(controller().otherDocMissFonts(document)),
                 (QStringList{"Twinface", "TwinFace", "Twinface Two"}));
    }

    void documentRecordsOutliveThePoolThatShowsThem()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Swift"});
        controller().setDocMissFonts(document, {"Swift"});
        QVERIFY(lookUp(document));
        // Puts the document's own records into the pool as well. The reload then refills the pool,
        // and the document's list must still point to live records.
        prependNonNull(controller().recommendPool()->allFonts(), controller().otherDocMissFonts(document));

        QSignalSpy built(&controller(), &VOlFontController::recommendFontsBuilt);
        controller().reloadRecommendList();
        QVERIFY(built.wait(kPatienceMs));
        QCOMPARE(namesOf(controller().otherDocMissFonts(document)), QStringList{"Swift"});
    }

    void stateEndsWithAChangeOrWithTheDocument()
    {
        VxMainWindow window;
        Document *document = openDocument(window, {"Swift"});
        controller().markDocChecked(document);
        QSignalSpy changed(&controller(), &VOlFontController::updateDocMissFont);
        QVERIFY(callBridge("curDocMissFontChange"));
        QCOMPARE(changed.first().first().value<IVDocument *>(), document);
        QVERIFY(!controller().isDocChecked(document));

        controller().markDocChecked(document);
        controller().setDocMissFonts(document, {"Swift"});
        window.removeView(document->widget());
        // The state may end a little after the view is removed, so this check polls, and the two
        // after it rely on that having happened.
        QTRY_VERIFY(!controller().isDocChecked(document));
        QVERIFY(controller().docMissFonts(document).isEmpty());
        QVERIFY(!controller().replaceFontInDoc("Swift", "Stand In", document));
    }

    void lookUpKeepsItsNamesWholeAndLeavesAClosedDocumentAlone()
    {
        // Unescaped in a query, & and # would cut the keyword short and %41 would arrive as A.
        const QStringList names{"A+B&limit=%41#", "Swift"};
        VxMainWindow window;
        Document *document = openDocument(window, names);
        controller().setDocMissFonts(document, names);
        QSignalSpy arrived(&controller(), &VOlFontController::requestNoInstallFontsArried);
        // Keeps the reply back long enough for the document to be closed before it arrives.
        service().addFault(kRecommendPath, {{"delayMs", 300}, {"times", 1}});
        QVERIFY(controller().requestDocFontList(names, document));
        window.removeView(document->widget());

        QVERIFY(arrived.wait(kPatienceMs));
        QCOMPARE(service().requests(kRecommendPath).last().query["keyword"].toString(), names.join(' '));
        QVERIFY(!controller().docClassifyResult(document).contains("Swift"));
    }

    void chosenPictureGoesToTheHostForRecognition()
    {
        const QString picture = TestProfile::current().path("sample.png");
        writeFile(picture, "picture");
        const auto choose = [](const QString &file) {
            // The call below blocks in a modal dialog, so the answer is queued first and runs in
            // the dialog's own event loop.
            QTimer::singleShot(0, qApp, [file] {
                auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                chooser->selectFile(file);
                // QFileDialog::accept() is protected while QDialog::accept() is public; as it is
                // virtual, the call still runs the file dialog's version.
                file.isEmpty() ? chooser->reject() : static_cast<QDialog *>(chooser)->accept();
            });
            return VOlFontController::selectImageForFontRecognition({{"from", "taskpanel"}}, nullptr);
        };
        QVERIFY(!choose({}));
        QVERIFY(!TestProfile::current().log().contains("discriminatingFont"));
        choose(picture);
        QVERIFY(TestProfile::current().log().contains("\"sidebar_camera\",\"filename\":\"" + picture));
    }

private:
    static bool lookUp(IVDocument *document)
    {
        // The spy has to exist before the request is sent. A refused request gives false without
        // waiting.
        QSignalSpy arrived(&controller(), &VOlFontController::requestNoInstallFontsArried);
        return controller().requestDocFontList(controller().docMissFonts(document), document)
               && arrived.wait(kPatienceMs);
    }
};

GLYPHORA_TEST_MAIN(DocumentFontStateTest, VxApplication)
#include "documentfontstatetest.moc"
