#pragma once

// What the tests of the menu list's managers share.

#include "controller/controllerfixture.h"
#include "foundation/host/vplumebase/plumefont.h"
#include "support/loggedevents.h"

#include <QJsonDocument>

inline PlumeFont fontNamed(const QString &name, const QString &id = {})
{
    PlumeFont font;
    font.name = name;
    font.id = id;
    return font;
}

inline QStringList namesOf(const QList<PlumeFont> &fonts)
{
    QStringList names;
    for (const PlumeFont &font : fonts)
        names << font.name;
    return names;
}

// The effect by which the service answers this in place of its own reply.
inline QJsonObject answering(const QJsonObject &reply)
{
    return {{"body", QString(QJsonDocument(reply).toJson())}};
}

inline QJsonObject answeringData(const QJsonValue &data)
{
    return answering({{"result", "ok"}, {"data", data}});
}

// Holds the next reply back long enough for something else to overtake it.
inline QJsonObject answeringLate(QJsonObject effects = {})
{
    effects.insert("delayMs", 1500);
    effects.insert("times", 1);
    return effects;
}

// Holds the next reply back until the test lets it go, for a test that must act while it is pending.
inline QJsonObject answeringHeld(QJsonObject effects = {})
{
    effects.insert("held", true);
    effects.insert("times", 1);
    return effects;
}

inline void resetService()
{
    service().clearFaults();
    service().clearRequests();
}
