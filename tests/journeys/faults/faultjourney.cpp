/*
 * Supplies what the fault tests share: a session on a one-word document, snapshots of what the
 * user has, and downloads that fail or are interrupted. suffer() takes one download through a list
 * of faults: inflict() sets each up before its try, and waitForFailure() sees it through and then
 * restores the time-out or the service. interrupt() freezes the service once the font file has
 * been asked for. Both clear the service's request log before a try, because waitForRequest() is
 * content with any logged match.
 */
#include "faultjourney.h"

#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vcc.h"
#include "host/vrt/hostconfig.h"

#include <QDirIterator>
#include <QJsonDocument>

#include <csignal>

namespace {

constexpr char kWord[] = "Hamburgefonstiv";
constexpr int kShortTimeoutMs = 1500;

void setFontTimeout(const QVariant &milliseconds)
{
    standin::remoteconfig::setValue(standin::remoteconfig::kHost, "FontTimeoutMs", milliseconds);
}

void inflict(const Fault &fault)
{
    service().clearFaults();
    // Otherwise waitForFailure() could take the previous try's request for this one's.
    service().clearRequests();
    if (fault.end == Fault::TimeOut)
        setFontTimeout(kShortTimeoutMs);
    if (fault.end == Fault::Down)
        service().stop();
    else
        service().addFault(fault.path, fault.effects);
}

void waitForFailure(const Road &road, const Fault &fault)
{
    if (fault.end != Fault::Down)
        waitForRequest(fault.path);
    if (fault.end == Fault::Dropped) {
        // The previous fault's failure may still be on show, and the wait below would then end on
        // that one instead of on the failure that the stop brings about.
        ui::waitUntil([&] { return !road.showsFailure(); }, "the download to show as running");
        service().stop();
    }
    ui::waitUntil([&] { return road.showsFailure(); }, QString("the failure: ") + fault.name);
    if (fault.end == Fault::TimeOut)
        setFontTimeout({});
    else if (fault.end != Fault::Reply)
        service().start();
}

} // namespace

ServicePause::ServicePause()
    : m_pid(QJsonDocument::fromJson(readFile(TestProfile::current().path("service.json")))["pid"].toInt())
{
    kill(m_pid, SIGSTOP);
}

ServicePause::~ServicePause()
{
    kill(m_pid, SIGCONT);
}

void FaultJourney::addRoads(const QStringList &names)
{
    QTest::addColumn<QString>("roadName");
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void FaultJourney::startOnWord(bool classic)
{
    m_classic = classic;
    setRemote("70356", "IsEnableMenuListV2", !classic);
    writeFile(profile().path("word.html"), QByteArray("<p>") + kWord + "</p>");
    start("orb", profile().path("word.html"));
    for (const QString bubble : {"guidebubble", "downloadbubble"})
        vrt::vcc::flushWrite("zedadedor/plugins/glyphora/v2/" + bubble, false);
    document()->selectText(kWord);
    signIn(kAccountWithoutRecentFonts);
}

std::unique_ptr<Road> FaultJourney::startFor(const QString &roadName)
{
    startOnWord(roadName == "classic");
    applyLocalFont();
    return Road::make(roadName, *this);
}

void FaultJourney::applyLocalFont()
{
    // By the keyboard, since rows move under the pointer while replies arrive.
    user::click(fontBox());
    user::press("Ctrl+A");
    user::type(kLocalFont);
    user::press("Return");
    ui::waitUntil([this] { return document()->currentFontFamily() == kLocalFont; }, "the local font");
}

void FaultJourney::openWindow()
{
    const QWidget *former = window();
    user::press("Ctrl+Shift+N");
    ui::waitUntil([&] { return window() != former && window()->isActiveWindow(); }, "the new window");
}

// The classic pattern is anchored at its end only, so a row may have text before the name, while
// "DejaVu Serif Bold" does not match. The full list names the font too, so a lost recent entry
// shows as one row fewer.
QStringList FaultJourney::keptFonts()
{
    const QWidget *popup = openFontBox();
    // The classic list has no pins, and shows a recent font a second time.
    const QStringList kept = m_classic ? ui::rowTexts(popup).filter(QRegExp(QString(kLocalFont) + '$'))
                                       : rowsOf("ViewPin") + rowsOf("ViewRecent");
    closeFontBox();
    return kept;
}

QStringList FaultJourney::fontFiles()
{
    QStringList found;
    // "A.ttf" and "A.ttf.part" both match the first pattern, and the second takes names that begin
    // with a tilde.
    QDirIterator files(VOlFontPath::getPrivateFontPath(), {"*.ttf*", "~*"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // Previews come and go.
        if (const QString file = files.next(); !file.contains("subset"))
            found << file;
    }
    return found;
}

QString FaultJourney::belongings(const Document *document)
{
    QStringList found = standin::FontTable::instance()->privateFamilies() + fontFiles();
    return (found << document->plainText() << document->usedFonts()).join(", ");
}

// The download makes the first try itself and one ask() follows each fault, so 12 faults make 13
// tries, the last of them without a fault. The next fault is set before ask(), or the new try
// could slip past it. The list must not be empty.
void FaultJourney::suffer(Road &road, const QList<Fault> &faults)
{
    const QString before = belongings(document());
    inflict(faults.first());
    road.download([&] {
        for (int index = 0; index < faults.size(); ++index) {
            waitForFailure(road, faults[index]);
            // QCOMPARE would only return from the callback and let the download go on, so giveUp()
            // is used.
            if (belongings(document()) != before)
                ui::giveUp(faults[index].name + (" left " + belongings(document())));
            if (index + 1 < faults.size())
                inflict(faults[index + 1]);
            else
                service().clearFaults();
            road.ask();
        }
    });
    ui::waitUntil([&] { return road.installedCount() == road.fonts().size(); }, "the retry");
}

void FaultJourney::interrupt(Road &road, const std::function<void()> &event)
{
    service().clearRequests();
    road.open();
    road.download([&] {
        waitForRequest(kFontFiles);
        const ServicePause pause;
        event();
        // Objects handed to deleteLater() are destroyed now, while the request is still open,
        // rather than when the event loop gets to them, which may be after the reply.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
}

void FaultJourney::downloadsAndApplies(Road &road)
{
    road.open();
    road.download([] {});
    EVENTUALLY_EQUAL(road.installedCount(), road.fonts().size());
    if (road.appliesFont()) {
        EVENTUALLY_EQUAL(document()->currentFontFamily(), road.fonts().first());
        EVENTUALLY(glyphFamilies().contains(road.fonts().first()));
    }
    road.close();
}

void waitForRequest(const QString &pathPrefix)
{
    ui::waitUntil([&] { return !service().requests(pathPrefix).isEmpty(); }, "a request for " + pathPrefix);
}
