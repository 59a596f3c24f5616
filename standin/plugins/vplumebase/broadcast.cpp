#include "foundation/host/vplumebase/ivplumeipcmessagebroadcast.h"
#include "foundation/platform/messageendpoint.h"
#include "host/vrt/profile.h"
#include "plugins/vplumebase/counted.h"

#include <QCborMap>
#include <QCoreApplication>
#include <QPointer>

namespace {

constexpr int kPeerTimeoutMs = 5000;

// The applications on one profile are one user's.
QString channel()
{
    return "vplumebase:" + standin::profile::folder();
}

class Broadcast final : public Counted<IVPlumeIpcMessageBroadcast>
{
public:
    void registerReceiver(const QString &name, IVPlumeIpcMessageReceiver *receiver) override
    {
        if (!m_receivers.contains(name, receiver))
            m_receivers.insert(name, receiver);
        endpoint();
    }

    void unregisterReceiver(const QString &name, IVPlumeIpcMessageReceiver *receiver) override
    {
        m_receivers.remove(name, receiver);
    }

    void broadcast(const QString &name, const QVariantMap &payload) override
    {
        const QCborValue message = QCborMap::fromVariantMap({{"name", name}, {"payload", payload}});
        endpoint()->broadcast(channel(), 0, QCborValue(message).toCbor());
    }

private:
    platform::MessageEndpoint *endpoint()
    {
        if (!m_endpoint) {
            m_endpoint = new platform::MessageEndpoint(kPeerTimeoutMs);
            m_endpoint->setParent(QCoreApplication::instance());
            m_endpoint->listen(channel(), [this](quint32, const QByteArray &bytes) { deliver(bytes); });
        }
        return m_endpoint;
    }

    void deliver(const QByteArray &bytes)
    {
        const QVariantMap message = QCborValue::fromCbor(bytes).toMap().toVariantMap();
        const QString name = message["name"].toString();
        for (IVPlumeIpcMessageReceiver *receiver : m_receivers.values(name)) {
            // An earlier receiver may have unregistered this one.
            if (m_receivers.contains(name, receiver))
                receiver->onIpcMessage(message["payload"].toMap());
        }
    }

    QMultiHash<QString, IVPlumeIpcMessageReceiver *> m_receivers;
    QPointer<platform::MessageEndpoint> m_endpoint;
};

} // namespace

extern "C" IVPlumeIpcMessageBroadcast *GetPlumeIpcMessageBroadcast()
{
    // Its first reference is never given up.
    static auto *const service = new Broadcast;
    return service;
}
