#include "foundation/host/vplumejsapi/volfontapplyhelper.h"

#include "foundation/host/vplumejsapi/volfontpath.h"
#include "host/nuo/fontfile.h"

#include <QDir>

QString VOlFontApplyHelper::getFontNameByPath(const QString &path)
{
    return standin::familyNameOfFile(path);
}

bool VOlFontApplyHelper::tryRemoveFontFile(const QString &path)
{
    return !QFileInfo::exists(path) || QFile::remove(path);
}

void VOlFontApplyHelper::deleteInvalidFontFiles()
{
    const QDir folder(VOlFontPath::getPrivateFontPath());
    for (const QFileInfo &file : folder.entryInfoList({"*.ttf"}, QDir::Files | QDir::Readable)) {
        if (getFontNameByPath(file.filePath()).isEmpty())
            tryRemoveFontFile(file.filePath());
    }
}
