#include "foundation/platform/messageendpoint.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// A socket's path may have 107 bytes; this leaves room for the file name.
constexpr int kMaxFolderLength = 64;
constexpr int kChannelDigits = 20;

bool makePrivateFolder(const QByteArray &path)
{
    if (path.size() > kMaxFolderLength)
        return false;
    ::mkdir(path.constData(), S_IRWXU);
    // It may have been there already, put there by somebody else.
    struct stat status = {};
    return ::lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
           && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Empty when no private folder can be had.
QString socketFolder()
{
    const QByteArray name = "/glyphora-" + QByteArray::number(::geteuid());
    for (const QByteArray &parent : {qgetenv("XDG_RUNTIME_DIR"), QByteArray("/tmp")}) {
        if (!parent.isEmpty() && makePrivateFolder(parent + name))
            return QFile::decodeName(parent + name);
    }
    return {};
}

// Sockets are named <channel digest>-<process id>-<serial number>.
QString channelDigest(const QString &channel)
{
    const QByteArray digest = QCryptographicHash::hash(channel.toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(kChannelDigits));
}

bool ownerHasDied(const QString &socketName)
{
    const pid_t owner = socketName.section('-', 1, 1).toInt();
    return owner > 0 && ::kill(owner, 0) != 0 && errno == ESRCH;
}

// The sockets that match the pattern, once those that killed processes left behind are cleared away.
QStringList livingSockets(const QString &path, const QString &pattern)
{
    QDir folder(path);
    QStringList sockets;
    for (const QString &name : folder.entryList({pattern}, QDir::System)) {
        if (ownerHasDied(name))
            folder.remove(name);
        else
            sockets << folder.filePath(name);
    }
    return sockets;
}

QStringList listenersOf(const QString &channel)
{
    const QString path = socketFolder();
    return path.isEmpty() ? QStringList() : livingSockets(path, channelDigest(channel) + "-*");
}

// A local socket connects at once or not at all. What the system does not take now, the event loop writes.
bool startSending(QLocalSocket &socket, const QString &path, const QByteArray &frame)
{
    socket.connectToServer(path);
    if (socket.state() != QLocalSocket::ConnectedState)
        return false;
    socket.write(frame);
    socket.flush();
    return socket.state() == QLocalSocket::ConnectedState;
}

} // namespace

MessageEndpoint::MessageEndpoint(int peerTimeoutMs)
{
    m_peerTimer.setSingleShot(true);
    m_peerTimer.setInterval(peerTimeoutMs);
    connect(&m_peerTimer, &QTimer::timeout, this, &MessageEndpoint::endDelivery);
    connect(&m_server, &QLocalServer::newConnection, this, &MessageEndpoint::acceptConnections);
}

MessageEndpoint::~MessageEndpoint()
{
    m_server.close();
    if (m_outgoing)
        m_outgoing->disconnect(this);
    for (const Delivery &delivery : qAsConst(m_queue)) {
        QLocalSocket socket;
        startSending(socket, delivery.socketPath, delivery.frame);
    }
}

bool MessageEndpoint::listen(const QString &channel, Receiver receiver)
{
    static std::atomic_int serial;
    const QString folder = socketFolder();
    if (folder.isEmpty())
        return false;
    const QString path =
        folder + QStringLiteral("/%1-%2-%3").arg(channelDigest(channel)).arg(::getpid()).arg(++serial);
    // Processes that were killed left their sockets behind, on every channel; one of them may even have had
    // this process's id.
    livingSockets(folder, QStringLiteral("*-*-*"));
    QLocalServer::removeServer(path);
    m_receiver = std::move(receiver);
    return m_server.listen(path);
}

qintptr MessageEndpoint::handle() const
{
    return m_server.isListening() ? m_server.socketDescriptor() : -1;
}

void MessageEndpoint::broadcast(const QString &channel, quint32 type, const QByteArray &payload)
{
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << type << payload;
    for (const QString &path : listenersOf(channel))
        m_queue.enqueue({path, frame});
    sendNext();
}

void MessageEndpoint::acceptConnections()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void MessageEndpoint::readMessage(QLocalSocket *socket)
{
    quint32 type = 0;
    QByteArray payload;
    QDataStream stream(socket);
    stream.startTransaction();
    stream >> type >> payload;
    if (!stream.commitTransaction())
        return;
    m_receiver(type, payload);
    // Hanging up tells the sender that the message has arrived.
    socket->disconnectFromServer();
}

void MessageEndpoint::sendNext()
{
    while (!m_outgoing && !m_queue.isEmpty()) {
        const Delivery delivery = m_queue.dequeue();
        auto *socket = new QLocalSocket(this);
        if (!startSending(*socket, delivery.socketPath, delivery.frame)) {
            delete socket;
            continue;
        }
        m_outgoing = socket;
        connect(socket, &QLocalSocket::disconnected, this, &MessageEndpoint::endDelivery);
        m_peerTimer.start();
    }
}

void MessageEndpoint::endDelivery()
{
    m_peerTimer.stop();
    m_outgoing->disconnect(this);
    std::exchange(m_outgoing, nullptr)->deleteLater();
    sendNext();
}

} // namespace platform
