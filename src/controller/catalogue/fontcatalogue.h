#pragma once

#include "controller/catalogue/dailycache.h"
#include "controller/catalogue/volfontrecommendpool.h"
#include "foundation/host/documents/ivdocument.h"

#include <QMap>
#include <QObject>
#include <QStringList>

class DocumentFontStates;

// The lists that the font service gives the classic drop-down: recommendations, search results, the user's
// own cloud fonts and the fonts that a document lacks. It asks for them, reads the replies and owns the
// records.
class FontCatalogue : public QObject
{
    Q_OBJECT
public:
    // `settings` stands in the add-on's group. Both references outlive every call.
    FontCatalogue(VCCPluginsSettings &settings, DocumentFontStates &documents, QObject *parent);
    ~FontCatalogue() override;

    VOlFontRecommendPool &recommendPool() { return m_recommendPool; }
    VOlFontRecommendPool &searchPool() { return m_searchPool; }
    const RecommendFontList &userDownloadedFonts() const { return m_userDownloadedFonts; }
    int recordCount() const { return m_records.size(); }
    void clear();

    bool hasChanged() const { return m_changed; }
    void markSeen();

    // Uses today's stored reply when there is one.
    void loadRecommendList();
    void forgetRecommendList();
    void requestRecommendList();
    void parseRecommendReply(const QByteArray &reply);

    void search(const QStringList &keywords);
    void requestRecentCloudFonts(const QList<qint64> &excludedIds);
    void clearUserDownloadedFonts();
    bool requestDocFontList(const QStringList &names, IVDocument *document);

signals:
    // Every signal here comes on the GUI thread, when the server's reply has been read.

    // The recommendation pool was rebuilt from a reply that held fonts.
    void recommendFontsBuilt();
    // A search by names was answered; the fonts found, by name.
    void searchFinished(const QMap<QString, qint64> &fontIds);
    // The user's downloaded cloud fonts were replaced, or cleared from inside clearUserDownloadedFonts.
    void userDownloadedFontsBuilt();
    // The server answered which of the document's missing fonts it has.
    void docFontListArrived(IVDocument *document);

private:
    VOlFontRecommendFont *addRecord(const QJsonObject &font);
    void emptyRecommendPool();
    void takeDigest(const QJsonValue &digest);
    void parseSearchReply(const QByteArray &reply);
    void parseRecentCloudFontsReply(const QByteArray &reply);
    void parseDocFontListReply(const QByteArray &reply, IVDocument *document);

    DailyCache m_cachedRecommendList;
    DocumentFontStates &m_documents;
    // Owns what the pools and the documents' lists point at.
    RecommendFontList m_records;
    RecommendFontList m_userDownloadedFonts;
    VOlFontRecommendPool m_recommendPool;
    VOlFontRecommendPool m_searchPool;
    QString m_digest;
    bool m_changed = false;
};
