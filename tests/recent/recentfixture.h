#pragma once

// What the tests of the recent fonts share.

#include "foundation/account.h"
#include "menulist/data/datafixture.h"

#include <QJsonArray>

constexpr char kSwitchPath[] = "/user/cloud_lateuse/v1/font_cloud_switch";
constexpr char kListPath[] = "/user/cloud_lateuse/v1/font_cloud_lateuse";
// At first one has fonts from another machine, one has those and sync on, and one has nothing.
constexpr char kAda[] = "1001";
constexpr char kBo[] = "1002";
constexpr char kCarla[] = "1003";

[[nodiscard]] inline bool signInAs(const QString &user)
{
    standin::Session::instance()->signIn(user);
    return eventually([&] { return getUserId() == user; });
}

inline QList<ServiceControl::Request> uploads()
{
    QList<ServiceControl::Request> found;
    for (const ServiceControl::Request &request : service().requests(kListPath)) {
        if (request.method == "POST")
            found << request;
    }
    return found;
}

// What the server was told, over all uploads.
inline int uploadedUses(const QString &name)
{
    int count = 0;
    for (const ServiceControl::Request &upload : uploads()) {
        for (const QJsonValue use : upload.json()["list"].toArray())
            count += use["font_name"] == name ? use["count"].toInt() : 0;
    }
    return count;
}
