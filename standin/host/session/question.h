#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QTcpSocket;
class QTimer;

namespace standin {

// A plain HTTP request that carries a body, asked from a thread of the network's own, whose whole answer
// comes back to the thread that asked. Qt's network manager starts such a request, and later hands its body
// over, only in turns of the event loop of the thread that owns the reply: on the GUI thread each would wait
// behind the paints and handlers queued before it, so that a question asked as a list opens would go out
// once the list had been painted. The manager also writes a request's head and body apart, on a socket with
// Nagle's algorithm on, so that the body waits for the server to acknowledge the head, which a server
// delays by 40 ms or more on a kept-alive connection. A question has a connection of its own instead, with
// no delay, and writes its head and body at once.
class Question : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        int status = 0;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QString errorString;
        QByteArray body;
        // The reply announced or brought more than the bound, and was stopped.
        bool tooLarge = false;
    };

    explicit Question(qint64 maxBytes);
    ~Question() override;

    // Hands the question to the network's thread, which asks it. Connect to answered() before: it is emitted
    // once, from that thread, and the question then deletes itself there.
    void ask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);
    // Abandons a question that was asked, whether or not it has been answered meanwhile. Any thread.
    static void withdraw(const QPointer<Question> &question);

signals:
    void answered(const standin::Question::Answer &answer);

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, UntilClosed };

    void start(QObject *context, const QNetworkRequest &request, const QByteArray &verb,
               const QByteArray &body);
    void takeArrivedBytes();
    bool readHead();
    bool readChunks();
    // Keeps bytes of the body; false once they pass the bound.
    bool keep(const QByteArray &bytes);
    void onClosed();
    void fail(QNetworkReply::NetworkError error, const QString &errorString);
    // Emits the answer, then stop().
    void end();
    // Drops the connection, and the question with it; the question is answered no more.
    void stop();

    QTcpSocket *m_socket = nullptr;
    QTimer *m_silence = nullptr;
    QString m_address;
    QByteArray m_arrived;
    Stage m_stage = Stage::Head;
    qint64 m_left = 0;
    Answer m_answer;
    qint64 m_maxBytes = 0;
    bool m_ended = false;
};

} // namespace standin

Q_DECLARE_METATYPE(standin::Question::Answer)
