/*
 * Turns the classification configuration into a list of scene objects. Each scene recognises a
 * document by its own test first and falls back to its keyword rules when that fails.
 */
#include "menulist/data/classify/vplumeclassifyscene.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivwriterdocument.h"

#include <QJsonArray>

namespace {

class VPlumeClassifySceneOfficial : public VPlumeClassifyScene
{
public:
    VPlumeClassifySceneOfficial() : VPlumeClassifyScene(PlumeDocumentClassifyType::Official) {}

protected:
    bool match(IVDocument *document) const override
    {
        // The order matters: the writer is asked for only when the document is a writer document,
        // and any other document leaves it null and does not match.
        const IVWriterDocument *writer = isWriterDocument(document) ? document->writer() : nullptr;
        return writer && (writer->isOfficial() || writer->mode() == IVWriterDocument::OfficialMode);
    }
};

} // namespace

ClassifyScenes readClassifyScenes(const QJsonObject &configuration)
{
    ClassifyScenes scenes;
    const QJsonArray entries = configuration.value("scenes").toArray();
    for (const QJsonValue &entry : entries) {
        if (!entry["enable"].toBool() || entry["type"].toString() != "Official")
            continue;
        scenes.push_back(std::make_unique<VPlumeClassifySceneOfficial>());
        // Without usable custom rules the scene is still added and relies on its own test alone.
        if (const auto rules = parseClassifyCustom(entry["custom"].toObject()))
            scenes.back()->setCustomRules(*rules);
    }
    return scenes;
}
