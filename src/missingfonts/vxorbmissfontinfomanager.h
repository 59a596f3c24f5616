#pragma once

#include "missingfonts/vxmissfontinfomanager.h"

// The writer's manager. Only missFonts() needs the host library vplumeorbtemplate.
class VxOrbMissFontInfoManager : public VxMissFontInfoManager
{
public:
    QStringList missFonts(IVDocument *document) override;
    QStringList usingFonts(IVDocument *document) override;
    QVariantList missFontPageIndexes(IVDocument *document) override;
    void missFontMapping(IVDocument *document, QMap<QString, QString> &mapping,
                         QStringList &mappedFonts) override;
};
