#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QTcpSocket;
class QTimer;

namespace standin {

// A plain HTTP request, asked from a thread of the network's own, whose answer comes back to the thread
// that asked, whole or in pieces. Qt's network manager starts such a request, and later hands its body over,
// only in turns of the event loop of the thread that owns the reply: on the GUI thread each would wait
// behind the paints and handlers queued before it, so that a question asked as a list opens would go out
// once the list had been painted. The manager also writes a request's head and body apart, on a socket with
// Nagle's algorithm on, so that the body waits for the server to acknowledge the head, which a server
// delays by 40 ms or more on a kept-alive connection. A question has a connection of its own instead, with
// no delay, and writes its head and body at once.
//
// Every stage of the answer has a bound of its own: the head, each line of a chunked body and the body. The
// manager reads a chunk's size line without one, a byte at a time, on the one thread that serves all of its
// requests, and an abort waits there until the server stops sending.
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
        qint64 bound = 0;
    };

    // With `streams`, the body of a successful answer is handed over in pieces as it arrives, through
    // arrived(), and the answer carries none. Each piece must be acknowledged with taken(): the question
    // reads no more while a few MiB are on their way.
    explicit Question(qint64 maxBytes, bool streams = false);
    ~Question() override;

    // Hands the question to the network's thread, which asks it. Connect to answered() before: it is emitted
    // once, from that thread, and the question then deletes itself there.
    void ask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);
    // Abandons a question that was asked, whether or not it has been answered meanwhile. Any thread.
    static void withdraw(const QPointer<Question> &question);
    // That a piece of the body has been taken. Any thread.
    static void taken(const QPointer<Question> &question, qint64 bytes);

signals:
    void answered(const standin::Question::Answer &answer);
    // `announced` is the body's length, or -1 when the head gave none.
    void arrived(const QByteArray &piece, qint64 announced);

private:
    enum class Stage { Status, Headers, Body, ChunkSize, ChunkData, ChunkEnd, UntilClosed };
    enum class Line { Whole, Partial, TooLong };

    void start(QObject *context, const QNetworkRequest &request, const QByteArray &verb,
               const QByteArray &body);
    void takeArrivedBytes();
    // The next line of what has arrived, without its CRLF. The search for its end goes on from where the
    // last one stopped, so that a line that arrives in many pieces is scanned once.
    Line takeLine(QByteArray &line, int maxLength);
    // Reads the head line by line as it comes; whether it is whole.
    bool readHead();
    void readStatus(const QByteArray &line);
    void readHeader(const QByteArray &line);
    // Moves on to the body once the head is whole.
    void startBody();
    // Whether the last chunk has come.
    bool readChunks();
    // Keeps what has arrived of a body whose length is known, or that runs until the connection closes.
    void readBody();
    // Keeps bytes of the body; false once they would pass the bound.
    bool keep(const char *bytes, qint64 size);
    void refuseAsTooLarge();
    bool isPaused() const;
    void onTaken(qint64 bytes);
    void onClosed();
    void fail(QNetworkReply::NetworkError error, const QString &errorString);
    // Emits the answer, then stop().
    void end();
    // Drops the connection, and the question with it; the question is answered no more.
    void stop();

    QTcpSocket *m_socket = nullptr;
    QTimer *m_silence = nullptr;
    int m_silenceMs = 0;
    QString m_address;
    // What has arrived and is not read yet starts at m_read; no line ends before m_scanned.
    QByteArray m_arrived;
    int m_read = 0;
    int m_scanned = 0;
    Stage m_stage = Stage::Status;
    int m_headBytes = 0;
    QByteArray m_statusText;
    // Of the body that the head announces, or of the chunk being read; -1 when none is announced.
    qint64 m_left = -1;
    bool m_chunked = false;
    qint64 m_announced = -1;
    Answer m_answer;
    qint64 m_maxBytes = 0;
    bool m_streams = false;
    // Of the body, handed over or kept.
    qint64 m_bodyBytes = 0;
    qint64 m_onTheirWay = 0;
    bool m_closed = false;
    bool m_ended = false;
};

} // namespace standin

Q_DECLARE_METATYPE(standin::Question::Answer)
