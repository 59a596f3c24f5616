#include "foundation/usage/usageevents.h"

#include "controller/volfontcontroller.h"
#include "controller/volfontlogincontinuationshortenlogic.h"
#include "foundation/host/nuolite/vdcinfoc.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// An event that carries this key with the value "1" is also posted to the stream that all resources share.
constexpr char kSharedStreamMarker[] = "ababab_vplume_vdc_all_event_efefef";
constexpr char kSharedStreamEvent[] = "plume_commonality_data_plumesvr";

} // namespace

void postGeneralEvent(const QString &name, const EventFields &fields, unsigned option1, unsigned option2,
                      int sampling)
{
    VDcInfoC *service = VDcInfoC::instance();
    if (!service)
        return;
    EventFields posted = fields;
    if (posted.value("component").isEmpty())
        posted["component"] = QCoreApplication::applicationName().toLower();
    service->postGeneralEvent(name, posted, option1, option2, VDcProbability(sampling), true);

    if (posted.value(kSharedStreamMarker) != "1")
        return;
    posted["sub_event_id"] = name;
    service->postGeneralEvent(kSharedStreamEvent, posted, option1, option2, VDcProbability(sampling), true);
}

void postGeneralEventMap(const QString &name, const QMap<QString, QString> &fields, unsigned option1,
                         unsigned option2, int sampling)
{
    postGeneralEvent(name, EventFields(fields.keyValueBegin(), fields.keyValueEnd()), option1, option2,
                     sampling);
}

void postEventWithAbTest(const QString &name, const QMap<QString, QString> &fields)
{
    QMap<QString, QString> posted = fields;
    posted["abtest_name"] = QStringLiteral("|%1|").arg(abTestGroupCode());
    VOlFontController *controller = VOlFontController::instance();
    const auto *login = controller ? controller->loginContinuationLogic() : nullptr;
    if (login && login->isLogin()) {
        posted["devabtest"] =
            QStringLiteral("%1_6D470A9CD3784CA29595499648DDAC3C").arg(login->isHitABTest() ? "A" : "B");
    }
    postGeneralEventMap(name, posted);
}

QString abTestGroupCode()
{
    return QStringLiteral("J");
}

QString eventTimeText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}
