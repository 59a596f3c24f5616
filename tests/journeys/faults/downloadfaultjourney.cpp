#include "faultjourney.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

constexpr int kForEverMs = 3600000;

// A grant without a digest, in both of its forms, for a file that is no font.
QString grantOfNoFont(const QJsonObject &font)
{
    const QString url = service().url("/account/list?.ttf");
    const QJsonObject entry{
        {"mb_id", font["id"]}, {"resource_name", font["name"].toString() + ".ttf"}, {"storage_url", url}};
    const QJsonObject data{{"download_url", url}, {"lists", QJsonArray{entry}}};
    return QJsonDocument({{"result", "ok"}, {"code", 0}, {"data", data}}).toJson();
}

} // namespace

// The service fails while it is asked for a font.
class DownloadFaultJourney : public FaultJourney
{
    Q_OBJECT

private slots:
    void downloadFailsAndIsRetried_data() { addRoads(); }

    void downloadFailsAndIsRetried()
    {
        QFETCH(QString, roadName);
        const std::unique_ptr<Road> road = startFor(roadName);
        const QStringList kept = keptFonts();
        QVERIFY(kept.size() > 1 && kept.last() == kLocalFont);
        road->open();
        const QString font = road->fonts().first();

        QList<Fault> faults{
            {"down", "", {}, Fault::Down},
            {"stall", kFontFiles, {{"delayMs", kForEverMs}}, Fault::TimeOut},
            {"dies in mid-request", kFontFiles, {{"delayMs", kForEverMs}}, Fault::Dropped},
            {"500", kFontFiles, {{"status", 500}}},
            {"cut short", kFontFiles, {{"cutShort", true}}},
            {"no font", kFontFiles, {{"body", "<html>Please log in to the network</html>"}}},
            {"empty file", kFontFiles, {{"body", ""}}},
            {"empty grant", kGrants, {{"body", ""}}},
            {"grant is not JSON", kGrants, {{"body", "<html>"}}},
            {"grant of the wrong types", kGrants, {{"body", kWrongTypes}}},
            {"no font and no digest", kGrants, {{"body", grantOfNoFont(service().font(font))}}},
        };
        // The Font dialog asks for its grant by itself, with a time-out of its own, and gets no digest.
        if (roadName == "dialog")
            faults.append({"grant stalls", kGrants, {{"delayMs", kForEverMs}}, Fault::TimeOut});
        else
            faults.append({"wrong digest", kFontFiles, {{"wrongDigest", true}}});
        suffer(*road, faults);

        if (road->appliesFont())
            EVENTUALLY_EQUAL(document()->currentFontFamily(), font);
        road->close();
        QStringList keptNow = keptFonts();
        keptNow.removeOne(font);
        QCOMPARE(keptNow, kept);
    }
};

GLYPHORA_JOURNEY_MAIN(DownloadFaultJourney)
#include "downloadfaultjourney.moc"
