#include "foundation/host/nuolite/vdcinfoc.h"

#include "foundation/host/vrt/vsettings.h"
#include "host/nuolite/services/logfile.h"
#include "host/vrt/hostconfig.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>
#include <QUuid>

namespace {

// The same for every run on one profile, and it says nothing about the machine.
QString profileDigest(const QByteArray &purpose)
{
    return QCryptographicHash::hash(purpose + standin::profile::folder().toUtf8(), QCryptographicHash::Md5)
        .toHex();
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
    QJsonObject values;
    for (auto field = fields.begin(); field != fields.end(); ++field)
        values.insert(field.key(), field.value());
    const QJsonObject event{{"event", name},
                            {"fields", values},
                            {"sampling", qint64(probability)},
                            {"time", QDateTime::currentDateTime().toString(Qt::ISODateWithMs)}};
    appendLogLine("events.jsonl", QJsonDocument(event).toJson(QJsonDocument::Compact));
}

QString VDcInfoCDetail::getVersion()
{
    return QStringLiteral(GLYPHORA_VERSION);
}

QString VDcInfoCDetail::getMC()
{
    return QStringLiteral("standin");
}

QString VDcInfoCDetail::getHdid()
{
    return vrt::VCommonSettings().value(standin::kDeviceIdSetting, profileDigest("device")).toString();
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
