#pragma once

class IVDocument;

// A notice from the document model. Notices come on the GUI thread.
struct nuoNotify
{
    enum Kind {
        // The last notice about a document, for the sinks that watch it.
        DocumentDestroyed = 6,
        DocumentClosing = 16,
        DocumentActivated = 21,
        // The active document came back to the front, or its tab now stands for another file.
        TabChanged = 551,
    };

    int kind = 0;
    IVDocument *document = nullptr;
};

// Receives the notices about one document, from construction until the document or the sink is destroyed.
class VCoreNotifyBase
{
public:
    enum Flag { WatchChanges = 1, WatchLifetime = 2 };

    VCoreNotifyBase(IVDocument *document, int flags);
    virtual ~VCoreNotifyBase();
    VCoreNotifyBase(const VCoreNotifyBase &) = delete;
    VCoreNotifyBase &operator=(const VCoreNotifyBase &) = delete;

    // Overrides hand the notice on to this one, which stops watching a destroyed document.
    virtual void OnCoreNotify(const nuoNotify &notice);
};

// Receives the notices about all documents once it is registered, and unregisters when it is destroyed.
class VCoreNotifyFilterBase
{
public:
    VCoreNotifyFilterBase() = default;
    virtual ~VCoreNotifyFilterBase();
    VCoreNotifyFilterBase(const VCoreNotifyFilterBase &) = delete;
    VCoreNotifyFilterBase &operator=(const VCoreNotifyFilterBase &) = delete;

    // The source is the core application or an object that it hands out; null is ignored. A filter that is
    // registered with several sources still gets each notice once.
    void registerFilter(const void *source);

    // Answers 1 to let the notice travel on to other filters.
    virtual int OnCoreNotifyFilter(const nuoNotify &notice) = 0;
};
