#include "foundation/host/nuolite/vdcinfoc.h"

#include "foundation/host/vrt/vsettings.h"
#include "host/nuolite/services/logfile.h"
#include "host/vrt/files.h"
#include "host/vrt/hostconfig.h"
#include "host/vrt/profile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QUuid>

#include <numeric>

namespace {

// The same for every run on one profile, and it says nothing about the machine.
QString profileDigest(const QByteArray &purpose)
{
    return QCryptographicHash::hash(purpose + standin::profile::folder().toUtf8(), QCryptographicHash::Md5)
        .toHex();
}

// A field may list ten thousand fonts, and QJsonDocument would copy it half a dozen times.
void appendJsonString(QByteArray &json, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Without an early end, the compiler can look at many bytes at once.
    uchar needsEscape = 0;
    for (const uchar byte : bytes)
        needsEscape |= (byte < ' ') | (byte == '"') | (byte == '\\');
    if (!needsEscape)
        json.append('"').append(bytes).append('"');
    else
        json += QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

int roomFor(const QHash<QString, QString> &fields)
{
    constexpr int kRoomForKeys = 1024;
    return std::accumulate(fields.begin(), fields.end(), kRoomForKeys,
                           [](int sum, const QString &value) { return sum + value.size(); });
}

} // namespace

VDcInfoC *VDcInfoC::instance()
{
    static VDcInfoC service;
    return &service;
}

// Every event is written, with its sampling value, so that a reader sees all that was posted.
void VDcInfoC::postGeneralEvent(const QString &name, const QHash<QString, QString> &fields, unsigned,
                                unsigned, VDcProbability probability, bool)
{
    QStringList keys = fields.keys();
    keys.sort();
    QByteArray line;
    line.reserve(roomFor(fields));
    line += R"({"event":)";
    appendJsonString(line, name);
    line += R"(,"fields":{)";
    for (const QString &key : qAsConst(keys)) {
        if (key != keys.constFirst())
            line += ',';
        appendJsonString(line, key);
        line += ':';
        appendJsonString(line, fields[key]);
    }
    line += R"(},"sampling":)" + QByteArray::number(qint64(probability)) + R"(,"time":)";
    appendJsonString(line, QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    line += '}';
    appendLogLine("events.jsonl", std::move(line));
}

QString VDcInfoCDetail::getVersion()
{
    return QStringLiteral(GLYPHORA_VERSION);
}

QString VDcInfoCDetail::getMC()
{
    return QStringLiteral("standin");
}

// Every usage event carries the id, and a settings object costs more than the event: the id is read from the
// settings again only when the bytes of their file are not those of the last read, which another application
// or a settings object of this one changes when it hands on a change.
QString VDcInfoCDetail::getHdid()
{
    struct Read
    {
        QString file;
        QByteArray bytes;
        QString id;
    };
    static QMutex mutex;
    static Read last;
    const QString file = standin::profile::settingsFile("common");
    const QByteArray bytes = standin::readFile(file);
    const QMutexLocker locker(&mutex);
    if (last.id.isNull() || last.file != file || last.bytes != bytes) {
        const QString id =
            vrt::VCommonSettings().value(standin::kDeviceIdSetting, profileDigest("device")).toString();
        last = {file, bytes, id};
    }
    return last.id;
}

QString VDcInfoCDetail::getGuid()
{
    return profileDigest("installation");
}

QString VDcInfoCDetail::getUuid()
{
    static const QString uuid = QUuid::createUuid().toString(QUuid::Id128);
    return uuid;
}

bool VDcInfoCDetail::isFirebasePlatform()
{
    return false;
}
