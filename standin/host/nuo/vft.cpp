#include "foundation/host/nuo/vft.h"

#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vshell/vxonlinefontcontroller.h"
#include "host/nuo/fonttable.h"

#include <QDir>

namespace {

standin::FontTable &table()
{
    return *standin::FontTable::instance();
}

class FontLibrary final : public IVFontLibrary
{
public:
    VFontFamilyInfo *family(int index) override { return table().familyInfo(index); }
};

} // namespace

int VxOnlineFontController::indexOfFont(const QString &name)
{
    return table().indexOf(name);
}

IVFontLibrary *VFT_CreateLibrary()
{
    static FontLibrary library;
    return &library;
}

int VFT_GetFamilyCount()
{
    return table().count();
}

QString VFT_GetFamily(int index)
{
    return table().nameAt(index);
}

const VFontFamilyInfo *VFT_GetSysFamily(const QString &name)
{
    return table().isPrivate(name) ? nullptr : table().familyInfo(table().indexOf(name));
}

QStringList VFT_GetSystemFontNames()
{
    return table().systemFamilies();
}

QString VFT_GetPrivateFontFilePath(const QString &name)
{
    return table().privateFontFile(name);
}

QStringList VFT_GetUnLoadedPrivateFonts()
{
    QStringList names;
    for (const QFileInfo &file :
         QDir(VOlFontPath::getPrivateFontPath()).entryInfoList({"*.ttf"}, QDir::Files)) {
        if (!table().contains(file.completeBaseName()))
            names << file.completeBaseName();
    }
    return names;
}

bool _nuo_VFT_Is_PrivateFont(const QString &name)
{
    return table().isPrivate(name);
}

int _nuo_VFT_GetFamilyCount()
{
    return table().count();
}

int _nuo_VFT_EnumFontFamInfo(int index, VFontFamilyInfo *info)
{
    const VFontFamilyInfo *record = table().familyInfo(index);
    if (!record || !info)
        return -1;
    *info = *record;
    return 0;
}
