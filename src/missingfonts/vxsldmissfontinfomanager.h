#pragma once

#include "missingfonts/vxmissfontinfomanager.h"

// The manager for presentations: a font is missing when it is used and its entry is marked as substituted.
class VxSldMissFontInfoManager : public VxMissFontInfoManager
{
public:
    QStringList missFonts(IVDocument *document) override;
    QStringList usingFonts(IVDocument *document) override;
    QVariantList missFontPageIndexes(IVDocument *document) override;
    void missFontMapping(IVDocument *document, QMap<QString, QString> &mapping,
                         QStringList &mappedFonts) override;
};
