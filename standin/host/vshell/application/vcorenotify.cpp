#include "foundation/host/vshell/vcorenotify.h"

#include "host/vshell/application/shell.h"

#include <QHash>

namespace {

struct Listeners
{
    QHash<VCoreNotifyBase *, IVDocument *> sinks;
    QList<VCoreNotifyFilterBase *> filters;
};

// Never destroyed, because listeners may be statics that outlive it.
Listeners &listeners()
{
    static auto *const instance = new Listeners;
    return *instance;
}

} // namespace

VCoreNotifyBase::VCoreNotifyBase(IVDocument *document, int)
{
    if (document)
        listeners().sinks.insert(this, document);
}

VCoreNotifyBase::~VCoreNotifyBase()
{
    listeners().sinks.remove(this);
}

void VCoreNotifyBase::OnCoreNotify(const nuoNotify &notice)
{
    if (notice.kind == nuoNotify::DocumentDestroyed && listeners().sinks.value(this) == notice.document)
        listeners().sinks.remove(this);
}

VCoreNotifyFilterBase::~VCoreNotifyFilterBase()
{
    listeners().filters.removeOne(this);
}

void VCoreNotifyFilterBase::registerFilter(const void *source)
{
    if (source && !listeners().filters.contains(this))
        listeners().filters.append(this);
}

void shell::sendCoreNotify(int kind, IVDocument *document)
{
    const nuoNotify notice{kind, document};

    // A listener may destroy others, so each is looked up again before it is called.
    const QList<VCoreNotifyBase *> sinks = listeners().sinks.keys(document);
    for (VCoreNotifyBase *sink : sinks) {
        if (listeners().sinks.contains(sink))
            sink->OnCoreNotify(notice);
    }
    const QList<VCoreNotifyFilterBase *> filters = listeners().filters;
    for (VCoreNotifyFilterBase *filter : filters) {
        if (listeners().filters.contains(filter) && filter->OnCoreNotifyFilter(notice) == 0)
            return;
    }
}
