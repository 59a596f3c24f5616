#pragma once

#include <QString>

// The JSON text by which the recommendation service learns of the current document; empty without the host's
// core.
QString documentInfoText();
// The current document's length. Outside the writer it is that of the text in the information.
qint64 documentCharCount(const QString &docInfo);
// Whether the information holds any of the document's words.
bool hasPageText(const QString &docInfo);
// For a document with nothing in it yet: the names of the user's recent documents take the place of its text.
QString blankDocumentInfoText(const QString &docInfo);

// What a document was like at one moment.
struct VOlfAiDocumentStats
{
    qint64 charCount = 0;
    qint64 paragraphCount = 0; // 0 outside the writer.
    qint64 measuredAt = 0;     // In seconds since the epoch.
    QString fileName;
    QString docInfo;
    QString docInfoMd5;
};

VOlfAiDocumentStats collectDocumentStats();
// Whether the document has changed enough, or long enough ago, to ask again. Logs the reason.
bool isRecommendationDue(const VOlfAiDocumentStats &lastRequest, const VOlfAiDocumentStats &now);
