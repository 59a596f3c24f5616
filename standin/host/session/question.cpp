#include "host/session/question.h"

#include "host/session/httpcall.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QThread>

namespace standin {
namespace {

// The network's thread, and the manager that asks its questions; both end with the application.
class QuestionThread
{
public:
    static QuestionThread &instance()
    {
        static QuestionThread *line = [] {
            auto *made = new QuestionThread;
            qAddPostRoutine([] { line->stop(); });
            return made;
        }();
        return *line;
    }

    QNetworkAccessManager *manager() const { return m_manager; }

private:
    QuestionThread()
    {
        m_thread.setObjectName("Questions");
        m_manager = new QNetworkAccessManager;
        m_manager->moveToThread(&m_thread);
        m_thread.start();
    }

    // The manager must go in its own thread, with the questions and replies that it holds, before the
    // application signs off.
    void stop()
    {
        if (!m_thread.isRunning())
            return;
        QMetaObject::invokeMethod(
            m_manager, [manager = m_manager] { delete manager; }, Qt::BlockingQueuedConnection);
        m_manager = nullptr;
        m_thread.quit();
        m_thread.wait();
    }

    QThread m_thread;
    QNetworkAccessManager *m_manager = nullptr;
};

} // namespace

Question::Question(qint64 maxBytes) : m_maxBytes(maxBytes)
{
    static const int registered = qRegisterMetaType<Answer>();
    Q_UNUSED(registered)
}

void Question::ask(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body)
{
    QNetworkAccessManager *manager = QuestionThread::instance().manager();
    if (!manager) {
        m_answer.error = QNetworkReply::UnknownNetworkError;
        m_answer.errorString = "the application is ending";
        QMetaObject::invokeMethod(this, &Question::end, Qt::QueuedConnection);
        return;
    }
    moveToThread(manager->thread());
    QMetaObject::invokeMethod(manager,
                              [this, manager, request, verb, body] { start(manager, request, verb, body); });
}

void Question::withdraw(const QPointer<Question> &question)
{
    QObject *context = QuestionThread::instance().manager();
    if (!context)
        context = question;
    QMetaObject::invokeMethod(context, [question] {
        if (question && !question->m_ended)
            question->stop();
    });
}

void Question::start(QNetworkAccessManager *manager, const QNetworkRequest &request, const QByteArray &verb,
                     const QByteArray &body)
{
    // Deleted with the manager when the application ends first.
    setParent(manager);
    m_reply = manager->sendCustomRequest(request, verb, body);
    // The head alone may announce too much.
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &Question::takeArrivedBytes);
    connect(m_reply, &QNetworkReply::readyRead, this, &Question::takeArrivedBytes);
    connect(m_reply, &QNetworkReply::finished, this, &Question::onFinished);
}

void Question::takeArrivedBytes()
{
    if (m_ended || !m_reply->isOpen())
        return;
    const std::optional<QByteArray> bytes = readWithin(m_reply, m_maxBytes, m_received);
    if (bytes) {
        m_answer.body += *bytes;
        return;
    }
    m_answer.tooLarge = true;
    m_answer.body.clear();
    end();
}

void Question::onFinished()
{
    takeArrivedBytes();
    if (m_ended)
        return;
    m_answer.status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_answer.error = m_reply->error();
    m_answer.errorString = m_reply->errorString();
    end();
}

void Question::end()
{
    stop();
    emit answered(m_answer);
}

void Question::stop()
{
    m_ended = true;
    if (m_reply) {
        m_reply->disconnect(this);
        abortReply(m_reply);
        m_reply->deleteLater();
    }
    deleteLater();
}

} // namespace standin
