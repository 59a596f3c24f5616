#pragma once

#include <QNetworkReply>
#include <QObject>
#include <QPointer>

namespace standin {

// An HTTP request that carries a body, asked from a thread of the network's own, whose whole answer comes
// back to the thread that asked. Qt's network manager starts such a request, and later hands its body over,
// only in turns of the event loop of the thread that owns the reply: on the GUI thread each would wait behind
// the paints and handlers queued before it, so that a question asked as a list opens would go out once the
// list had been painted.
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

    // Hands the question to the network's thread, which asks it. Connect to answered() before: it is emitted
    // once, from that thread, and the question then deletes itself there.
    void ask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body);
    // Abandons a question that was asked, whether or not it has been answered meanwhile. Any thread.
    static void withdraw(const QPointer<Question> &question);

signals:
    void answered(const standin::Question::Answer &answer);

private:
    void start(QNetworkAccessManager *manager, const QNetworkRequest &request, const QByteArray &verb,
               const QByteArray &body);
    void takeArrivedBytes();
    void onFinished();
    // Emits the answer, then stop().
    void end();
    // Drops the reply, and the question with it; the question is answered no more.
    void stop();

    QPointer<QNetworkReply> m_reply;
    Answer m_answer;
    qint64 m_maxBytes = 0;
    qint64 m_received = 0;
    bool m_ended = false;
};

} // namespace standin

Q_DECLARE_METATYPE(standin::Question::Answer)
