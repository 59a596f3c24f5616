/*
 * Answers each remote switch from the host's configuration service, or from a default, and keeps
 * the first answer for the life of the process. A switch's row in kRows gives its group, key,
 * default and way of reading; readRow() follows that, and remoteSwitch() stores the result under a
 * lock. The getters in menulistconfig keep a typed copy of their own on top. A default that was
 * read while the service was not ready is kept like any other answer, so the moment of the first
 * call matters.
 */
#include "foundation/remoteswitches.h"

#include "foundation/appkind.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/hostservices.h"
#include "foundation/settings.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <iterator>

namespace {

// groupBool() and wholeGroup() narrow the number to int, so a group that they read must fit in 32
// bits.
enum RemoteGroup : qint64 {
    kPreciseRecommendGroup = 53433,
    kFontsGroup = 57502,
    kMissingFontsPaneGroup = 69862,
    kMenuListGroup = 70356,
    kDocumentClassifyGroup = 72714,
};

// What a switch is while the configuration service is absent or not ready.
enum class NotReady {
    // The default, as the service's own value lookup gives it.
    Default,
    // The key of the group's JSON object; the default also when the value there is not a bool.
    DefaultOrGroupBool,
    // The group's JSON object is asked for even while the service is not ready; empty when it is absent.
    WholeGroupAnyway,
};

struct Row
{
    RemoteSwitch which;
    qint64 group;
    // Null only where the whole group is read, since that way of reading uses no key.
    const char *key;
    // Its type should be the one that readers ask for: groupBool() takes it as a bool, and the
    // getters below convert the answer to int or bool.
    QVariant defaultValue;
    NotReady notReady = NotReady::Default;
};

// Each RemoteSwitch that is asked for needs a row, because rowOf() dereferences what it finds
// without a check; of two rows for one switch the first wins. The key is the service's spelling
// and may differ from the enumerator, as "timeoutThreshold" does for
// PreciseRecommendTimeoutThreshold. The table holds QVariants and is built during start-up, so no
// static initializer in another source file may rely on it.
const Row kRows[] = {
    {RemoteSwitch::AiRecommendRequestCharCountDelta, kMenuListGroup, "AiRecommendRequestCharCountDelta", 200},
    {RemoteSwitch::AiRecommendRequestIntervalMinutes, kMenuListGroup, "AiRecommendRequestIntervalMinutes", 3},
    {RemoteSwitch::AiRecommendRequestParagraphCountDelta, kMenuListGroup,
     "AiRecommendRequestParagraphCountDelta", 2},
    {RemoteSwitch::AiRecommendRequestRecentRecordCount, kMenuListGroup, "AiRecommendRequestRecentRecordCount",
     5},
    {RemoteSwitch::AllFontViewOnlineFontMaxItemCount, kMenuListGroup, "AllFontViewOnlineFontMaxItemCount",
     10},
    {RemoteSwitch::AllFontViewOnlineFontPercentNum, kMenuListGroup, "AllFontViewOnlineFontPercentNum", 20},
    {RemoteSwitch::AutoCollapseThemeFontOnDisplayCount, kMenuListGroup, "AutoCollapseThemeFontOnDisplayCount",
     3},
    {RemoteSwitch::ClassifyDocumentSceneIntervalDays, kMenuListGroup, "ClassifyDocumentSceneIntervalDays", 7},
    {RemoteSwitch::OnlineFontViewMaxItemCount, kMenuListGroup, "OnlineFontViewMaxItemCount", 6},
    {RemoteSwitch::PinFontViewMaxItemCount, kMenuListGroup, "PinFontViewMaxItemCount", 5},
    {RemoteSwitch::RecentFontViewMaxItemCount, kMenuListGroup, "RecentFontViewMaxItemCount", 5},
    {RemoteSwitch::SREMonitorViewMinimiumSmallHeight, kMenuListGroup, "SREMonitorViewMinimiumSmallHeight",
     360},
    {RemoteSwitch::CheckUpdateLocalFontFile, kMenuListGroup, "CheckUpdateLocalFontFile", false},
    {RemoteSwitch::EnableAIDocInfoReport, kMenuListGroup, "EnableAIDocInfoReport", true},
    {RemoteSwitch::EnableAiRecommendBlankDocumentOpt, kMenuListGroup, "EnableAiRecommendBlankDocumentOpt",
     true},
    {RemoteSwitch::EnableAutoScrollToCurrentFont, kMenuListGroup, "EnableAutoScrollToCurrentFont", false},
    {RemoteSwitch::EnableClassifyDocumentScene, kMenuListGroup, "EnableClassifyDocumentScene", true},
    {RemoteSwitch::EnableSREMonitorViewSmallHeight, kMenuListGroup, "EnableSREMonitorViewSmallHeight", true},
    {RemoteSwitch::IsEnableMenuListV2, kMenuListGroup, "IsEnableMenuListV2", true},
    {RemoteSwitch::IsEnableOnlineFontPreciseRecommend, kMenuListGroup, "IsEnableOnlineFontPreciseRecommend",
     true},
    {RemoteSwitch::IsEnableOnlineFontView, kMenuListGroup, "IsEnableOnlineFontView", true},
    {RemoteSwitch::IsEnableOnlineFontAIRecommend, kMenuListGroup, "IsEnableOnlineFontAIRecommend", true},
    {RemoteSwitch::MaxShowUserDownloadedNum, kFontsGroup, "MaxShowUserDownloadedNum", 10},
    {RemoteSwitch::RecentFontSyncFirstPopupNum, kFontsGroup, "RecentFontSyncFirstPopupNum", 5},
    {RemoteSwitch::RecentFontSyncPopupTotalNum, kFontsGroup, "RecentFontSyncPopupTotalNum", 15},
    {RemoteSwitch::MissFontForceDlgToTpSwitchOpen, kFontsGroup, "MissFontForceDlgToTpSwitchOpen", false},
    {RemoteSwitch::PreciseRecommend, kPreciseRecommendGroup, "preciseRecommend", false},
    {RemoteSwitch::PreciseRecommendTimeoutThreshold, kPreciseRecommendGroup, "timeoutThreshold", 500},
    {RemoteSwitch::PreciseRecommendUpdateEverytime, kPreciseRecommendGroup, "updateEverytime", false},
    {RemoteSwitch::LoadNewMissFontWebWidget, kMissingFontsPaneGroup, "loadNewMissFontWebWidget", true,
     NotReady::DefaultOrGroupBool},
    {RemoteSwitch::DocumentClassifyRules, kDocumentClassifyGroup, nullptr, QJsonObject(),
     NotReady::WholeGroupAnyway},
};

const Row &rowOf(RemoteSwitch which)
{
    // A linear search is enough, as remoteSwitch() comes here only for a switch that it has not
    // kept yet.
    return *std::find_if(std::begin(kRows), std::end(kRows),
                         [which](const Row &row) { return row.which == which; });
}

QVariant groupBool(const Row &row)
{
    IVPlumeCoreLite *coreLite = getPlumeCoreLite();
    if (!coreLite || !coreLite->isReady())
        return row.defaultValue;
    // Only a JSON bool counts. LoadNewMissFontWebWidget defaults to true, so a missing key, the
    // number 0 or the text "false" all leave it on, and only a JSON false turns it off.
    return coreLite->configGroup(int(row.group)).value(row.key).toBool(row.defaultValue.toBool());
}

QVariant wholeGroup(const Row &row)
{
    IVPlumeCoreLite *coreLite = getPlumeCoreLite();
    // Readiness is deliberately not tested, in contrast to groupBool(). Whatever object the
    // service gives at this moment, even an empty one, is what remoteSwitch() keeps.
    return coreLite ? coreLite->configGroup(int(row.group)) : row.defaultValue;
}

QVariant readRow(const Row &row)
{
    // There is no default label, so a compiler can warn when a new NotReady value is not handled.
    switch (row.notReady) {
    case NotReady::Default:
        return remoteConfigValue(row.group, row.key, row.defaultValue);
    case NotReady::DefaultOrGroupBool:
        return groupBool(row);
    case NotReady::WholeGroupAnyway:
        return wholeGroup(row);
    }
    // Reached only for a value outside the enumerators.
    return row.defaultValue;
}

} // namespace

QVariant remoteSwitch(RemoteSwitch which)
{
    static QMutex mutex;
    static QHash<int, QVariant> kept;
    // The lock is held while the value is read, so threads that ask for the same switch at once
    // cause a single read. The mutex is not recursive: nothing called during that read may come
    // back to remoteSwitch() on the same thread, or it would wait for itself.
    const QMutexLocker locker(&mutex);
    const auto found = kept.constFind(int(which));
    if (found != kept.constEnd())
        return *found;
    // Defaults are stored as well, so this line runs once for each switch.
    return kept.insert(int(which), readRow(rowOf(which))).value();
}

namespace menulistconfig {

// Defines one getter. Its static is set on the first call, safely across threads, and later calls
// take neither the mutex nor the table. QVariant::value() gives 0 or false for an answer that
// cannot be converted to the type, not the row's default. For example, pinFontViewMaxItemCount()
// returns 5 when the default was kept.
#define REMOTE_SWITCH(type, getter, which)                                                                   \
    type getter()                                                                                            \
    {                                                                                                        \
        static const type value = remoteSwitch(RemoteSwitch::which).value<type>();                           \
        return value;                                                                                        \
    }

// These getters cover rows of kMenuListGroup only; switches of the other groups are read through
// remoteSwitch(). The type given here has to match the default in the row: int for the counts,
// intervals and sizes, bool for the rest.
REMOTE_SWITCH(int, aiRecommendRequestCharCountDelta, AiRecommendRequestCharCountDelta)
REMOTE_SWITCH(int, aiRecommendRequestIntervalMinutes, AiRecommendRequestIntervalMinutes)
REMOTE_SWITCH(int, aiRecommendRequestParagraphCountDelta, AiRecommendRequestParagraphCountDelta)
REMOTE_SWITCH(int, aiRecommendRequestRecentRecordCount, AiRecommendRequestRecentRecordCount)
REMOTE_SWITCH(int, allFontViewOnlineFontMaxItemCount, AllFontViewOnlineFontMaxItemCount)
REMOTE_SWITCH(int, allFontViewOnlineFontPercentNum, AllFontViewOnlineFontPercentNum)
REMOTE_SWITCH(int, autoCollapseThemeFontOnDisplayCount, AutoCollapseThemeFontOnDisplayCount)
REMOTE_SWITCH(int, classifyDocumentSceneIntervalDays, ClassifyDocumentSceneIntervalDays)
REMOTE_SWITCH(int, onlineFontViewMaxItemCount, OnlineFontViewMaxItemCount)
REMOTE_SWITCH(int, pinFontViewMaxItemCount, PinFontViewMaxItemCount)
REMOTE_SWITCH(int, recentFontViewMaxItemCount, RecentFontViewMaxItemCount)
REMOTE_SWITCH(int, sreMonitorViewMinimiumSmallHeight, SREMonitorViewMinimiumSmallHeight)
REMOTE_SWITCH(bool, checkUpdateLocalFontFile, CheckUpdateLocalFontFile)
REMOTE_SWITCH(bool, enableAIDocInfoReport, EnableAIDocInfoReport)
REMOTE_SWITCH(bool, enableAiRecommendBlankDocumentOpt, EnableAiRecommendBlankDocumentOpt)
REMOTE_SWITCH(bool, enableAutoScrollToCurrentFont, EnableAutoScrollToCurrentFont)
REMOTE_SWITCH(bool, enableClassifyDocumentScene, EnableClassifyDocumentScene)
REMOTE_SWITCH(bool, enableSREMonitorViewSmallHeight, EnableSREMonitorViewSmallHeight)
REMOTE_SWITCH(bool, isEnableMenuListV2, IsEnableMenuListV2)
REMOTE_SWITCH(bool, isEnableOnlineFontPreciseRecommend, IsEnableOnlineFontPreciseRecommend)
REMOTE_SWITCH(bool, isEnableOnlineFontView, IsEnableOnlineFontView)

#undef REMOTE_SWITCH

bool isEnableOnlineFontAIRecommend()
{
    // Written out because the switch alone does not decide. The host's entry control is asked only
    // if the switch is on, and the combined answer is then fixed for the process.
    static const bool enabled = remoteSwitchOn(RemoteSwitch::IsEnableOnlineFontAIRecommend)
                                && !vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontAIRecommend");
    // The kind of application is asked on every call and stays outside the static, so it is not
    // frozen with the rest.
    return enabled && !isPdfApp();
}

} // namespace menulistconfig
