#include "controller/documentfontstates.h"

#include "foundation/fonts/fontname.h"

#include <QJsonArray>

#include <algorithm>

namespace {

void removeRecords(RecommendFontList &records, const QString &name)
{
    const auto hasName = [&name](const VOlFontRecommendFont *font) { return font->m_fontName == name; };
    records.erase(std::remove_if(records.begin(), records.end(), hasName), records.end());
}

// A document may spell the family otherwise than the catalogue whose font was installed.
int removeFamily(QStringList &names, const QString &name)
{
    const auto kept = std::remove_if(names.begin(), names.end(),
                                     [&name](const QString &missing) { return isSameFamily(missing, name); });
    const int removed = int(std::distance(kept, names.end()));
    names.erase(kept, names.end());
    return removed;
}

void removeReplyItems(QJsonObject &reply, const QString &name)
{
    QJsonObject data = reply.value("data").toObject();
    const QJsonArray items = data.value("items").toArray();
    if (items.isEmpty())
        return;
    QJsonArray kept;
    for (const QJsonValue &item : items) {
        if (item["fontname"].toString() != name)
            kept.append(item);
    }
    data.insert("items", kept);
    reply.insert("data", data);
}

} // namespace

void DocumentFontStates::removeFont(IVDocument *document, const QString &name)
{
    const auto state = m_states.find(document);
    if (state == m_states.end())
        return;
    removeRecords(state->missingRecords, name);
    if (state->missingNames)
        removeFamily(*state->missingNames, name);
}

QList<IVDocument *> DocumentFontStates::removeFontEverywhere(const QString &name)
{
    QList<IVDocument *> completed;
    for (auto state = m_states.begin(); state != m_states.end(); ++state) {
        removeRecords(state->missingRecords, name);
        removeReplyItems(state->reply, name);
        if (state->missingNames && removeFamily(*state->missingNames, name) > 0
            && state->missingNames->isEmpty())
            completed.append(state.key());
    }
    return completed;
}
