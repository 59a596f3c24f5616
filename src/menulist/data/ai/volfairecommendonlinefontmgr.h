#pragma once

#include "menulist/data/ai/documentinfo.h"
#include "menulist/data/ai/volfairecommendfont.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

class VOlfAiRecomendContext;

// The fonts that the recommendation service has picked for each open document, grouped by intention. The
// getters speak of the current document and are empty until its recommendation has arrived.
class VOlfAiRecommendOnlineFontMgr : public QObject
{
    Q_OBJECT
public:
    explicit VOlfAiRecommendOnlineFontMgr(QObject *parent = nullptr);

    // Forgets the document's recommendation when the document has changed enough to ask again.
    void needRequest();
    // Delivers the held outcome, or asks for one; never from inside this call. A failure is held too.
    // Either callback may be empty. Bind both to their receiver.
    void requestRecommend(std::function<void()> onSuccess, std::function<void(const QString &)> onFailed);

    // A full view of fonts for each intention, intention after intention.
    QList<VOlfAiRecommendFont> currentFonts() const;
    QStringList currentIntentions() const;
    QString currentRecommendId() const;
    QString currentKeyword() const;
    QString currentDocumentId() const;

    // Both act on all documents. refreshFonts drops the intentions that can no longer fill a view.
    void removeFont(const QString &name);
    void refreshFonts();

public slots:
    void onDocumentRemoved(const QString &key);

private:
    using ContextPtr = std::shared_ptr<VOlfAiRecomendContext>;

    ContextPtr currentContext() const;
    QList<ContextPtr> allContexts() const;
    ContextPtr firstContext() const;

    // What a new blank document shows without a request of its own.
    ContextPtr m_lastShownContext;
    // By document key. The statistics are those of the last request.
    QHash<QString, VOlfAiDocumentStats> m_statistics;
    QHash<QString, ContextPtr> m_contexts;
};
