#pragma once

#include <QJsonObject>
#include <QMenu>
#include <QNetworkAccessManager>

#include <functional>

namespace workbench {

// Makes the font service misbehave, through its control route, and shows the requests that it received.
class FaultMenu : public QMenu
{
    Q_OBJECT
public:
    explicit FaultMenu(QWidget *window);

private:
    using Answer = std::function<void(const QJsonValue &data)>;

    void setFault(const QJsonObject &fault);
    void showRequests(const QJsonValue &requests);
    // Tells the user, and does not answer, when the service cannot be reached.
    void call(const QByteArray &method, const QString &route, const QJsonObject &body, const Answer &answer);

    QNetworkAccessManager *m_network = nullptr;
};

} // namespace workbench
