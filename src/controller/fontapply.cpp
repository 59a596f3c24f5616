/*
 * Builds requests for the host's resource-apply service, sends them and answers whether the host
 * has a font. A caller fills VOlFontApplyParams, turns it into a map and passes it with a common
 * part to applyResource, which logs each call and reports failures to the monitor.
 */
#include "controller/fontapply.h"

#include "foundation/host/nuo/vft.h"
#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/vappesstoolbox/sremonitor.h"
#include "foundation/host/vplumeresapply/ivplumeresapply.h"
#include "foundation/host/vshell/vxonlinefontcontroller.h"
#include "foundation/hostservices.h"

namespace {

SREMonitorPostFn resolveSreMonitorPost()
{
    // Resolved at the first failure and kept, even if the result is null.
    static const SREMonitorPostFn post = resolveMonitorPost();
    return post;
}

void reportFailure(const QString &logText)
{
    if (VDcInfoCDetail::isFirebasePlatform())
        return;
    const SREMonitorRecord record{"resapply", "plumeResApply", logText, {}, {}, {}, 0, 4, 3, 0};
    if (const SREMonitorPostFn post = resolveSreMonitorPost())
        post(&record);
}

} // namespace

QVariantMap VOlFontApplyParams::toVariantMap() const
{
    return {{"applyAction", applyAction},
            {"fontName", fontName},
            {"addRecentFont", addRecentFont},
            {"fontFamily", fontFamily},
            {"fontFilePath", fontFilePath},
            {"fontID", fontID},
            {"vipFont", vipFont},
            {"fontPrice", double(fontPrice)},
            {"businessFont", businessFont},
            {"fontWeight", fontWeight},
            {"installedFonts", installedFonts},
            {"copyFile", copyFile},
            {"getLocalExistFontsData", getLocalExistFontsData},
            {"notifyFontListRefresh", notifyFontListRefresh}};
}

QVariantMap fontApplyCommon()
{
    return {{"type", "online_font"}, {"req_id", QString()}, {"appId", "orb_pc_glyphora"}};
}

QVariantMap fontApplyCommon(QObject *related)
{
    QVariantMap common = fontApplyCommon();
    common.insert("MainWindowRelatedObject", QVariant::fromValue(related));
    return common;
}

int applyResource(const QVariantMap &common, const QVariantMap &params, QVariantMap &result)
{
    IVPlumeResApply *service = getPlumeResApply();
    // A missing service takes the same path as a failing one: it is reported, logged and returned
    // as code 6.
    const int code = service ? service->apply(common, params, result) : kApplyServiceMissing;
    // Composed before "is_ok" is added, so the log shows the result as the service left it.
    const QString logText =
        QStringLiteral("common %1, params %2, result %3, errorcode %4")
            .arg(JsonHelper::convertVariantToString(common), JsonHelper::convertVariantToString(params),
                 JsonHelper::convertVariantToString(result), QString::number(code));
    // NothingToDo is not reported as a failure, but "is_ok" is still false for it.
    if (code != kApplySucceeded && code != IVPlumeResApply::NothingToDo)
        reportFailure(logText);
    result.insert("is_ok", code == kApplySucceeded);
    VxLoggerLite::writeInfo("vplumeresapply", logText);
    return code;
}

int applyResourceWithoutResult(const QVariantMap &common, const QVariantMap &params)
{
    QVariantMap result;
    return applyResource(common, params, result);
}

bool isHostOnlineFont(const QString &name)
{
    return VxOnlineFontController::indexOfFont(name) != -1;
}

bool isHostFontNamed(const QString &name)
{
    const int index = VxOnlineFontController::indexOfFont(name);
    // The index alone may belong to a name in other case. If the host has only "Foo", asking for
    // "FOO" can find its index, but the family read back is "Foo" and the answer is false.
    return index != -1 && VFT_GetFamily(index) == name;
}
