#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// Where a piece of asynchronous work runs.
class vs_apartment
{
public:
    static vs_apartment default_mta(); // Any worker of the host's pool.
    static vs_apartment ui_sta();      // The GUI thread.

    // Never runs the task inside the call. Callable from any thread.
    void post(std::function<void()> task) const;

private:
    explicit vs_apartment(bool gui);

    bool m_gui;
};

template <typename T>
class vs_promise;

// A value that arrives later. Copies share the value; any thread may use them.
template <typename T>
class vs_future
{
public:
    // Runs the continuation in the apartment once the value is there.
    void then(vs_apartment apartment, std::function<void(const T &)> continuation) const
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->waiting.push_back([apartment, continuation = std::move(continuation)](const T &value) {
            apartment.post([continuation, value] { continuation(value); });
        });
        m_state->deliver();
    }

private:
    friend class vs_promise<T>;

    struct State
    {
        void deliver()
        {
            if (!value)
                return;
            for (const auto &post : std::exchange(waiting, {}))
                post(*value);
        }

        std::mutex mutex;
        std::optional<T> value;
        std::vector<std::function<void(const T &)>> waiting;
    };

    std::shared_ptr<State> m_state = std::make_shared<State>();
};

// The producing end of a future. The first value counts.
template <typename T>
class vs_promise
{
public:
    vs_future<T> future() const { return m_future; }

    void resolve(T value) const
    {
        auto &state = *m_future.m_state;
        const std::lock_guard lock(state.mutex);
        if (!state.value)
            state.value = std::move(value);
        state.deliver();
    }

private:
    vs_future<T> m_future;
};

template <typename T>
vs_future<T> vs_make_ready_future(T value)
{
    const vs_promise<T> promise;
    promise.resolve(std::move(value));
    return promise.future();
}

// The future of what the task returns.
template <typename Task>
auto vs_async(vs_apartment apartment, Task task)
{
    const vs_promise<decltype(task())> promise;
    apartment.post([promise, task] { promise.resolve(task()); });
    return promise.future();
}

// The future of both values.
template <typename A, typename B>
vs_future<std::pair<A, B>> vs_when_all(const vs_future<A> &first, const vs_future<B> &second)
{
    const vs_promise<std::pair<A, B>> promise;
    first.then(vs_apartment::ui_sta(), [promise, second](const A &a) {
        second.then(vs_apartment::ui_sta(), [promise, a](const B &b) { promise.resolve({a, b}); });
    });
    return promise.future();
}
