#include "plugins/vplumecore/recentrecordsdialog.h"

#include "host/session/httpcall.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using standin::HttpCall;

namespace {

constexpr QSize kSize(520, 480);

HttpCall::Request recordsRequest(const QString &appName)
{
    static const QHash<QString, int> appCodes{{"tbl", 2}, {"sld", 3}, {"pdf", 14}};
    return HttpCall::get("/user/cloud_lateuse/v1/font_cloud_lateuse", {{"app", appCodes.value(appName, 1)}});
}

} // namespace

RecentRecordsDialog::RecentRecordsDialog(const QString &appName, QWidget *parent)
    : QDialog(parent)
    , m_list(new QTreeWidget)
    , m_status(new QLabel(tr("Loading…")))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Recently Used Fonts"));
    resize(kSize);
    m_list->setHeaderLabels({tr("Font"), tr("Last used"), tr("Uses")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_list);
    layout->addWidget(buttons);

    auto *call = new HttpCall(recordsRequest(appName), this);
    connect(call, &HttpCall::succeeded, this, &RecentRecordsDialog::showRecords);
    connect(call, &HttpCall::failed, this, &RecentRecordsDialog::showFailure);
}

void RecentRecordsDialog::showFailure()
{
    m_status->setText(tr("The records could not be loaded."));
}

void RecentRecordsDialog::showRecords(const QByteArray &reply)
{
    const QJsonValue data = HttpCall::dataOf(reply);
    if (!data.isArray())
        return showFailure();
    const QJsonArray records = data.toArray();
    for (const QJsonValue &record : records) {
        const auto used = QDateTime::fromSecsSinceEpoch(record["update_time"].toVariant().toLongLong());
        new QTreeWidgetItem(m_list,
                            {record["font_name"].toString(), locale().toString(used, QLocale::ShortFormat),
                             QString::number(record["count"].toInt())});
    }
    m_status->setText(tr("Fonts used on all your devices: %1").arg(records.size()));
}
