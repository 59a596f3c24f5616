#include "foundation/host/vshell/vskin.h"
#include "support/journey/journey.h"
#include "workbench/addon.h"

#include <QtTest>

namespace {

using workbench::addon::bridge;

bool hasAddonIcons()
{
    return !QDir(":/icons/16x16").entryList({"*.svg"}).isEmpty();
}

} // namespace

class StartUpJourney : public Journey
{
    Q_OBJECT

private slots:
    void addOnComesAndGoesWithTheApplication_data();
    void addOnComesAndGoesWithTheApplication();
    void startsWithoutTheHostsLibraries();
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
    options.language = "zh_CN";
    start(application);
    EVENTUALLY(bridge());
    QVERIFY(hasAddonIcons());
    QVERIFY(qApp->findChild<VSkin *>()->hasSubPackage("glyphora"));
    QCOMPARE(QCoreApplication::translate("VOlFontController", "select image"), "选择图片");
    ui::screenshot("start-" + application);

    quit();
    QVERIFY(!bridge());
    QVERIFY(!hasAddonIcons());
    QVERIFY(!profile().log().contains("load dll failed"));
}

void StartUpJourney::startsWithoutTheHostsLibraries()
{
    const QDir addons(profile().useOwnAddonsFolder());
    for (const QString &library : addons.entryList({"vplume*"}))
        QVERIFY(QFile::remove(addons.filePath(library)));
    start();
    EVENTUALLY(bridge());
    QVERIFY(profile().log().contains("load dll failed , path not exist " + addons.filePath("vplumecore/")));
    openFontBox();
}

GLYPHORA_JOURNEY_MAIN(StartUpJourney)
#include "startupjourney.moc"
