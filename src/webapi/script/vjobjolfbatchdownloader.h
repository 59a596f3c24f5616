#pragma once

#include "controller/download/volfbatchdownloader.h"
#include "webapi/script/vjcextendjsobj.h"

class ScriptAnswer;

// The script object through which a page runs one batch of font downloads at a time. It owns the batch's
// queue, which is also its native object.
class VJObjOlFBatchDownloader : public VJCExtendJsObj<VJObjOlFBatchDownloader>
{
public:
    ~VJObjOlFBatchDownloader() override;

    static void registerMembers(IVJSRegistry &registry, VJSMemberTable &table);

private:
    using Function = std::remove_pointer_t<VJSNativeFunction>;
    static Function start;
    static Function pause;
    static Function cancel;
    static HRESULT steer(IJSExtentionObject *self, const ScriptAnswer &answer,
                         void (VOlfBatchDownloader::*operation)());

    // A paused batch counts as running.
    bool isRunning() const;
    void replaceQueue(VOlfBatchDownloader *queue);

    QPointer<VOlfBatchDownloader> m_queue;
};
