#pragma once

#include "support/testprofile.h"

#include <algorithm>

// The fields of the usage events that have that value in one of them, oldest first.
inline QList<QJsonObject> eventsWith(const QString &field, const QString &value)
{
    QList<QJsonObject> found;
    for (const QJsonObject &event : TestProfile::current().events()) {
        if (event["fields"][field] == value)
            found << event["fields"].toObject();
    }
    return found;
}

inline QList<QJsonObject> eventsOf(const QString &eventId)
{
    return eventsWith("event_id", eventId);
}

// Whether the search results for the keyword have shown, in the font list or the font box. Typing searches
// at each pause, and a later search rebuilds the rows under the pointer. The events name the keyword only
// where the host allows it (the feature "PlumeReportKeyword").
inline bool hasSearched(const QString &keyword)
{
    for (const char *loadEvent : {"47123", "47134"}) {
        const QList<QJsonObject> loads = eventsOf(loadEvent);
        if (std::any_of(loads.begin(), loads.end(),
                        [&](const QJsonObject &load) { return load["keyword"] == keyword; }))
            return true;
    }
    return false;
}
