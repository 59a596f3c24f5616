#include "menulist/kit/sections/shownrows.h"

#include "foundation/identifiers.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/sections/rowpool.h"

#include <QVariant>

#include <utility>

void ShownRows::add(const PlumeFont &font)
{
    if (!first)
        first = &font;
    rids.add(font.rid);
    ids.add(font.id);
    names.add(font.name);
    uuids.add(font.id, QLatin1Char('1'));
}

void ShownRows::Column::add(const QString &value, QChar suffix)
{
    if (!std::exchange(m_isEmpty, false))
        m_text += QLatin1Char(';');
    // Most values of a local font are empty, and ten thousand rows make each step count.
    if (!value.isEmpty())
        m_text += value;
    if (!suffix.isNull())
        m_text += suffix;
}

void ShownRows::follow(const VOlfGalleryModel &model)
{
    if (m_revision == model.layoutRevision())
        return;
    *this = {};
    m_revision = model.layoutRevision();
    for (int index = 0, count = model.count(); index < count; ++index) {
        if (const VOlfGalleryModelItem *row = model.itemAt(index); row && row->isVisible())
            add(row);
    }
}

void ShownRows::follow(const RowPool &pool)
{
    if (m_poolRevision == pool.revision())
        return;
    *this = {};
    m_poolRevision = pool.revision();
    const int count = pool.placeCount();
    if (count == 0)
        return;
    first = &pool.fontAt(0);
    const auto ofEach = [&pool](QString PlumeFont::*member) {
        return [&pool, member](int place) -> const QString & { return pool.fontAt(place).*member; };
    };
    rids.addAll(count, ofEach(&PlumeFont::rid));
    ids.addAll(count, ofEach(&PlumeFont::id));
    names.addAll(count, ofEach(&PlumeFont::name));
    uuids.addAll(count, ofEach(&PlumeFont::id), QLatin1Char('1'));
    // Pooled rows are local fonts, which have no score.
    const QString none;
    recallScores.addAll(count, [&none](int) -> const QString & { return none; });
    // The first row may not be made, and then its events will have an id of their own.
    if (const VOlfGalleryModelItem *row = pool.madeRow(0))
        recommendId = row->resourceUuid();
    else
        recommendId = generateUniqueId();
}

void ShownRows::add(const VOlfGalleryModelItem *row)
{
    if (!first)
        recommendId = row->resourceUuid();
    add(*row->fontData());

    // Asking for a property by name is slow, and the thousands of local rows have none.
    if (row->dynamicPropertyNames().isEmpty())
        return recallScores.add({});
    recallScores.add(row->property("recall_score").toString());
    for (const auto &[text, name] : {std::pair(&scene, "scene"), std::pair(&documentId, "document_id"),
                                     std::pair(&keyword, "keyword")}) {
        if (text->isEmpty())
            *text = row->property(name).toString();
    }
}
