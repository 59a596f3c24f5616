#include "webapi/script/vjobjonlinefonts.h"

#include "webapi/script/nativefunctions.h"

namespace {

constexpr qint32 kExtensionObjectType = 3;

struct NativeFunction
{
    const char *name;
    VJSNativeFunction function;
    std::vector<VARTYPE> argumentTypes = {};
    VJSMemberKind kind = VJSMemberKind::Method;
};

void registerOnlineFontsJsFunctions(IVJSRegistry &registry, VJSMemberTable &table)
{
    const NativeFunction functions[] = {
        // Reading this property makes a new object.
        {"Downloader", native::Downloader, {}, VJSMemberKind::PropertyRead},
        {"getMissFonts", native::getMissFonts},
        {"getUsingFonts", native::getUsingFonts},
        {"getMissFontPageIndexsList", native::getMissFontPageIndexsList},
        {"getLocalFontList", native::getLocalFontList},
        {"replaceFont", native::replaceFont, {VT_BSTR, VT_BSTR, VT_BSTR, VT_BOOL}},
        {"ExportActiveSlideMissingFontImages",
         native::ExportActiveSlideMissingFontImages,
         {VT_BSTR, VT_SAFEARRAY, VT_ENGINE_OBJECT, VT_I4}},
        {"installFont", native::installFont, {VT_BSTR, VT_BSTR, VT_BSTR, VT_BOOL}},
        {"uninstallFont", native::uninstallFont, {VT_BSTR, VT_BSTR}},
        {"showDownloadToastOnActiveDocView", native::showDownloadToastOnActiveDocView, {VT_UNKNOWN, VT_BOOL}},
        {"showMissFontModalWidget", native::showMissFontModalWidget, {VT_BSTR}},
        {"closeMissFontModalWidget", native::closeMissFontModalWidget},
        {"getHostMWActiveDocId", native::getHostMWActiveDocId},
        {"refreshFontView", native::refreshFontView, {VT_BSTR, VT_SAFEARRAY}},
        {"openPlumeResourceShop", native::openPlumeResourceShop, {VT_BSTR, VT_BSTR, VT_BSTR}},
    };
    for (const NativeFunction &function : functions) {
        VJSMember member{function.name, function.kind, VT_UNKNOWN, function.function, {}};
        for (const VARTYPE type : function.argumentTypes)
            member.arguments.push_back({type, VJSArgumentMode::Optional});
        registry.registerMember(table, member);
    }
}

} // namespace

void VJObjOnlineFonts::registerMembers(IVJSRegistry &registry, VJSMemberTable &table)
{
    registerOnlineFontsJsFunctions(registry, table);
}

HRESULT createOnlineFontsJsObject(VJSVariant *result, void *engineData)
{
    // Its first reference is never released, so the count cannot reach zero.
    static VJObjOnlineFonts object;
    object.setObjectType(kExtensionObjectType);
    object.AddRef();
    IVJSCore *core = nuolite::GetNUOJSCore();
    if (!core)
        return E_FAIL;
    core->registry()->install(&object, result, engineData);
    return S_OK;
}
