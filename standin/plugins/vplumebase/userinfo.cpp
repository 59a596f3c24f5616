#include "foundation/host/vplumebase/ivplumeuserinfo.h"
#include "host/session/session.h"

#include <QHash>

using standin::Session;

namespace {

class UserInfo final : public IVPlumeUserInfo
{
public:
    QString layerIds(const QString &pairSeparator, const QString &separator) override
    {
        const QString audience = Session::instance()->isSignedIn() ? "member" : "guest";
        return "audience" + pairSeparator + audience + separator + "channel" + pairSeparator + "standin";
    }

    void registerListener(const QString &name, IVUserInfoEvent *listener) override
    {
        Session *session = Session::instance();
        unregisterListener(listener);
        m_names[listener] = name;
        m_listeners[listener] = QObject::connect(session, &Session::changed, session, [session, listener] {
            listener->onAllInfoUpdate({{"isLogin", session->isSignedIn()},
                                       {"userId", session->account().id},
                                       {"userName", session->account().name}});
        });
    }

    void unregisterListener(IVUserInfoEvent *listener) override
    {
        QObject::disconnect(m_listeners.take(listener));
        m_names.remove(listener);
    }

    void unregisterModule(const QString &name) override
    {
        for (IVUserInfoEvent *listener : m_names.keys(name))
            unregisterListener(listener);
    }

private:
    QHash<IVUserInfoEvent *, QMetaObject::Connection> m_listeners;
    QHash<IVUserInfoEvent *, QString> m_names;
};

} // namespace

extern "C" IVPlumeUserInfo *GetPlumeUserInfo()
{
    static UserInfo service;
    return &service;
}
