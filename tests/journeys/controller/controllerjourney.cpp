/*
 * Checks what the add-on keeps between runs of the workbench, and that simulated calls from the
 * menu reach it. A test prepares one run, quits it, and lets runPhase() carry out the second run
 * in a slot of its own. The tests call the add-on's bridge by method name and judge the outcome by
 * files, the font table and the status bar.
 */
#include "support/journey/journey.h"

#include "foundation/host/vplumejsapi/volfontpath.h"
#include "host/nuo/fonttable.h"
#include "support/testfonts.h"
#include "workbench/addon.h"

#include <QCryptographicHash>
#include <QStatusBar>

namespace {

constexpr char kChangingFont[] = "Changing";

// The add-on may come up later than the window, so each use waits for its bridge first.
QObject *bridge()
{
    ui::waitUntil([] { return workbench::addon::bridge() != nullptr; }, "the add-on's bridge");
    return workbench::addon::bridge();
}

int recommendationCount()
{
    // Stays 0 if the call cannot be made, which a waiting caller takes as not ready yet.
    int count = 0;
    QMetaObject::invokeMethod(bridge(), "getRecommendListCount", Q_RETURN_ARG(int, count));
    return count;
}

QString digestOfPrivateFile(const QString &name)
{
    const QByteArray bytes = readFile(VOlFontPath::getOnlineFontPath(name));
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

} // namespace

// What the controller carries from one run of the workbench to the next.
class ControllerJourney : public Journey
{
    Q_OBJECT
private slots:
    void recommendationsSurviveARestartWithoutTheService()
    {
        setRemote("70356", "IsEnableMenuListV2", false);
        startAndWaitForRecommendations();
        // The first run may not end before its font subsets have reached the cache.
        EVENTUALLY(!QDir(VOlFontPath::getFontCachePath() + "subset").entryList({"*.subset"}).isEmpty());
        quit();
        // With the service gone, the recommendations of the next run can come only from what this
        // one stored.
        service().stop();
        QVERIFY(runPhase("phaseOffline"));
    }

    void phaseOffline() { startAndWaitForRecommendations(); }

    void changedFontIsFetchedAgainAtTheNextStart()
    {
        const qint64 id = service().addFont(kChangingFont)["id"].toVariant().toLongLong();
        start("orb");
        signIn();
        const QString file = testfonts::write(profile().path("downloads"), kChangingFont);
        QVERIFY(standin::FontTable::instance()->install(kChangingFont, file));
        QVERIFY(QMetaObject::invokeMethod(bridge(), "addFontInfo", Q_ARG(QString, kChangingFont),
                                          Q_ARG(qint64, id), Q_ARG(bool, false), Q_ARG(float, 0)));
        setRemote("70356", "CheckUpdateLocalFontFile", true);
        quit();
        // The same name now stands for a different font file, so the service's digest no longer
        // matches the copy installed above.
        service().addFont(kChangingFont, {}, "Lato-Black.ttf");
        QVERIFY(runPhase("phaseUpdated"));
    }

    void phaseUpdated()
    {
        const QString digest = service().font(kChangingFont)["md5"].toString();
        // Without this difference at the outset, the comparison after the start would hold even if
        // nothing had been fetched.
        QVERIFY(digestOfPrivateFile(kChangingFont) != digest);
        start("orb");
        EVENTUALLY_EQUAL(digestOfPrivateFile(kChangingFont), digest);
    }

    void simulatedCallsReachTheAddon()
    {
        setRemote("70356", "IsEnableMenuListV2", false);
        start("orb");
        signIn();
        ui::waitUntil([this] { return fontBox()->onlineFonts(); }, "the online section");
        const auto call = [](const QString &entry) {
            user::chooseMenu({"Simulate", "Calls of the Suite", entry});
        };
        call("Check Access to Online Fonts");
        EVENTUALLY_EQUAL(window()->statusBar()->currentMessage(), "Online fonts may be used.");

        // Writing the file alone does not install it; the font enters the table through the
        // refresh called next.
        writeFile(VOlFontPath::getOnlineFontPath("Copied"), testfonts::renamed("Copied"));
        call("Refresh the Classic Drop-Downs");
        EVENTUALLY(standin::FontTable::instance()->contains("Copied"));
    }

private:
    void startAndWaitForRecommendations()
    {
        start("orb");
        QVERIFY(QMetaObject::invokeMethod(bridge(), "initRecommendList"));
        // Six recommendations are enough to fill the section's rows.
        EVENTUALLY(recommendationCount() >= 6);
    }
};

GLYPHORA_JOURNEY_MAIN(ControllerJourney)
#include "controllerjourney.moc"
