#pragma once

#include "webapi/textresources/vplumetextjsapi.h"

// The key of a request's extInfo that holds the whole VPlumeTextResInfo.
inline constexpr char kTextResInfoKey[] = "INTERNAL_PLUME_TEXTRES_INFO";

// What the store core needs to apply a resource that is on disk. The page says where its file lies.
ResourceInfo buildApplyRequest(const VPlumeTextJsApi &page, const VPlumeTextResInfo &resource);
