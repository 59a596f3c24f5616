#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

// A callback that runs only while its context object lives. It converts to any std::function without a result
// whose arguments the callable takes:
//
//     service->request(url, VContextBinder(this, [this](const QByteArray &reply) { parse(reply); }));
//
// The call is made on the caller's thread, which must be the context's.
template <typename Callable>
class VContextBinder
{
public:
    VContextBinder(const QObject *context, Callable callable)
        : m_context(context)
        , m_callable(std::move(callable))
    {}

    template <typename... Args, typename = std::enable_if_t<std::is_invocable_v<Callable &, Args...>>>
    void operator()(Args &&...args) const
    {
        if (m_context)
            std::invoke(m_callable, std::forward<Args>(args)...);
    }

private:
    QPointer<const QObject> m_context;
    mutable Callable m_callable;
};
