#pragma once

#include <QString>

#include <functional>
#include <typeinfo>

class QObject;

// The objects that exist once for each host application, made by their getters on first use. When the
// application is about to quit, in this order: every store saves while all objects still live; from then on
// every getter answers null; then the objects are deleted, the newest first. Made and deleted on the GUI
// thread; a lookup may come from any thread.
namespace perapplication {

using Create = std::function<void *()>;
using Delete = std::function<void(void *)>;

// The object of that kind for the current application, made by `create` when there is none yet; null once
// the application has begun to quit.
void *instance(const char *kind, const Create &create, const Delete &destroy);

// The object of that kind for the current application, if one has been made; null once quitting has begun.
void *existing(const char *kind);

// Runs `save` at quit, before any object is deleted, unless the context has gone by then.
void saveAtQuit(const QObject *context, std::function<void()> save);

// Whether the application has begun to quit.
bool isQuitting();

} // namespace perapplication

// The one T of the current host application.
template <typename T>
T *perApplicationInstance(T *(*create)())
{
    return static_cast<T *>(perapplication::instance(
        typeid(T).name(), [create]() -> void * { return create(); },
        [](void *object) { delete static_cast<T *>(object); }));
}

template <typename T>
T *existingPerApplicationInstance()
{
    return static_cast<T *>(perapplication::existing(typeid(T).name()));
}
