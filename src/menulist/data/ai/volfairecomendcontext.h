#pragma once

#include "foundation/host/vplumeresnetwork/downloadinfo.h"
#include "menulist/data/ai/volfairecommendfont.h"

#include <QJsonObject>
#include <QMap>
#include <QObject>

#include <memory>

// One request to the recommendation service and its outcome. Make it with std::make_shared. It emits one of
// its signals, once, with the state already set.
class VOlfAiRecomendContext : public QObject, public std::enable_shared_from_this<VOlfAiRecomendContext>
{
    Q_OBJECT
public:
    enum class State { Pending, Succeeded, Failed };

    explicit VOlfAiRecomendContext(const QString &docInfo);

    void request();

    State state() const { return m_state; }
    QString error() const { return m_error; }
    QString recommendId() const { return m_recommendId; }
    QString think() const { return m_think; }
    QStringList shownIntentions() const { return m_shownIntentions; }
    QList<VOlfAiRecommendFont> currentFonts() const;

    void removeFont(const QString &name);
    // Drops the intentions that have too few fonts to fill a view.
    void pruneIntentions();

signals:
    // Either comes on the GUI thread, after request() has returned unless the host has no HTTP service.
    // The reply held recommendations, which currentFonts() gives.
    void sigSuccess();
    // The request failed or the reply recommended nothing; error() gives the same text.
    void sigFailed(const QString &error);

private:
    QJsonObject requestBody() const;
    void onReply(const QByteArray &body);
    void onFailure(const DownloadFailInfo &failure);
    void readFonts(const QJsonArray &items);
    // An empty error is a success.
    void finish(const QString &error);
    void report() const;

    State m_state = State::Pending;
    QString m_docInfo;
    QStringList m_shownIntentions;
    QStringList m_allIntentions;
    QMap<QString, QList<VOlfAiRecommendFont>> m_fontsByIntention;
    QString m_policy;
    QString m_think;
    QString m_error;
    const QString m_positionId = QStringLiteral("ZTXLMBAITJ20251111");
    QString m_recommendId;
};
