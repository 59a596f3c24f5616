/*
 * Finds a document's scene by trying the configured scenes in order, the first match winning, and
 * stores the result in a cache that all classifiers share. The classifier watches the document
 * through core notices; when the document is destroyed, it drops the cache entry and its own first
 * reference.
 */
#include "menulist/data/classify/vplumedocumentclassify.h"

#include "foundation/remoteswitches.h"
#include "menulist/data/classify/vplumeclassifyscene.h"

#include <QHash>

namespace {

QJsonObject configuration()
{
    return remoteSwitch(RemoteSwitch::DocumentClassifyRules).toJsonObject();
}

QHash<IVDocument *, PlumeDocumentClassifyType> &classifySceneCache()
{
    static QHash<IVDocument *, PlumeDocumentClassifyType> cache;
    return cache;
}

PlumeDocumentClassifyType sceneOf(IVDocument *document)
{
    // Built once, at the first document to be classified, so later changes of the rules have no
    // effect in the running process. The "enable" switch, in contrast, is read again at each
    // classify call.
    static const ClassifyScenes scenes = readClassifyScenes(configuration());
    for (const auto &scene : scenes) {
        if (scene->contains(document))
            return scene->type();
    }
    return PlumeDocumentClassifyType::None;
}

} // namespace

VPlumeDocumentClassify::VPlumeDocumentClassify(IVDocument *document)
    : VCoreNotifyBase(document, WatchChanges | WatchLifetime)
    , m_document(document)
{}

HRESULT VPlumeDocumentClassify::QueryInterface(const IID &iid, void **object)
{
    return answerQuery(this, iid, {IID_IVPlumeDocumentClassify}, object);
}

ULONG VPlumeDocumentClassify::AddRef()
{
    return ++m_references;
}

ULONG VPlumeDocumentClassify::Release()
{
    const ULONG left = --m_references;
    // The last reference may go while the host is still handing out a notice.
    if (left == 0)
        deleteLater();
    return left;
}

PlumeDocumentClassifyType VPlumeDocumentClassify::classify()
{
    if (!m_document || !configuration().value("enable").toBool())
        return PlumeDocumentClassifyType::None;
    auto &cache = classifySceneCache();
    // None is stored like any other result, so a document that fits no scene is not examined
    // again.
    if (!cache.contains(m_document))
        cache.insert(m_document, sceneOf(m_document));
    return cache.value(m_document);
}

void VPlumeDocumentClassify::OnCoreNotify(const nuoNotify &notice)
{
    if (m_document && notice.kind == nuoNotify::DocumentDestroyed && notice.document == m_document) {
        // The entry must go because a new document may get the same address and would inherit the
        // old scene. Clearing the pointer makes later classify calls give None and keeps a
        // repeated notice from releasing twice.
        classifySceneCache().remove(std::exchange(m_document, nullptr));
        // Even if this was the last reference, deleteLater keeps the object alive for the base
        // call below.
        Release();
    }
    VCoreNotifyBase::OnCoreNotify(notice);
}
