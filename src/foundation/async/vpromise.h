#pragma once

#include <QObject>

#include <functional>
#include <vector>

namespace plume::base {

// A chain of asynchronous steps, each run on a later turn of the event loop than the one before.
// It deletes itself at the end of the chain; continuations called after that do nothing.
class VPromise : public QObject
{
public:
    using Continuation = std::function<void()>;
    // Does its work, now or later, and then calls one of the two.
    using Step = std::function<void(Continuation resolve, Continuation reject)>;

    static VPromise *create(Step step);
    // A step that calls the function and resolves.
    static Step makeStep(Continuation function);

    // The handler runs in place of the step when the step before rejected. Without one the chain ends there.
    VPromise *then(Step step, Step failureHandler = {});
    VPromise *start();
    void finish();

private:
    struct Entry
    {
        Step step;
        Step failureHandler;
    };

    VPromise() = default;
    Continuation continuation(size_t index, bool resolved);
    void run(size_t index, bool resolved);

    std::vector<Entry> m_chain;
    bool m_finished = false;
};

} // namespace plume::base
