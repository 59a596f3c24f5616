#pragma once

#include <QJsonObject>
#include <QVariant>

// The values that the store's operators set from afar, in groups of the host's remote configuration.
// Every key that the add-on reads is a row of one table in remoteswitches.cpp, with its group, its default
// and the rule for a service that is absent or not ready. A value is read on its first use and kept for
// the life of the process, also when that was the default because the service was not ready.
enum class RemoteSwitch {
    // The menu list.
    AiRecommendRequestCharCountDelta,
    AiRecommendRequestIntervalMinutes,
    AiRecommendRequestParagraphCountDelta,
    AiRecommendRequestRecentRecordCount,
    AllFontViewOnlineFontMaxItemCount,
    AllFontViewOnlineFontPercentNum,
    AutoCollapseThemeFontOnDisplayCount,
    ClassifyDocumentSceneIntervalDays,
    OnlineFontViewMaxItemCount,
    PinFontViewMaxItemCount,
    RecentFontViewMaxItemCount,
    SREMonitorViewMinimiumSmallHeight,
    CheckUpdateLocalFontFile,
    EnableAIDocInfoReport,
    EnableAiRecommendBlankDocumentOpt,
    EnableAutoScrollToCurrentFont,
    EnableClassifyDocumentScene,
    EnableSREMonitorViewSmallHeight,
    IsEnableMenuListV2,
    IsEnableOnlineFontPreciseRecommend,
    IsEnableOnlineFontView,
    IsEnableOnlineFontAIRecommend,
    // Fonts of the classic drop-down, recent fonts and the missing-fonts dialog.
    MaxShowUserDownloadedNum,
    RecentFontSyncFirstPopupNum,
    RecentFontSyncPopupTotalNum,
    MissFontForceDlgToTpSwitchOpen,
    // The precise recommendation.
    PreciseRecommend,
    PreciseRecommendTimeoutThreshold,
    PreciseRecommendUpdateEverytime,
    // The missing-fonts task pane.
    LoadNewMissFontWebWidget,
    // The rules that classify documents, the whole group as one JSON object.
    DocumentClassifyRules,
};

// The kept value of a switch. Any thread.
QVariant remoteSwitch(RemoteSwitch which);

inline bool remoteSwitchOn(RemoteSwitch which)
{
    return remoteSwitch(which).toBool();
}

inline int remoteSwitchNumber(RemoteSwitch which)
{
    return remoteSwitch(which).toInt();
}

// The named getters of the menu list's switches.
namespace menulistconfig {

int aiRecommendRequestCharCountDelta();
int aiRecommendRequestIntervalMinutes();
int aiRecommendRequestParagraphCountDelta();
int aiRecommendRequestRecentRecordCount();
int allFontViewOnlineFontMaxItemCount();
int allFontViewOnlineFontPercentNum();
int autoCollapseThemeFontOnDisplayCount();
int classifyDocumentSceneIntervalDays();
int onlineFontViewMaxItemCount();
int pinFontViewMaxItemCount();
int recentFontViewMaxItemCount();
int sreMonitorViewMinimiumSmallHeight();
bool checkUpdateLocalFontFile();
bool enableAIDocInfoReport();
bool enableAiRecommendBlankDocumentOpt();
bool enableAutoScrollToCurrentFont();
bool enableClassifyDocumentScene();
bool enableSREMonitorViewSmallHeight();
bool isEnableMenuListV2();
bool isEnableOnlineFontPreciseRecommend();
bool isEnableOnlineFontView();
// Also off when the host hides the entry, and in the PDF application.
bool isEnableOnlineFontAIRecommend();

} // namespace menulistconfig
