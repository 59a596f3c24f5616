#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class FaultJourney;

// One of the ways in which a user downloads fonts.
class Road
{
public:
    explicit Road(FaultJourney &journey) : m_journey(journey) {}
    virtual ~Road() = default;

    // "menulist", "classic", "page", "batch" or "dialog".
    static std::unique_ptr<Road> make(const QString &name, FaultJourney &journey);

    // Goes to where the fonts are offered, and picks some that are not installed.
    virtual void open() = 0;
    // Starts the download and runs the steps while the user would be waiting for it.
    virtual void download(const std::function<void()> &meanwhile);
    // The click that starts the download, or starts it again.
    virtual void ask() = 0;
    virtual bool showsFailure() const = 0;
    virtual void close();
    virtual bool isModal() const { return false; }
    virtual bool appliesFont() const { return true; }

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
void closeStore();
