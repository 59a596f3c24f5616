#pragma once

#include <QObject>

// The host knows the add-on's objects only by the names of their methods.
namespace addon {

// The object that the add-on has registered with the plug-in manager; null without the add-on.
QObject *bridge();

// Finds a method by its name and number of arguments; -1 also for a null object.
int methodIndex(const QObject *object, const char *name, int argumentCount);

// Each argument must have exactly the type of the method's parameter; one that the method takes by reference
// is written to. False, and harmless, when the object or the method is missing.
template <typename Result, typename... Arguments>
bool callFor(Result *result, QObject *object, const char *name, Arguments &&...arguments)
{
    const int index = methodIndex(object, name, sizeof...(arguments));
    if (index < 0)
        return false;
    void *values[] = {result, const_cast<void *>(static_cast<const void *>(&arguments))...};
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, index, values);
    return true;
}

template <typename... Arguments>
bool call(QObject *object, const char *name, Arguments &&...arguments)
{
    return callFor<void>(nullptr, object, name, arguments...);
}

} // namespace addon
