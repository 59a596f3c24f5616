#pragma once

#include "foundation/host/vshell/vcorenotify.h"
#include "foundation/platform/oletypes.h"
#include "menulist/data/classify/plumedocumentclassifytype.h"

#include <QObject>

#include <atomic>

inline constexpr IID IID_IVPlumeDocumentClassify = {
    0x6d1c52a4, 0x83f0, 0x4b7e, {0x9a, 0x35, 0x1e, 0xc8, 0x70, 0x4d, 0xb2, 0x69}};

// Tells which scene a document belongs to.
class IVPlumeDocumentClassify : public IUnknown
{
public:
    virtual PlumeDocumentClassifyType classify() = 0;
};

// Tells a document's scene from the remote rules, and remembers it until the document is closed. The first
// reference belongs to that watch and is given up with the document, so a caller takes one of its own:
//
//     const ComPtr<IVPlumeDocumentClassify> classifier(new VPlumeDocumentClassify(document));
class VPlumeDocumentClassify : public QObject, public IVPlumeDocumentClassify, public VCoreNotifyBase
{
    Q_OBJECT
public:
    explicit VPlumeDocumentClassify(IVDocument *document);

    HRESULT QueryInterface(const IID &iid, void **object) override;
    ULONG AddRef() override;
    ULONG Release() override;

    PlumeDocumentClassifyType classify() override;
    void OnCoreNotify(const nuoNotify &notice) override;

private:
    std::atomic<ULONG> m_references{1};
    IVDocument *m_document;
};
