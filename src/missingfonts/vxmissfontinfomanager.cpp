/*
 * Picks the manager by document kind, asking for a presentation first and then for the writer, and
 * gives the caller sole ownership of it.
 */
#include "missingfonts/vxmissfontinfomanager.h"

#include "foundation/appkind.h"
#include "missingfonts/vxorbmissfontinfomanager.h"
#include "missingfonts/vxsldmissfontinfomanager.h"

std::unique_ptr<VxMissFontInfoManager> createMissFontInfoManager(IVDocument *document)
{
    if (isPresentationDocument(document))
        return std::make_unique<VxSldMissFontInfoManager>();
    if (isWriterDocument(document))
        return std::make_unique<VxOrbMissFontInfoManager>();
    return nullptr;
}
