/*
 * Appends a document's missing fonts to the caller's list, which keeps what it held. A document
 * that is unknown or has no writer adds nothing.
 */
#include "foundation/host/vplumeorbtemplate/ivplumeorbcore.h"
#include "host/documents/document.h"

namespace {

class OrbCore final : public IVPlumeOrbCore
{
public:
    void missFonts(IVDocument *document, QStringList &fonts) override
    {
        if (Document *known = Document::from(document); known && known->writer())
            fonts << known->missingFonts();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT IVPlumeOrbCore *GetIVPlumeOrbCore()
{
    static OrbCore core;
    return &core;
}
