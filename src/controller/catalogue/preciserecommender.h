#pragma once

#include <QHash>
#include <QJsonObject>
#include <QObject>

class FontCatalogue;

// Whether recommendations are chosen for each document instead of for the application.
bool isPreciseRecommendOn();
// The position under which this application asks for them; empty where there is none.
QString preciseRecommendPosition();
// What every such request says of the current document: its template, its encrypted content and a new id.
QJsonObject preciseRecommendDocumentBody();

// Gives each document its own recommendations. A reply that comes late does not change a list that the user
// may be looking at: it is kept for the drop-down's next opening.
class PreciseRecommender : public QObject
{
    Q_OBJECT
public:
    PreciseRecommender(FontCatalogue &catalogue, QObject *parent);

    // Asks for the current document's list, or shows the one that was kept for it.
    void prepareCurrentDocument();
    void requestPreciseRecData();
    void forgetDocument(const QString &documentId);

private:
    void onReply(const QString &documentId, const QByteArray &reply, qint64 elapsedMs);
    void show(const QString &documentId, const QByteArray &reply);

    FontCatalogue &m_catalogue;
    // By document: what it was like when its list was asked for, and the last reply.
    QHash<QString, QJsonObject> m_requests;
    QHash<QString, QByteArray> m_replies;
    QString m_shownDocument;
};
