#pragma once

#include "controller/catalogue/volfontrecommendfont.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>

#include <optional>

class IVDocument;

// What is known of the fonts that one document lacks.
struct DocumentFontState
{
    // Found by scanning the document; unset until somebody has told.
    std::optional<QStringList> missingNames;
    // The catalogue's records of those names, and the reply they came in.
    RecommendFontList missingRecords;
    QJsonObject reply;
    bool checked = false;
    bool reminderClosed = false;
};

// Those states, by document. A document is only a key here and is never called.
class DocumentFontStates
{
public:
    DocumentFontState value(IVDocument *document) const { return m_states.value(document); }
    DocumentFontState &edit(IVDocument *document) { return m_states[document]; }
    void forget(IVDocument *document) { m_states.remove(document); }
    void clear() { m_states.clear(); }

    void removeFont(IVDocument *document, const QString &name);
    // Also takes the font out of the stored replies. Returns the documents that lacked only this font.
    QList<IVDocument *> removeFontEverywhere(const QString &name);

private:
    QHash<IVDocument *, DocumentFontState> m_states;
};
