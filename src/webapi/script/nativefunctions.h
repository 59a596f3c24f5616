#pragma once

#include "foundation/host/nuolite/nuojscore.h"

#include <type_traits>

// The native functions of VJObjOnlineFonts, named as pages call them. Each answers before it returns.
namespace native {

inline constexpr char kClassName[] = "VJObjOnlineFonts";

using Function = std::remove_pointer_t<VJSNativeFunction>;

// --- nativefunctions_documents.cpp
Function getMissFonts;
Function getUsingFonts;
Function getMissFontPageIndexsList;
Function getHostMWActiveDocId;
Function replaceFont;
Function refreshFontView;
Function ExportActiveSlideMissingFontImages;

// --- nativefunctions_fonts.cpp
Function Downloader;
Function getLocalFontList;
Function installFont;
Function uninstallFont;

// --- nativefunctions_windows.cpp
Function showDownloadToastOnActiveDocView;
Function showMissFontModalWidget;
Function closeMissFontModalWidget;
Function openPlumeResourceShop;

} // namespace native
