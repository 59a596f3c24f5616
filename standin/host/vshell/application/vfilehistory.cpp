#include "foundation/host/vshell/vfilehistory.h"

#include "foundation/host/vrt/vrt.h"
#include "host/vrt/files.h"
#include "host/vrt/profile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

namespace {

constexpr int kMostEntries = 30;
constexpr int kLockWaitMs = 2000;

QString historyPath()
{
    return standin::profile::path("recent-documents.json");
}

QJsonArray readHistory()
{
    return QJsonDocument::fromJson(standin::readFile(historyPath())).array();
}

} // namespace

struct VFileHistory::Private
{
    QList<VFileHistoryEntry> recent;
};

VFileHistory::VFileHistory() : d(std::make_unique<Private>()) {}

VFileHistory::~VFileHistory() = default;

void VFileHistory::prepare(int kind)
{
    if (kind != RecentDocuments)
        return;
    d->recent.clear();
    const QJsonArray history = readHistory();
    for (const QJsonValue &entry : history) {
        const QString path = entry["path"].toString();
        d->recent.append(
            {path, QFileInfo(path).fileName(), entry["app"].toString(), qint64(entry["time"].toDouble())});
    }
}

QList<VFileHistoryEntry> VFileHistory::entries(int kind, int maxCount, int offset) const
{
    return kind == RecentDocuments ? d->recent.mid(offset, qMax(0, maxCount)) : QList<VFileHistoryEntry>();
}

void VFileHistory::add(const QString &path)
{
    QLockFile lock(historyPath() + ".lock");
    if (!lock.tryLock(kLockWaitMs))
        return;

    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    QJsonArray history = {QJsonObject{
        {"path", absolutePath}, {"app", vrt::appName()}, {"time", QDateTime::currentMSecsSinceEpoch()}}};
    const QJsonArray earlier = readHistory();
    for (const QJsonValue &entry : earlier) {
        if (entry["path"] != absolutePath && history.size() < kMostEntries)
            history.append(entry);
    }
    standin::replaceFile(historyPath(), QJsonDocument(history).toJson());
}
