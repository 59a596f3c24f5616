#include "foundation/host/vshell/vskin.h"

#include "host/look/skinicons.h"
#include "host/look/theme.h"

#include <QDir>
#include <QWidget>

using look::Theme;

namespace {

QStringList themeFiles(const QDir &folder)
{
    QStringList files;
    for (const QFileInfo &file : folder.entryInfoList({"*.ini"}, QDir::Files, QDir::Name))
        files.append(file.filePath());
    return files;
}

} // namespace

VSkin::VSkin(QObject *parent) : QObject(parent)
{
    connect(&Theme::instance(), &Theme::changed, this, &VSkin::skinChanged);
}

bool VSkin::addSubPackage(const QString &name, const QString &folder, const QString &variant)
{
    if (name.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    QStringList files = themeFiles(folder);
    if (!variant.isEmpty())
        files += themeFiles(folder + '/' + variant);
    Theme::instance().addPackage(name, files);
    return true;
}

bool VSkin::hasSubPackage(const QString &name) const
{
    return Theme::instance().hasPackage(name);
}

bool VSkin::removeSubPackage(const QString &name)
{
    return Theme::instance().removePackage(name);
}

void VSkinResourceLoader::addResourcePath(const QString &folder, ResourceKind kind)
{
    if (!hasResourcePath(folder, kind))
        look::iconFolders().append(folder);
}

bool VSkinResourceLoader::hasResourcePath(const QString &folder, ResourceKind) const
{
    return look::iconFolders().contains(folder);
}

void VSkinResourceLoader::removeResourcePath(const QString &folder, ResourceKind)
{
    look::iconFolders().removeOne(folder);
}

QIcon VLiteSkin::recolorIcon(const QIcon &icon, const QString &colorKey) const
{
    return look::tintedIcon(icon, colorKey);
}

VAppSkin::VAppSkin(QObject *parent) : VSkin(parent) {}

VSkinResourceLoader *VAppSkin::getResourceLoader()
{
    return &m_resourceLoader;
}

VLiteSkin *VAppSkin::liteSkin()
{
    return &m_liteSkin;
}

void VAppSkin::regIconColorGroupObject(QWidget *, const QString &, bool)
{
    // Icons here take their colour as they are drawn, and a change of skin repaints every widget.
}
