#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// A test's own font service: starts and stops the real program and works its control route.
// The calls block without running the event loop, so nothing under test moves meanwhile.
class ServiceControl
{
public:
    struct Reply
    {
        // 0 when nothing answered.
        int status = 0;
        QByteArray body;
        QJsonValue data() const;
    };

    struct Request
    {
        QString method;
        QString path;
        QJsonObject query;
        QByteArray body;
        QString user;
        QJsonObject json() const;
    };

    explicit ServiceControl(const QString &profile);

    // A restarted service keeps its address and accounts, and forgets its faults and requests.
    void start();
    void stop();
    QString url(const QString &path = {}) const;

    // The catalogue, at first the default one. Fonts are the objects of docs/fontservice.md.
    QString fontsFolder() const;
    QList<QJsonObject> fonts() const;
    QJsonObject font(const QString &name) const;
    // Adds or replaces a renamed free font; traits are those of catalogue.json, such as {"id", 7}.
    QJsonObject addFont(const QString &name, const QJsonObject &traits = {},
                        const QString &sourceFile = QStringLiteral("Swift.ttf"));
    void rescan();

    // Effects as in docs/fontservice.md, such as {{"status", 500}, {"times", 1}}.
    void addFault(const QString &pathPrefix, QJsonObject effects);
    // Lets every answer go that a fault {"held", true} holds, also one still being made.
    void releaseHeld();
    // Also lets held answers go.
    void clearFaults();

    QList<Request> requests(const QString &pathPrefix = {}) const;
    void clearRequests();

    // Gives a token for calls made as that account; the host's own sign-in is not affected.
    QString signIn(const QString &accountId) const;
    Reply call(const QByteArray &method, const QString &target, const QJsonObject &body = {},
               const QString &token = {}) const;

private:
    QJsonObject published() const;

    QString m_profile;
};
