#pragma once

#include "foundation/usage/usageevents.h"

// One usage event of the classic drop-down, its preview card or its search box. Empty fields are not posted.
//
// Events chain their view paths: the reporter keeps one text, lastVlm, from which each event takes the path
// of the event before it and in which it leaves its own.
struct FontReportEvent
{
    FontReportEvent(const QString &entryId, const QString &firstEntry);

    EventFields toParams(QString &lastVlm) const;
    void post(QString &lastVlm) const;

    QString firstEntry;
    QString entryId;
    QString funcVersion = QStringLiteral("2024.6");
    QString func = QStringLiteral("plume_font");
    QString pageName = QStringLiteral("menulist");
    QString moduleName;
    QString elementName;
    QString elementType;
    QString eventName;
    QString act;
    QString belongList;
    QString btnName;
    QString duration;
    QString status;
    QString number;
    QString resourceId;
    QString resourceType;
    QString resourceName;
    QString fileType;
    QString policy;
    QString downloadKey;
    QString downloadType;
    QString operation;
    QString recommendId;
    QString searchId;
    QString keyword;
    QString searchType;
    QString wordPolicy;
    QString elementPosition;
    QString mkKey;
};
