#include "webapi/script/vjobjonlinefonts.h"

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
        {"Downloader", nullptr, {}, VJSMemberKind::PropertyRead},
        {"getMissFonts", nullptr},
        {"getUsingFonts", nullptr},
        {"getMissFontPageIndexsList", nullptr},
        {"getLocalFontList", nullptr},
        {"replaceFont", nullptr, {VT_BSTR, VT_BSTR, VT_BSTR, VT_BOOL}},
        {"ExportActiveSlideMissingFontImages", nullptr, {VT_BSTR, VT_SAFEARRAY, VT_ENGINE_OBJECT, VT_I4}},
        {"installFont", nullptr, {VT_BSTR, VT_BSTR, VT_BSTR, VT_BOOL}},
        {"uninstallFont", nullptr, {VT_BSTR, VT_BSTR}},
        {"showDownloadToastOnActiveDocView", nullptr, {VT_UNKNOWN, VT_BOOL}},
        {"showMissFontModalWidget", nullptr, {VT_BSTR}},
        {"closeMissFontModalWidget", nullptr},
        {"getHostMWActiveDocId", nullptr},
        {"refreshFontView", nullptr, {VT_BSTR, VT_SAFEARRAY}},
        {"openPlumeResourceShop", nullptr, {VT_BSTR, VT_BSTR, VT_BSTR}},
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
