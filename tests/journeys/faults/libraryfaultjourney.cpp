/*
 * Removes one run-time library at a time and checks that the program degrades in the expected way
 * instead of crashing. The rows come from the build's addons folder, so a new library whose name
 * begins with "v" is covered without a change here. The menu list is tried first, with a different
 * outcome for some libraries, then the font dialog if its download is affected. At the end each
 * row opens the host's Font dialog and calls the bridge.
 */
#include "faultjourney.h"

#include "workbench/addon.h"

#include <QDir>

// A host library that is loaded at run time is not there.
class LibraryFaultJourney : public FaultJourney
{
    Q_OBJECT

private slots:
    void libraryIsAbsent_data()
    {
        QTest::addColumn<QString>("library");
        const QDir addons(TestProfile::buildFolder() + "/addons");
        for (const QString &name : addons.entryList({"v*"}, QDir::Dirs))
            QTest::newRow(qPrintable(name)) << name;
    }

    void libraryIsAbsent()
    {
        QFETCH(QString, library);
        // This has to come before the session starts, while nothing is loaded yet. QFile::remove()
        // does not delete folders, so the entry must be a file or a link.
        QVERIFY(QFile::remove(profile().useOwnAddonsFolder() + '/' + library));
        startOnWord();
        applyLocalFont();

        const std::unique_ptr<Road> menuList = Road::make("menulist", *this);
        if (library == "vplumebase") {
            ui::findText("Network exception, page loading failed.", openFontBox());
        } else if (library == "vplumecorelite") {
            // Nobody counts as signed in and there is no sign-in to offer, so the click does nothing at all.
            const QString before = belongings(document());
            menuList->open();
            menuList->ask();
            QCOMPARE(ui::findRow(menuList->fonts().first()).item->property("installState"), 0);
            QVERIFY(!ui::isShown("signInDialog"));
            menuList->close();
            // Asking for a grant is the first step of a download, so an empty log shows that the
            // click got nowhere.
            QCOMPARE(service().requests(kGrants).size(), 0);
            QCOMPARE(belongings(document()), before);
        } else {
            menuList->open();
            menuList->ask();
            EVENTUALLY_EQUAL(menuList->installedCount(), 1);
        }
        menuList->close();

        if (library == "vplumeresnetwork") {
            // The menu list has just installed its font without this library, but the dialog's
            // download has to fail.
            const std::unique_ptr<Road> dialog = Road::make("dialog", *this);
            dialog->open();
            dialog->download([&] {
                ui::waitUntil([&] { return dialog->showsFailure(); }, "the failure");
                ui::find("VOlFontDownloadDlg")->close();
            });
            dialog->close();
        }
        user::chooseMenu({"Format", "Font…"});
        user::click(ui::findText("Cancel", ui::find("VxShellDialog")));
        EVENTUALLY(!ui::isShown("VxShellDialog"));
        QMetaObject::invokeMethod(workbench::addon::bridge(), "showOnlineMissFontDlg",
                                  Q_ARG(QStringList, {}));
        QCoreApplication::processEvents();
    }
};

GLYPHORA_JOURNEY_MAIN(LibraryFaultJourney)
#include "libraryfaultjourney.moc"
