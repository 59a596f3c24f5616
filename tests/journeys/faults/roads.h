#pragma once

#include "journeys/gallery/classicjourney.h"

#include <functional>
#include <memory>

inline constexpr char kFontFiles[] = "/files/fonts/";
inline constexpr char kLocalFont[] = "DejaVu Serif";

class Road;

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
    static void addRoads(const QStringList &names);
    // On a document whose one word is selected, and signed in.
    void startOnWord(bool classic = false);
    // Starts with the drop-down that the road needs, and leaves a recent font in it.
    std::unique_ptr<Road> startFor(const QString &roadName);
    std::unique_ptr<Road> makeRoad(const QString &roadName);
    void applyLocalFont();

    // The pinned and the recent fonts, as the drop-down shows them.
    QStringList keptFonts();
    // The downloaded fonts, their files, and the document's text and fonts.
    static QString belongings(const Document *document);

private:
    bool m_classic = false;
};

// One of the ways in which a user downloads fonts.
class Road
{
public:
    explicit Road(FaultJourney &journey) : m_journey(journey) {}
    virtual ~Road() = default;

    // Goes to where the fonts are offered, and picks some that are not installed.
    virtual void open() = 0;
    // Starts the download and runs the steps while the user would be waiting for it.
    virtual void download(const std::function<void()> &meanwhile);
    // The click that starts the download, or starts it again.
    virtual void ask() = 0;
    virtual bool showsFailure() const = 0;
    virtual void close();
    virtual bool isModal() const { return false; }

    QStringList fonts() const { return m_fonts; }
    int installedCount() const;

protected:
    FaultJourney &m_journey;
    QStringList m_fonts;
};

// The rows of a section of the menu list, such as "ViewPin".
QStringList rowsOf(const QString &section);
// Opens the store dialog on its catalogue.
void openStore();
void waitForRequest(const QString &pathPrefix);
