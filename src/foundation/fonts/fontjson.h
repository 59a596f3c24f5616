#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QJsonObject>
#include <QList>

// The form in which every store, cache and message of the menu list holds a font.
QJsonObject fontToJson(const PlumeFont &font);
// Overwrites every field: an absent key gives zero, false or nothing, not the default of a new record.
void fontFromJson(PlumeFont &font, const QJsonObject &object);

// Moves the fonts of another name than this font's to the front, in order, and returns their end.
// The caller erases the rest.
QList<PlumeFont>::iterator removeFontsByName(QList<PlumeFont>::iterator first,
                                             QList<PlumeFont>::iterator last, const PlumeFont &font);

// One of the menu list's recent fonts. Entries are equal when their fonts have the same name.
struct RecentFontData
{
    bool operator==(const RecentFontData &other) const { return font.name == other.font.name; }
    bool operator!=(const RecentFontData &other) const { return !(*this == other); }

    PlumeFont font;
    qint64 ts = 0; // when it was last used, in seconds since the epoch
};

// {"items": [...]}, in list order.
QJsonObject recentFontsToJson(const QList<RecentFontData> &entries);
QList<RecentFontData> recentFontsFromJson(const QJsonObject &document);

// The recent fonts that the server has not been told of yet, oldest first.
struct RecentFontPushQueue
{
    QList<RecentFontData> items;
    qint64 lastPushTime = 0; // of the last push that the server accepted, in seconds since the epoch
};

QJsonObject pushQueueToJson(const RecentFontPushQueue &queue);
RecentFontPushQueue pushQueueFromJson(const QJsonObject &document);
