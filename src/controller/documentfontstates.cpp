#include "controller/documentfontstates.h"

#include <QJsonArray>

#include <algorithm>

namespace {

void removeRecords(RecommendFontList &records, const QString &name)
{
    const auto hasName = [&name](const VOlFontRecommendFont *font) { return font->m_fontName == name; };
    records.erase(std::remove_if(records.begin(), records.end(), hasName), records.end());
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
        state->missingNames->removeAll(name);
}

QList<IVDocument *> DocumentFontStates::removeFontEverywhere(const QString &name)
{
    QList<IVDocument *> completed;
    for (auto state = m_states.begin(); state != m_states.end(); ++state) {
        removeRecords(state->missingRecords, name);
        removeReplyItems(state->reply, name);
        if (state->missingNames && state->missingNames->removeAll(name) > 0 && state->missingNames->isEmpty())
            completed.append(state.key());
    }
    return completed;
}
