#pragma once

#include "foundation/host/vplumejsapi/volfontfontdata.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

// A font as the font service describes it. The algorithm that recommended it is the record's policy.
struct VOlFontRecommendFont : VOlFontFontData
{
    QString menuListImageUrl;
    QString bigPreviewUrl;
    QString subsetPreviewUrl;
    // The record is one of a document's missing fonts, and outlives the pool that shows it.
    bool heldByDocumentList = false;
    QString recommendId;
};

using RecommendFontList = QList<VOlFontRecommendFont *>;

// Reads one font object of a reply, and starts fetching its name picture and subset font if the cache lacks
// them. Never null.
std::unique_ptr<VOlFontRecommendFont> parseOnlineFontData(const QJsonObject &font);
// The same for the user's recently used fonts, which also carry family and weight names.
std::unique_ptr<VOlFontRecommendFont> parseRecentFontData(const QJsonObject &font);

// Null and 0 when the list has no such font.
VOlFontRecommendFont *findFontDataById(const RecommendFontList &fonts, qint64 id);
qint64 fontIdByName(const RecommendFontList &fonts, const QString &name);

// Puts the non-null entries of `source`, in their order, in front of `target`.
void prependNonNull(RecommendFontList &target, const RecommendFontList &source);
// Takes out the records that a document's list holds.
void removeMarkedItems(RecommendFontList &fonts);
