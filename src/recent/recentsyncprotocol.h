#pragma once

#include "foundation/network/apirequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QObject;

// The endpoints through which both drop-downs keep their recent fonts in step with the user's account.
namespace recentsync {

struct FontUse
{
    QString name;
    qint64 fontId = 0; // 0 for a local font.
    qint64 count = 1;
};

ApiRequest readSwitch();
ApiRequest writeSwitch(bool on);
ApiRequest readList(int appCode);
ApiRequest upload(int appCode, const QString &origin, const QList<FontUse> &uses);
ApiRequest askForCloudRecords(int appCode, const QString &origin);

struct Reply
{
    // Whether the server took what was written.
    bool isAccepted() const;
    // The answer to readSwitch; nothing when the reply does not give one.
    std::optional<bool> switchState() const;
    // True when the login has changed since the request left: the reply says nothing of the present user.
    bool isForAnotherUser() const;

    QString userId; // Who was logged in when the request left.
    bool arrived = false;
    QByteArray body;
    QJsonObject object;
};

// Calls back exactly once, also after a failure, unless the context dies first.
void send(ApiRequest request, const QObject *context, std::function<void(const Reply &)> onDone);

} // namespace recentsync
