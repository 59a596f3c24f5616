#include "foundation/async/vpromise.h"

#include <QPointer>
#include <QTimer>

namespace plume::base {

VPromise *VPromise::create(Step step)
{
    return (new VPromise)->then(std::move(step));
}

VPromise::Step VPromise::makeStep(Continuation function)
{
    return [function = std::move(function)](const Continuation &resolve, const Continuation &) {
        function();
        resolve();
    };
}

VPromise *VPromise::then(Step step, Step failureHandler)
{
    m_chain.push_back({std::move(step), std::move(failureHandler)});
    return this;
}

VPromise *VPromise::start()
{
    continuation(0, true)();
    return this;
}

void VPromise::finish()
{
    m_finished = true;
    deleteLater();
}

VPromise::Continuation VPromise::continuation(size_t index, bool resolved)
{
    return [self = QPointer<VPromise>(this), index, resolved] {
        QTimer::singleShot(0, [self, index, resolved] {
            if (self)
                self->run(index, resolved);
        });
    };
}

void VPromise::run(size_t index, bool resolved)
{
    if (m_finished)
        return;
    Step step;
    if (index < m_chain.size())
        step = resolved ? m_chain[index].step : m_chain[index].failureHandler;
    if (step)
        step(continuation(index + 1, true), continuation(index + 1, false));
    else
        finish();
}

} // namespace plume::base
