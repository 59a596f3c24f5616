/*
 * Checks that the add-on is loaded with each application and leaves nothing behind, and that it
 * copes with host libraries that appear late. Both tests take bridge() as the sign that the add-on
 * is running and read the profile's log for complaints about loading.
 */
#include "foundation/host/vshell/vskin.h"
#include "support/journey/journey.h"
#include "workbench/addon.h"

#include <QtTest>

namespace {

using workbench::addon::bridge;

bool hasAddonIcons()
{
    // The icons are Qt resources, so they can be listed for just as long as the resources are
    // registered.
    return !QDir(":/icons/16x16").entryList({"*.svg"}).isEmpty();
}

} // namespace

class StartUpJourney : public Journey
{
    Q_OBJECT

private slots:
    void addOnComesAndGoesWithTheApplication_data();
    void addOnComesAndGoesWithTheApplication();
    void startsWithoutTheHostsLibrariesAndFindsThemLater();
};

void StartUpJourney::addOnComesAndGoesWithTheApplication_data()
{
    QTest::addColumn<QString>("application");
    for (const char *name : {"orb", "sld", "tbl", "pdf"})
        QTest::newRow(name) << name;
}

void StartUpJourney::addOnComesAndGoesWithTheApplication()
{
    QFETCH(QString, application);
    // Set before the start. The translated text checked below shows that the catalogue for this
    // language was loaded.
    options.language = "zh_CN";
    start(application);
    EVENTUALLY(bridge());
    QVERIFY(hasAddonIcons());
    QVERIFY(qApp->findChild<VSkin *>()->hasSubPackage("glyphora"));
    QCOMPARE(QCoreApplication::translate("VOlFontController", "select image"), "选择图片");
    ui::screenshot("start-" + application);

    quit();
    // The test process outlives the application, so the bridge and the icons must be gone now and
    // not merely at its exit.
    QVERIFY(!bridge());
    QVERIFY(!hasAddonIcons());
    QVERIFY(!profile().log().contains("load dll failed"));
}

void StartUpJourney::startsWithoutTheHostsLibrariesAndFindsThemLater()
{
    // A folder of its own, because the test renames what is in it.
    const QDir addons(profile().useOwnAddonsFolder());
    const QStringList libraries = addons.entryList({"vplume*"});
    for (const QString &library : libraries)
        QVERIFY(QDir(addons).rename(library, "away-" + library));
    start();
    EVENTUALLY(bridge());
    // The missing folder must be logged, but the font box still has to open and close.
    QVERIFY(profile().log().contains("load dll failed , path not exist " + addons.filePath("vplumecore/")));
    const QWidget *popup = openFontBox();
    user::press("Escape");
    EVENTUALLY(!popup->isVisible());

    // Put back while the application is running; the next opening must work without a restart.
    for (const QString &library : libraries)
        QVERIFY(QDir(addons).rename("away-" + library, library));
    ui::findRow("DejaVu Serif", openFontBox());
}

GLYPHORA_JOURNEY_MAIN(StartUpJourney)
#include "startupjourney.moc"
