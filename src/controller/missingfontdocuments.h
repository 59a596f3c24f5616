#pragma once

#include "controller/documentfontstates.h"

class IVDocument;

// What the controller knows of the fonts that each document lacks. Of the documents themselves it only takes
// the missing-font marking off one whose last missing font was installed. It emits nothing; the controller
// tells the rest of the add-on. GUI thread only.
class MissingFontDocuments
{
public:
    // The states by document, which the catalogue fills with its replies.
    DocumentFontStates &states() { return m_states; }

    QStringList missingNames(IVDocument *document) const;
    // Writer and presentation documents are judged by their names, the others by the catalogue's records.
    bool lacksNothing(IVDocument *document) const;
    // The font service's reply about the document, as JSON text.
    QByteArray classifyResult(IVDocument *document) const;

    // Also forgets the document's classification.
    void forget(IVDocument *document);
    void clear() { m_states.clear(); }
    // In every document; those that lacked only this font, and are still open, lose their marking.
    void removeFontEverywhere(const QString &name);

    // The host's switch that opens the missing fonts' page by itself.
    static bool isAutoGotoMissFont();
    static void setAutoGotoMissFont(bool on);

private:
    DocumentFontStates m_states;
};
