#pragma once

#include <functional>
#include <utility>
#include <vector>

// The callers that share one request. Its outcome answers them all, the earliest first; whoever is added from
// inside an answer waits for the next outcome.
template <typename... Result>
class WaitingCallers
{
public:
    using Success = std::function<void(const Result &...)>;
    using Failure = std::function<void()>;

    // Either may be empty.
    void add(Success onSuccess, Failure onFailure)
    {
        m_callers.push_back({std::move(onSuccess), std::move(onFailure)});
    }

    void succeed(const Result &...result)
    {
        for (const Caller &caller : std::exchange(m_callers, {})) {
            if (caller.onSuccess)
                caller.onSuccess(result...);
        }
    }

    void fail()
    {
        for (const Caller &caller : std::exchange(m_callers, {})) {
            if (caller.onFailure)
                caller.onFailure();
        }
    }

private:
    struct Caller
    {
        Success onSuccess;
        Failure onFailure;
    };

    std::vector<Caller> m_callers;
};
