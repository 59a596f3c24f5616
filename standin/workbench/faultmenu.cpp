/*
 * Offers a choice of faults, each a JSON object for the control route of the font service, and a
 * dialog that lists the requests the service received. Choosing a fault clears those in force and
 * then posts the new one. The traffic is asynchronous and runs through call(), which passes the
 * "data" member of a successful reply to a callback and shows a message otherwise.
 */
#include "workbench/faultmenu.h"

#include "foundation/host/vshell/vxapplication.h"
#include "host/vrt/profile.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTreeWidget>

namespace workbench {
namespace {

constexpr char kFaultsRoute[] = "/control/faults";
constexpr int kTimeoutMs = 5000;

} // namespace

FaultMenu::FaultMenu(QWidget *window) : QMenu(tr("&Simulate"), window)
{
    const QList<QPair<QString, QJsonObject>> faults = {
        {tr("Healthy Service"), {}},
        {tr("Slow Service"), {{"delayMs", 3000}}},
        {tr("Failing Service"), {{"status", 500}}},
        {tr("Slow Downloads"), {{"path", "/files/fonts/"}, {"bytesPerSecond", 30000}}},
        {tr("Failing Downloads"), {{"path", "/files/fonts/"}, {"status", 500}}},
        {tr("Downloads Cut Short"), {{"path", "/files/fonts/"}, {"cutShort", true}}},
        {tr("Damaged Downloads"), {{"path", "/files/fonts/"}, {"wrongDigest", true}}},
    };
    // An action group is exclusive by default, so one fault is checked at a time.
    auto *group = new QActionGroup(this);
    for (const auto &[text, fault] : faults) {
        // The function keeps its own copy of the fault, since the list is gone when the
        // constructor returns.
        QAction *action =
            group->addAction(addAction(text, this, [this, chosen = fault] { setFault(chosen); }));
        action->setCheckable(true);
        // The empty object stands for the healthy service: it is checked at the start, and
        // setFault() posts nothing for it.
        action->setChecked(fault.isEmpty());
    }
    addSeparator();
    addAction(tr("Requests Received…"), this, [this] {
        call("GET", "/control/requests", {}, [this](const QJsonValue &data) { showRequests(data); });
    });
}

void FaultMenu::setFault(const QJsonObject &fault)
{
    // The new fault is posted from the answer to the deletion. Sent side by side, the two could
    // arrive in either order and the deletion could remove the new fault. If the deletion fails,
    // nothing is posted.
    call("DELETE", kFaultsRoute, {}, [this, fault](const QJsonValue &) {
        if (!fault.isEmpty())
            call("POST", kFaultsRoute, fault, [](const QJsonValue &) {});
    });
}

void FaultMenu::showRequests(const QJsonValue &requests)
{
    // Shown without blocking, so the dialog has to delete itself when it is closed.
    auto *dialog = new QDialog(parentWidget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Requests Received"));
    dialog->resize(760, 480);

    auto *list = new QTreeWidget(dialog);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({tr("Method"), tr("Path"), tr("Account"), tr("Query")});
    // A value that is not an array converts to an empty one and leaves the list empty.
    for (const QJsonValue &request : requests.toArray()) {
        const QString query = QJsonDocument(request["query"].toObject()).toJson(QJsonDocument::Compact);
        new QTreeWidgetItem(list, {request["method"].toString(), request["path"].toString(),
                                   request["user"].toString(), query});
    }
    list->resizeColumnToContents(1);
    list->scrollToBottom();
    (new QVBoxLayout(dialog))->addWidget(list);
    dialog->show();
}

void FaultMenu::call(const QByteArray &method, const QString &route, const QJsonObject &body,
                     const Answer &answer)
{
    if (!m_network) {
        m_network = new QNetworkAccessManager(this);
        // Requests go straight to the service, even where the application has a proxy set.
        m_network->setProxy(QNetworkProxy::NoProxy);
        m_network->setTransferTimeout(kTimeoutMs);
    }
    QNetworkRequest request(standin::profile::serviceUrl() + route);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // An empty object would be written as a pair of braces; this way the request has no body at
    // all.
    const QByteArray content = body.isEmpty() ? QByteArray() : QJsonDocument(body).toJson();
    QNetworkReply *reply = m_network->sendCustomRequest(request, method, content);
    connect(reply, &QNetworkReply::finished, this, [reply, answer] {
        reply->deleteLater();
        // An HTTP error status counts as an error too, so the callback sees successful replies
        // only. Its value is undefined when the reply has no "data".
        if (reply->error() == QNetworkReply::NoError)
            answer(QJsonDocument::fromJson(reply->readAll()).object().value("data"));
        else
            VxApplication::instance()->messageBox(tr("The font service is not running. ./run starts it."));
    });
}

} // namespace workbench
