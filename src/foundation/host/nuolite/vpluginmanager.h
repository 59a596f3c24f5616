#pragma once

#include <QString>

#include <memory>

class QObject;

// A plug-in that is installed in the host. The plug-in manager owns the object.
class VPlugin
{
public:
    enum State { NotLoaded = 0, Failed = 2, Loaded = 3 };

    virtual ~VPlugin() = default;

    virtual bool load(int synchronous, int silent) = 0;
    virtual State state() const = 0;
    virtual QString localPath() const = 0; // Its folder.
};

// Knows the installed plug-ins and the objects that they publish by name. It outlives the application
// object. Callable from any thread.
class VPluginManager
{
public:
    static VPluginManager *getInstance();

    // Whether the list of plug-ins has been read.
    bool loaded() const;

    // Null for a plug-in that is not installed.
    VPlugin *getPlugin(const QString &name);
    QString getPluginPath(const QString &name) const;
    QString getPluginResourcePath(const QString &name) const;

    // The objects are not owned; one that dies is forgotten.
    void registerPluginInstanceObject(const QString &name, QObject *object);
    void unRegisterPluginInstanceObject(const QString &name);
    QObject *getPluginInstanceObject(const QString &name) const;

private:
    VPluginManager();
    ~VPluginManager();

    struct Private;
    std::unique_ptr<Private> d;
};
