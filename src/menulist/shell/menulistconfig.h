#pragma once

#include <QString>

// The remote switches of the menu list. A getter reads its value once and keeps it for the life of the
// process, also when that was the default because the configuration service was not ready.
namespace menulistconfig {

// One read of the service, not kept.
int intValue(const QString &key, int defaultValue);
bool boolValue(const QString &key, bool defaultValue);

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
