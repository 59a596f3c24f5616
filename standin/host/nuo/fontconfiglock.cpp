// Qt changes Fontconfig's list of application fonts whenever a font is installed or removed, while threads of
// the web engine search that same list. Neither Fontconfig nor its two users lock it, and a search crashes
// when the list changes under it.
//
// The dynamic linker finds this library before Fontconfig, so both users call the functions below, which make
// the real ones take turns.

#include <QLibrary>

#include <fontconfig/fontconfig.h>

#include <mutex>

namespace {

constexpr int kFontconfigVersion = 1;

std::recursive_mutex fontListMutex;

template <auto Wrapper, typename... Arguments>
auto callLocked(const char *name, Arguments... arguments)
{
    static const auto real =
        reinterpret_cast<decltype(Wrapper)>(QLibrary::resolve("fontconfig", kFontconfigVersion, name));
    const std::lock_guard lock(fontListMutex);
    return real(arguments...);
}

} // namespace

FcFontSet *FcFontSort(FcConfig *config, FcPattern *pattern, FcBool trim, FcCharSet **coverage,
                      FcResult *result)
{
    return callLocked<FcFontSort>(__func__, config, pattern, trim, coverage, result);
}

FcPattern *FcFontMatch(FcConfig *config, FcPattern *pattern, FcResult *result)
{
    return callLocked<FcFontMatch>(__func__, config, pattern, result);
}

FcFontSet *FcFontList(FcConfig *config, FcPattern *pattern, FcObjectSet *properties)
{
    return callLocked<FcFontList>(__func__, config, pattern, properties);
}

FcBool FcFontSetAdd(FcFontSet *set, FcPattern *font)
{
    return callLocked<FcFontSetAdd>(__func__, set, font);
}

FcBool FcConfigAppFontAddFile(FcConfig *config, const FcChar8 *file)
{
    return callLocked<FcConfigAppFontAddFile>(__func__, config, file);
}

void FcConfigAppFontClear(FcConfig *config)
{
    callLocked<FcConfigAppFontClear>(__func__, config);
}
