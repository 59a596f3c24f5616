/*
 * Runs a two-step yes/no query against the "vcopilotentrylite" plug-in and hands the result to the
 * waiting callbacks. check() queues a callback and, if no query is running, asks the first
 * question. The plug-in replies through the slots, and the second question follows only if the
 * first reply has both flags set. Each way out goes through finish(), which ends the query.
 */
#include "webapi/textresources/panes/volfusercertificationprotocolchecker.h"

#include "foundation/host/nuolite/vpluginmanager.h"

#include <utility>

void VOlfUserCertificationProtocolChecker::check(Callback callback)
{
    // Queued before the query starts, because a direct call may be answered before it returns.
    m_waiting.push_back(std::move(callback));
    if (std::exchange(m_busy, true))
        return;
    if (!m_plugin) {
        const VPluginManager *plugins = VPluginManager::getInstance();
        m_plugin = plugins ? plugins->getPluginInstanceObject("vcopilotentrylite") : nullptr;
        // An assistant that has gone will never answer.
        if (m_plugin)
            connect(m_plugin, &QObject::destroyed, this, [this] { finish(false); });
    }

    QString unused;
    // A null m_plugin also lands here: invokeMethod then returns false, and the check ends with
    // false.
    if (!QMetaObject::invokeMethod(m_plugin, "queryUserCertification", Qt::DirectConnection,
                                   Q_RETURN_ARG(QString, unused), Q_ARG(QObject *, this),
                                   Q_ARG(QString, "onQueryUserCertification"), Q_ARG(bool, false)))
        finish(false);
}

void VOlfUserCertificationProtocolChecker::onQueryUserCertification(const QString &, bool first, bool second)
{
    QString unused;
    const bool asked = first && second
                       && QMetaObject::invokeMethod(
                           m_plugin, "queryIsAcceptedProtocol", Qt::DirectConnection,
                           Q_RETURN_ARG(QString, unused), Q_ARG(QString, QString()), Q_ARG(QObject *, this),
                           Q_ARG(QString, "onQueryIsAcceptedProtocol"), Q_ARG(bool, false));
    if (!asked)
        finish(false);
}

void VOlfUserCertificationProtocolChecker::onQueryIsAcceptedProtocol(const QString &, bool first, bool second)
{
    finish(first && second);
}

void VOlfUserCertificationProtocolChecker::finish(bool pass)
{
    m_busy = false;
    // The list is taken out and m_busy cleared first, so a callback may call check() again and
    // start a new query without disturbing this loop.
    for (const Callback &callback : std::exchange(m_waiting, {}))
        callback(pass);
}
