#include "menulist/kit/sections/shownrows.h"

#include "foundation/identifiers.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/sections/rowpool.h"

#include <QVariant>

#include <utility>

namespace {

constexpr int kReservedNameLength = 16;

} // namespace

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
    // A separator for each row, and for local fonts little else; names are a few times longer.
    for (Column *column : {&rids, &ids, &recallScores})
        column->reserve(count);
    uuids.reserve(2 * count);
    names.reserve(kReservedNameLength * count);
    for (int place = 0; place < count; ++place) {
        add(pool.fontAt(place));
        recallScores.add({});
    }
    for (Column *column : {&rids, &ids, &names, &uuids, &recallScores})
        column->squeeze();
    // The first row may not be made, and then its events will have an id of their own.
    if (const VOlfGalleryModelItem *row = pool.madeRow(0))
        recommendId = row->resourceUuid();
    else if (first)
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
