#pragma once

#include "foundation/host/vplumeresnetwork/downloadinfo.h"

#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <optional>

class QNetworkReply;

namespace standin {

class Question;

// Aborts a reply that is still running, and drops the news that is on its way to it.
void abortReply(QNetworkReply *reply);

// What a reply has brought since it was last read, counted into `received`; nothing, and nothing read, once
// the reply announces or has brought more than maxBytes.
std::optional<QByteArray> readWithin(QNetworkReply *reply, qint64 maxBytes, qint64 &received);

// One HTTP exchange, with the account's credentials when it goes to the font service. Emits either
// succeeded() or failed(), once and never from inside the constructor, and then deletes itself. Deleting it
// earlier abandons the exchange silently. GUI thread only.
class HttpCall : public QObject
{
    Q_OBJECT
public:
    // Each lane has connections of its own, so that many pictures hold up neither questions nor a font.
    enum Lane { Questions, Fonts, Pictures };

    struct Request
    {
        QUrl url;
        QByteArray verb = "GET";
        QVariantMap headers;
        QByteArray body;
        int timeoutMs = 0; // Up to 0 means the default.
        Lane lane = Questions;
        // A reply that announces or brings more bytes fails. Up to 0 means a bound for what is kept in
        // memory, or with a sink for a file.
        qint64 maxBytes = 0;
        // Where the body of a successful reply goes as it arrives, so that succeeded() carries nothing. The
        // caller owns it, and it must outlive the call.
        QIODevice *sink = nullptr;
    };

    HttpCall(const Request &request, QObject *parent);
    ~HttpCall() override;

    // Requests to a route of the font service.
    static Request get(const QString &path, const QVariantMap &query = {});
    static Request post(const QString &path, const QJsonObject &body);

    // The "data" of one of its replies; undefined unless the reply says "ok".
    static QJsonValue dataOf(const QByteArray &reply);

signals:
    void progressed(int percent);
    void succeeded(const QByteArray &body);
    void failed(const DownloadFailInfo &info);

private:
    void send(const Request &request);
    void takeArrivedBytes();
    // A piece of a question's body, for the sink.
    void writePiece(const QByteArray &piece, qint64 announced);
    void onFinished();
    void onAnswered(int status, int error, const QString &errorString, const QByteArray &body);
    void fail(int code, const QString &description);
    void dropReply();

    QPointer<QNetworkReply> m_reply;
    // Plain requests are asked from the network's thread instead. The question lives there: it is only
    // handed back to be withdrawn or told what of its body has been taken.
    QPointer<Question> m_question;
    bool m_asking = false;
    int m_silenceMs = 0;
    DownloadFailInfo m_failure;
    QByteArray m_body;
    QIODevice *m_sink = nullptr;
    qint64 m_maxBytes = 0;
    qint64 m_received = 0;
    bool m_answered = false;
};

} // namespace standin
