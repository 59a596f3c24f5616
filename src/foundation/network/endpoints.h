#pragma once

#include <QString>

// Every address on the font service's servers, each beside the service key that the host's domain table turns
// into a base address. Serving from a second font service is a change of this file alone.

// Service keys.
inline constexpr char kApiDomain[] = "plumeapiorb";
inline constexpr char kFilesDomain[] = "plumefilesorbcdn";
inline constexpr char kActivityDomain[] = "trelis";
inline constexpr char kClientWebDomain[] = "plumeclientweb";
inline constexpr char kLinkDomain[] = "padlink";
inline constexpr char kPrivacyDomain[] = "privacy";

// A path on one service.
struct Endpoint
{
    const char *serviceKey;
    const char *path;
};

// The service's base address and the path; only the path while the host has no base address for the key.
QString endpointAddress(const Endpoint &endpoint);

namespace endpoints {

// The API, through apiUrl or ApiRequest, which put kApiDomain's address before the path.
inline constexpr char kRecommend[] = "/deliver/meta/v1/rec";
inline constexpr char kRecommendResources[] = "/deliver/distribution/v1/resources";
inline constexpr char kPageFloor[] = "/deliver/page/v1/floor";
inline constexpr char kPreviewInfos[] = "/deliver/preview/v1/infos";
inline constexpr char kPreviewSubset[] = "/proxy/preview-font/subset/pc";
inline constexpr char kSearchNoResultRecommend[] = "/proxy/cloudfont/pc/v1/search_no_result_recommend";
inline constexpr char kRecognizeFontFile[] = "/proxy/cloudfont/pc/v1/ttf_recognize";
inline constexpr char kRecentCloudFonts[] = "/user/lateuse/v1/cloudfont";
inline constexpr char kRecentSyncSwitch[] = "/user/cloud_lateuse/v1/font_cloud_switch";
inline constexpr char kRecentSyncList[] = "/user/cloud_lateuse/v1/font_cloud_lateuse";
inline constexpr char kRecentSyncCloudRecords[] = "/user/cloud_lateuse/v1/font_is_cloud_sync";

// The base of the pseudo service key "client-mall".
inline constexpr Endpoint kClientMall{kApiDomain, "/proxy/client-mall"};
// Download addresses for the Font dialog, asked for without the "rmsp" parameter.
inline constexpr Endpoint kDownloadAddresses{kApiDomain, "/download/v2/adapter/cloudfont/2"};
inline constexpr Endpoint kFilterFonts{kFilesDomain, "/fonts/static/font/filter_fonts.json"};
inline constexpr Endpoint kHotWords{kActivityDomain, "/dce/exec/api/market/activity"};
inline constexpr Endpoint kFontSource{kLinkDomain, "/l/font-source"};
inline constexpr Endpoint kMonotypePreviewAgreement{kPrivacyDomain,
                                                    "/policies/eula/plumemall_preview_monotype_font"};
// A page; "%1" is the pane's route.
inline constexpr Endpoint kSmartGraphicPane{
    kClientWebDomain,
    "/plume-change-theme/v6/smartgraphic/home/taskpanel/%1?plumetextVisible=1&superTextbox=true"};

} // namespace endpoints
