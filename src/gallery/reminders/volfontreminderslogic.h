#pragma once

#include "gallery/items/sectionitems.h"
#include "gallery/reminders/volfontreminder.h"

#include <QPointer>

class SectionUsage;
class VOlFont;

// Decides which bar shows above a section's recommendations, the one about missing fonts or the login one,
// and keeps room in the list for it and for the download reminder. A child of the section.
class VOlFontRemindersLogic : public QObject
{
    Q_OBJECT
public:
    VOlFontRemindersLogic(VOlFont &section, SectionUsage &events);

    // Makes the bars and their anchor rows, once the list has its fonts.
    void setUp();
    void updateReminders();
    void hideAll();

    // Keeps room for the reminder above the first of all fonts while its owner wants it shown.
    void watchReminder(VOlFontReminder *reminder);
    bool hasRoomForDownloadReminder() const { return m_bottomAnchor; }

private:
    void insertAnchors();
    void addBar(VOlFontReminder *bar, const QString &name, const QString &text);
    bool isAnyShown() const;
    VOlFontReminder *barToShow() const;
    void showOnly(const VOlFontReminder *shown);
    void closeMissFontBar();
    void dismiss();
    void placeDownloadReminder(VOlFontReminder *reminder);

    VOlFont &m_section;
    SectionUsage &m_events;
    QPointer<VOlFontPlaceHolderItem> m_topAnchor;
    QPointer<VOlFontPlaceHolderItem> m_bottomAnchor;
    QPointer<VOlFontReminder> m_missFontBar;
    QPointer<VOlFontReminder> m_loginBar;
    bool m_setUp = false;
    // A bar was clicked or closed since the drop-down opened.
    bool m_dismissed = false;
};
