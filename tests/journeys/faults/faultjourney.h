#pragma once

#include "journeys/gallery/classicjourney.h"
#include "roads.h"

inline constexpr char kFontFiles[] = "/files/fonts/";
inline constexpr char kGrants[] = "/download/";
inline constexpr char kLocalFont[] = "DejaVu Serif";
inline constexpr char kAccountWithoutRecentFonts[] = "1003";

// A reply that says "ok" and has the keys of many routes, each with a value of the wrong type.
inline constexpr char kWrongTypes[] = R"({"result": "ok", "code": 0, "data": {"items": [7, null, {"id": [],
    "name": {}}], "children": [{"children": ["x"]}], "list": "x", "lists": [[]], "download_url": 7, "md5": []}})";

inline constexpr struct
{
    const char *name;
    const char *body;
} kNonsense[] = {{"empty", ""}, {"html", "<html>{"}, {"types", kWrongTypes}};

struct Fault
{
    // What ends the request: the reply, its time-out, or the service's death before or after it arrives.
    enum End { Reply, TimeOut, Down, Dropped };

    const char *name;
    const char *path;
    QJsonObject effects;
    End end = Reply;
};

// While it lives, the service's process stands still, so whatever is under way stays so.
class ServicePause
{
public:
    ServicePause();
    ~ServicePause();

private:
    const pid_t m_pid;
};

// The base of the journeys in which something goes wrong. What the roads need of it is public.
class FaultJourney : public ClassicJourney
{
public:
    using ClassicJourney::closeFontBox;
    using ClassicJourney::isInstalled;
    using ClassicJourney::recommendations;
    using ClassicJourney::recommended;
    using Journey::openFontBox;

protected:
    // One row of data for each of the roads.
    static void addRoads(const QStringList &names = {"menulist", "classic", "page", "batch", "dialog"});
    // On a document whose one word is selected, and signed in.
    void startOnWord(bool classic = false);
    // Starts with the drop-down that the road needs, and leaves a recent font in it.
    std::unique_ptr<Road> startFor(const QString &roadName);
    void applyLocalFont();
    void openWindow();

    // One download meets the faults in turn. None of them may change anything, and the last try must succeed.
    void suffer(Road &road, const QList<Fault> &faults);
    // Starts a download, and lets the event happen while the service holds the font's file back.
    void interrupt(Road &road, const std::function<void()> &event);
    void downloadsAndApplies(Road &road);

    // The pinned and the recent fonts, as the drop-down shows them.
    QStringList keptFonts();
    // Whole and partial downloads.
    static QStringList fontFiles();
    // The downloaded fonts, their files, and the document's text and fonts.
    static QString belongings(const Document *document);

private:
    bool m_classic = false;
};

void waitForRequest(const QString &pathPrefix);
