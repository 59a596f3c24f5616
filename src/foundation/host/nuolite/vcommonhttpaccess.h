#pragma once

#include <QNetworkReply>

#include <memory>

namespace nuolite {

// Collects one network reply, which it owns. After go() it emits done() exactly once, never from inside
// that call, when the reply has finished or the time is up.
class VCommonHttpAccess : public QObject
{
    Q_OBJECT
public:
    VCommonHttpAccess(QNetworkReply *reply, int timeoutMs, QObject *parent = nullptr);
    ~VCommonHttpAccess() override;

    void go();

    bool isTimeout() const;
    QByteArray rawResult() const;
    QNetworkReply::NetworkError errorCode() const;

signals:
    void done(nuolite::VCommonHttpAccess *access);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace nuolite
