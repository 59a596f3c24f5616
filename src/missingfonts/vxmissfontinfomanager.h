#pragma once

#include <QMap>
#include <QStringList>
#include <QVariantList>

#include <memory>

class IVDocument;

// Answers what a document's missing fonts are and where they show. A manager has no state; every answer is
// empty for a null document.
class VxMissFontInfoManager
{
public:
    virtual ~VxMissFontInfoManager() = default;

    virtual QStringList missFonts(IVDocument *document) = 0;
    virtual QStringList usingFonts(IVDocument *document) = 0;
    // Page or slide numbers from 1. The writer's come unsorted, one for each run of text.
    virtual QVariantList missFontPageIndexes(IVDocument *document) = 0;
    // Adds each missing font with the font that is drawn in its place, and lists it in `mappedFonts`.
    virtual void missFontMapping(IVDocument *document, QMap<QString, QString> &mapping,
                                 QStringList &mappedFonts) = 0;
};

// Null unless the document is the writer's or a presentation.
std::unique_ptr<VxMissFontInfoManager> createMissFontInfoManager(IVDocument *document);
