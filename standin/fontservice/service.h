#pragma once

#include "fontservice/accounts.h"
#include "fontservice/catalogue.h"
#include "fontservice/facecache.h"
#include "fontservice/faults.h"
#include "fontservice/message.h"

#include <QJsonArray>
#include <QMutex>
#include <QRegularExpression>

#include <atomic>
#include <functional>
#include <vector>

namespace fontservice {

struct Folders
{
    QString fonts;
    QString profile;
    QString addons;
};

enum class Access { Anyone, SignedIn };

// The routes and what they share. Handlers run one at a time, so they need no locks of their own, but for
// one pause: a handler that describes a font whose file has changed lets others run while that file is read,
// so what it holds across toJson() must be its own. The work that a reply leaves for later runs beside other
// requests, so it may use only what it holds itself, the faces and toJson(), which are safe on any thread.
class Service
{
public:
    // A handler that answers nothing leaves the request to the next route that matches.
    using Handler = std::function<std::optional<Reply>(const Request &)>;

    struct Answer
    {
        Reply reply;
        // What is left for the transport to do: the delay, the throttle and the cut.
        Fault fault;
    };

    explicit Service(const Folders &folders);

    // The pattern is a regular expression for the whole path.
    void route(const QString &method, const QString &pattern, Access access, Handler handler);
    // May be called on any thread.
    Answer answer(Request request);
    // The largest body that a request for the path may have; a larger one is refused before it is read.
    // May be called on any thread.
    static qint64 bodyBound(const QString &path);
    // A road whose requests are answered on workers of their own, so that however many come, the other
    // requests find a worker free; beyond its workers and its queue they are refused.
    struct HeavyRoad
    {
        int workers;
        int waiting;
    };
    static const std::vector<HeavyRoad> &heavyRoads();
    // The index of the request's road among the heavy ones, or -1 for a light one. Told by the path and, for
    // work on one font, by the size of its file, without waiting for the handlers or for a scan. May be
    // called on any thread.
    int heavyRoadOf(const Request &request) const;

    const Folders &folders() const { return m_folders; }
    Catalogue &catalogue() { return m_catalogue; }
    FaceCache &faces() { return m_faces; }
    Accounts &accounts() { return m_accounts; }
    HeldAnswers &heldAnswers() { return m_heldAnswers; }

    void setAddress(const QString &address) { m_address = address; }
    QString url(const QString &path) const { return m_address + path; }

    // The JSON object that a host has sealed in "token" and "encrypt_data"; empty when it cannot be read.
    QJsonObject decrypt(const QJsonObject &sealed) const;

    // A font as every reply describes it, with the digest and size of its file as it is now.
    QJsonObject toJson(const Font &font) const;
    QJsonArray toJson(const QVector<Font> &fonts) const;

private:
    struct Route
    {
        QString method;
        QRegularExpression pattern;
        Access access;
        Handler handler;
    };

    void addControlRoutes();
    std::optional<Font> currentOf(const Font &listed) const;
    QJsonObject jsonOf(const Font &font) const;
    void remember(const Request &request);
    Reply dispatch(Request &request);

    // The lock that handlers run under, and the thread that holds it.
    mutable QMutex m_mutex;
    mutable std::atomic<Qt::HANDLE> m_holder{nullptr};
    Folders m_folders;
    QString m_address;
    Catalogue m_catalogue;
    FaceCache m_faces;
    Accounts m_accounts;
    Faults m_faults;
    HeldAnswers m_heldAnswers;
    struct Remembered
    {
        QJsonObject request;
        // The request's own bytes, shared rather than copied.
        QByteArray body;
    };

    QVector<Route> m_routes;
    QList<Remembered> m_requests;
    qint64 m_rememberedBytes = 0;
};

} // namespace fontservice
