/*
 * Files objects under an application name and a kind, and destroys them when the application is
 * about to quit. instance finds or creates an object, existing only finds one, and saveAtQuit
 * queues a callback. At quit the saves run first, while objects can still be found; then lookups
 * are closed and the objects destroyed. One mutex guards the shared registry and is released while
 * callbacks, constructors and destructors run.
 */
#include "foundation/perapplication.h"

#include "foundation/host/vrt/vrt.h"

#include <QCoreApplication>
#include <QMutex>
#include <QPointer>

#include <utility>
#include <vector>

namespace {

struct Entry
{
    QString application;
    // Only the pointer is kept, so the text must live as long as the entry, as a string literal
    // does. findEntry compares the text, not the pointer.
    const char *kind;
    void *object;
    perapplication::Delete destroy;
};

struct Save
{
    // Becomes null when the context object is destroyed, and quit then skips the save, which might
    // use that object.
    QPointer<const QObject> context;
    std::function<void()> save;
};

struct Registry
{
    QMutex mutex;
    std::vector<Entry> entries;
    std::vector<Save> saves;
    // Never reset: once it is set, existing and instance return null.
    bool quitting = false;
    bool watchingQuit = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

void quit()
{
    Registry &all = registry();
    std::vector<Save> saves;
    {
        const QMutexLocker locker(&all.mutex);
        // Moved out so that the saves run without the lock. A save may call instance or existing,
        // which lock the same non-recursive mutex.
        saves = std::exchange(all.saves, {});
    }
    for (const Save &save : saves) {
        if (save.context)
            save.save();
    }
    std::vector<Entry> entries;
    {
        const QMutexLocker locker(&all.mutex);
        // Set in the same locked step that takes the entries, so no later lookup can return an
        // object that is being destroyed.
        all.quitting = true;
        entries = std::exchange(all.entries, {});
    }
    // Objects are registered after their constructors return. If A's constructor asks for B, B is
    // entered first, and the reverse order destroys A while B still exists.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        entry->destroy(entry->object);
}

// Connected before the first object exists, so that it runs before the objects' own handlers.
void watchQuit(Registry &all)
{
    if (std::exchange(all.watchingQuit, true))
        return;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, quit);
}

// Under the registry's lock.
void *findEntry(const Registry &all, const QString &application, const char *kind)
{
    if (all.quitting)
        return nullptr;
    for (const Entry &entry : all.entries) {
        if (entry.application == application && qstrcmp(entry.kind, kind) == 0)
            return entry.object;
    }
    return nullptr;
}

} // namespace

namespace perapplication {

void *existing(const char *kind)
{
    Registry &all = registry();
    const QString application = vrt::appName();
    const QMutexLocker locker(&all.mutex);
    return findEntry(all, application, kind);
}

void *instance(const char *kind, const Create &create, const Delete &destroy)
{
    Registry &all = registry();
    const QString application = vrt::appName();
    {
        const QMutexLocker locker(&all.mutex);
        // Without an application object there is no signal to connect quit to, and nothing would
        // destroy the new object.
        if (all.quitting || !QCoreApplication::instance())
            return nullptr;
        if (void *known = findEntry(all, application, kind))
            return known;
        watchQuit(all);
    }
    // Made outside the lock: a constructor may ask for another object of the registry.
    void *object = create();
    const QMutexLocker locker(&all.mutex);
    all.entries.push_back({application, kind, object, destroy});
    return object;
}

void saveAtQuit(const QObject *context, std::function<void()> save)
{
    Registry &all = registry();
    const QMutexLocker locker(&all.mutex);
    watchQuit(all);
    all.saves.push_back({context, std::move(save)});
}

bool isQuitting()
{
    const QMutexLocker locker(&registry().mutex);
    return registry().quitting;
}

} // namespace perapplication
