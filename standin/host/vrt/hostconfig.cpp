#include "host/vrt/hostconfig.h"

#include "foundation/host/vrt/vsettings.h"
#include "host/vrt/files.h"
#include "host/vrt/profile.h"

#include <QJsonArray>
#include <QLockFile>
#include <QMutex>
#include <QRegularExpression>

namespace standin {

void setDeviceId(const QString &id)
{
    vrt::VCommonSettings().setValue(kDeviceIdSetting, id);
}

namespace remoteconfig {
namespace {

constexpr char kFileName[] = "remote-config.json";
constexpr int kLockWaitMs = 5000;

QJsonObject withDefaults(const QJsonObject &own)
{
    QJsonObject all = readJsonFile(":/standin/defaultconfig.json");
    for (auto group = own.begin(); group != own.end(); ++group) {
        QJsonObject merged = all.value(group.key()).toObject();
        const QJsonObject values = group->toObject();
        for (auto value = values.begin(); value != values.end(); ++value)
            merged.insert(value.key(), *value);
        all.insert(group.key(), merged);
    }
    return all;
}

// The file is small, so reading it is the surest way to notice an edit; only the parsing is saved.
QJsonObject allGroups()
{
    static QMutex mutex;
    static QByteArray parsedText;
    static QJsonObject parsed = withDefaults({});

    QFile file(profile::folder() + '/' + kFileName);
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QMutexLocker lock(&mutex);
    if (text != parsedText) {
        parsedText = text;
        parsed = withDefaults(QJsonDocument::fromJson(text).object());
    }
    return parsed;
}

} // namespace

QJsonObject group(const QString &name)
{
    return allGroups().value(name).toObject();
}

QVariant value(const QString &groupName, const QString &key, const QVariant &defaultValue)
{
    const QJsonValue found = group(groupName).value(key);
    return found.isUndefined() || found.isNull() ? defaultValue : found.toVariant();
}

bool setValue(const QString &groupName, const QString &key, const QVariant &value)
{
    const QString path = profile::path(kFileName);
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(kLockWaitMs))
        return false;

    QJsonObject all = readJsonFile(path);
    QJsonObject values = all.value(groupName).toObject();
    if (value.isValid())
        values.insert(key, QJsonValue::fromVariant(value));
    else
        values.remove(key);
    all.insert(groupName, values);
    return replaceFile(path, QJsonDocument(all).toJson());
}

bool assign(const QString &assignment)
{
    const auto match = QRegularExpression("^([^/=]+)/([^=]+)=(.*)$").match(assignment);
    if (!match.hasMatch())
        return false;
    const QString text = match.captured(3);
    const QJsonArray parsed = QJsonDocument::fromJson('[' + text.toUtf8() + ']').array();
    return setValue(match.captured(1), match.captured(2), parsed.size() == 1 ? parsed[0].toVariant() : text);
}

} // namespace remoteconfig
} // namespace standin
