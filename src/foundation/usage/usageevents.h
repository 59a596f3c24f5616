#pragma once

#include <QHash>
#include <QMap>
#include <QString>

using EventFields = QHash<QString, QString>;

// How many occurrences of an event stand behind one that is posted.
inline constexpr int kPostAlways = 1;
inline constexpr int kPostOneInThousand = 1000;

// Post a usage event to the host, with the application as its "component" unless it names one.
void postGeneralEvent(const QString &name, const EventFields &fields, unsigned option1 = 0,
                      unsigned option2 = 0, int sampling = kPostAlways);
void postGeneralEventMap(const QString &name, const QMap<QString, QString> &fields, unsigned option1 = 0,
                         unsigned option2 = 0, int sampling = kPostAlways);

// The same, with the fields that say which test groups this device is in.
void postEventWithAbTest(const QString &name, const QMap<QString, QString> &fields);
QString abTestGroupCode();

// The local time as usage events carry it.
QString eventTimeText();
