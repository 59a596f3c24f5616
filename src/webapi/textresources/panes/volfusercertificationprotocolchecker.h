#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

// Asks the suite's AI assistant whether the user is certified and has accepted its protocol.
class VOlfUserCertificationProtocolChecker : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(bool pass)>;
    using QObject::QObject;

    // The callback runs once, perhaps inside the call. Checks that overlap share one query and its answer.
    void check(Callback callback);

public slots:
    // The assistant calls these by name.
    void onQueryUserCertification(const QString &text, bool first, bool second);
    void onQueryIsAcceptedProtocol(const QString &text, bool first, bool second);

private:
    void finish(bool pass);

    bool m_busy = false;
    QPointer<QObject> m_plugin;
    std::vector<Callback> m_waiting;
};
