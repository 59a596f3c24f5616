#pragma once

#include "webapi/script/vjcextendjsobj.h"

#include <QWidget>

// The add-on's one script extension object, through which the missing-fonts pages reach native functions.
class VJObjOnlineFonts : public VJCExtendJsObj<VJObjOnlineFonts>
{
public:
    static void registerMembers(IVJSRegistry &registry, VJSMemberTable &table);

    // The modal missing-fonts dialog, while there is one.
    QPointer<QWidget> modalWidget;
};

// Hands the object, with one more reference, to the script engine. E_FAIL without an engine.
HRESULT createOnlineFontsJsObject(VJSVariant *result, void *engineData);
