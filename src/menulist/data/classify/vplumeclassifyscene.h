#pragma once

#include "menulist/data/classify/plumedocumentclassifytype.h"
#include "menulist/data/classify/vplumeclassifycustommatcher.h"

#include <memory>
#include <vector>

// A kind of document, recognised by a test of its own or by keyword rules from the server.
class VPlumeClassifyScene
{
public:
    explicit VPlumeClassifyScene(PlumeDocumentClassifyType type) : m_type(type) {}
    virtual ~VPlumeClassifyScene() = default;

    PlumeDocumentClassifyType type() const { return m_type; }
    void setCustomRules(const VPlumeClassifyCustomRules &rules) { m_customMatcher.setRules(rules); }
    bool contains(IVDocument *document) const { return match(document) || m_customMatcher.match(document); }

protected:
    // The scene's own test.
    virtual bool match(IVDocument *) const { return false; }

private:
    PlumeDocumentClassifyType m_type;
    VPlumeClassifyCustomMatcher m_customMatcher;
};

using ClassifyScenes = std::vector<std::unique_ptr<VPlumeClassifyScene>>;

// The enabled scenes of a classification configuration, in the order in which they are tried.
ClassifyScenes readClassifyScenes(const QJsonObject &configuration);
