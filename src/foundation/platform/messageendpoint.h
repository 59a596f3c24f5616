#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QTimer>

#include <functional>

namespace platform {

// Sends messages to, and receives them from, the processes of the same user. Every listening endpoint is a
// local socket in a folder that only this user can enter.
//
// Nothing blocks: messages go out from the event loop of the endpoint's thread, to one listener after another
// and in the order given, so the endpoint keeps receiving while it sends.
class MessageEndpoint : public QObject
{
public:
    using Receiver = std::function<void(quint32 type, const QByteArray &payload)>;

    // A listener that takes longer than the time-out over a message is given up.
    explicit MessageEndpoint(int peerTimeoutMs);
    // Hands over what is still queued, without waiting for it to be read.
    ~MessageEndpoint() override;

    bool listen(const QString &channel, Receiver receiver);
    // The listening socket's descriptor, or -1.
    qintptr handle() const;

    // Sends to every endpoint that listens on the channel now, this one included.
    void broadcast(const QString &channel, quint32 type, const QByteArray &payload);

private:
    struct Delivery
    {
        QString socketPath;
        QByteArray frame;
    };

    void acceptConnections();
    void readMessage(QLocalSocket *socket);
    void sendNext();
    void endDelivery();

    QLocalServer m_server;
    Receiver m_receiver;
    QQueue<Delivery> m_queue;
    QLocalSocket *m_outgoing = nullptr;
    QTimer m_peerTimer;
};

} // namespace platform
