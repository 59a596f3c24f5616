#pragma once

#include <QEvent>
#include <QIcon>
#include <QObject>

// The application's skin, a child of the application object.
class VSkin : public QObject
{
    Q_OBJECT
public:
    // Every widget gets an event of this type when the skin has changed.
    static constexpr auto SkinChangeEvent = static_cast<QEvent::Type>(32778);

    explicit VSkin(QObject *parent = nullptr);

    // Adds the theme files of a folder to the theme, replacing a package of that name. False when the folder
    // is missing. A variant names a folder inside it whose files are read last.
    bool addSubPackage(const QString &name, const QString &folder, const QString &variant = {});
    bool hasSubPackage(const QString &name) const;
    bool removeSubPackage(const QString &name);

signals:
    // When the skin turns light or dark, before the widgets get SkinChangeEvent.
    void skinChanged();
};

// Knows the folders in which resources are looked for by name.
class VSkinResourceLoader
{
public:
    enum ResourceKind { IconResource = 2 };

    void addResourcePath(const QString &folder, ResourceKind kind);
    bool hasResourcePath(const QString &folder, ResourceKind kind) const;
    void removeResourcePath(const QString &folder, ResourceKind kind);
};

// The widget kit's side of the skin.
class VLiteSkin
{
public:
    // The icon in the colour that the key ("VD_IconColor") has in whichever skin is current when it is drawn.
    QIcon recolorIcon(const QIcon &icon, const QString &colorKey) const;
};

// The skin as the application has it, with its icons.
class VAppSkin : public VSkin
{
    Q_OBJECT
public:
    explicit VAppSkin(QObject *parent = nullptr);

    VSkinResourceLoader *getResourceLoader();
    VLiteSkin *liteSkin();
    // Has a widget repainted when icon colours change; with deep, the windows that it owns too.
    void regIconColorGroupObject(QWidget *widget, const QString &groupName, bool deep);

private:
    VSkinResourceLoader m_resourceLoader;
    VLiteSkin m_liteSkin;
};
