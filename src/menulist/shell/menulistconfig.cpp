/*
 * Defines the getters of the remote switches, most of them through one macro that wraps a single
 * read in a function-local static. The first call to a getter goes through intValue or boolValue
 * to the configuration service, and later calls return the stored result.
 */
#include "menulist/shell/menulistconfig.h"

#include "foundation/appkind.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/settings.h"

namespace menulistconfig {

constexpr int kGroup = 70356;

int intValue(const QString &key, int defaultValue)
{
    return remoteConfigValue(kGroup, key, defaultValue).toInt();
}

bool boolValue(const QString &key, bool defaultValue)
{
    return remoteConfigValue(kGroup, key, defaultValue).toBool();
}

// The type is pasted into the name of the reader, int##Value giving intValue, so only int and bool
// work here. With int, pinFontViewMaxItemCount and 5 it defines int pinFontViewMaxItemCount(),
// which keeps the result of intValue(..., 5). The key must be a string literal, as QStringLiteral
// demands. C++ initialises the static once even if several threads make the first call together.
#define REMOTE_SWITCH(type, getter, key, defaultValue)                                                       \
    type getter()                                                                                            \
    {                                                                                                        \
        static const type value = type##Value(QStringLiteral(key), defaultValue);                            \
        return value;                                                                                        \
    }

// The key is sent to the service as written, and a misspelt one would not fail to compile. Each
// getter also needs its declaration in the header.
REMOTE_SWITCH(int, aiRecommendRequestCharCountDelta, "AiRecommendRequestCharCountDelta", 200)
REMOTE_SWITCH(int, aiRecommendRequestIntervalMinutes, "AiRecommendRequestIntervalMinutes", 3)
REMOTE_SWITCH(int, aiRecommendRequestParagraphCountDelta, "AiRecommendRequestParagraphCountDelta", 2)
REMOTE_SWITCH(int, aiRecommendRequestRecentRecordCount, "AiRecommendRequestRecentRecordCount", 5)
REMOTE_SWITCH(int, allFontViewOnlineFontMaxItemCount, "AllFontViewOnlineFontMaxItemCount", 10)
REMOTE_SWITCH(int, allFontViewOnlineFontPercentNum, "AllFontViewOnlineFontPercentNum", 20)
REMOTE_SWITCH(int, autoCollapseThemeFontOnDisplayCount, "AutoCollapseThemeFontOnDisplayCount", 3)
REMOTE_SWITCH(int, classifyDocumentSceneIntervalDays, "ClassifyDocumentSceneIntervalDays", 7)
REMOTE_SWITCH(int, onlineFontViewMaxItemCount, "OnlineFontViewMaxItemCount", 6)
REMOTE_SWITCH(int, pinFontViewMaxItemCount, "PinFontViewMaxItemCount", 5)
REMOTE_SWITCH(int, recentFontViewMaxItemCount, "RecentFontViewMaxItemCount", 5)
REMOTE_SWITCH(int, sreMonitorViewMinimiumSmallHeight, "SREMonitorViewMinimiumSmallHeight", 360)
REMOTE_SWITCH(bool, checkUpdateLocalFontFile, "CheckUpdateLocalFontFile", false)
REMOTE_SWITCH(bool, enableAIDocInfoReport, "EnableAIDocInfoReport", true)
REMOTE_SWITCH(bool, enableAiRecommendBlankDocumentOpt, "EnableAiRecommendBlankDocumentOpt", true)
REMOTE_SWITCH(bool, enableAutoScrollToCurrentFont, "EnableAutoScrollToCurrentFont", false)
REMOTE_SWITCH(bool, enableClassifyDocumentScene, "EnableClassifyDocumentScene", true)
REMOTE_SWITCH(bool, enableSREMonitorViewSmallHeight, "EnableSREMonitorViewSmallHeight", true)
REMOTE_SWITCH(bool, isEnableMenuListV2, "IsEnableMenuListV2", true)
REMOTE_SWITCH(bool, isEnableOnlineFontPreciseRecommend, "IsEnableOnlineFontPreciseRecommend", true)
REMOTE_SWITCH(bool, isEnableOnlineFontView, "IsEnableOnlineFontView", true)

#undef REMOTE_SWITCH

bool isEnableOnlineFontAIRecommend()
{
    // Written out by hand because it joins two sources. The host's entry control is asked only if
    // the remote switch is on, and the joint result is kept, so an entry hidden later has no
    // effect in this process.
    static const bool enabled = boolValue("IsEnableOnlineFontAIRecommend", true)
                                && !vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontAIRecommend");
    // The application kind is outside the static and is tested on each call.
    return enabled && !isPdfApp();
}

} // namespace menulistconfig
