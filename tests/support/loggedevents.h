#pragma once

#include "support/testprofile.h"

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
