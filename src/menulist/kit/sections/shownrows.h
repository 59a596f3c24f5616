#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QString>

#include <algorithm>
#include <utility>

class RowPool;
class VOlfGalleryModel;
class VOlfGalleryModelItem;

// What a usage event says of a section's visible rows. Every opening of the list reports all of them, so they
// are gathered once, and again only when a row has come, gone, been hidden or been given another font. A
// row's properties must therefore be set as it is made. A pooled list reports all its listed fonts, made or
// not.
class ShownRows
{
public:
    // One value of each row, with semicolons between.
    class Column
    {
    public:
        void add(const QString &value, QChar suffix = {});
        // As add() for value(0) to value(count - 1), for ten thousand rows: the text is measured first and
        // written in one piece, and kept without room to grow.
        template <typename Value>
        void addAll(int count, const Value &value, QChar suffix = {});
        const QString &text() const { return m_text; }

    private:
        QString m_text;
        bool m_isEmpty = true;
    };

    void follow(const VOlfGalleryModel &model);
    void follow(const RowPool &pool);

    // Null when no row is visible. Valid until the rows change.
    const PlumeFont *first = nullptr;
    // Of the first row.
    QString recommendId;
    Column rids, ids, names, uuids, recallScores;
    // Of the first row that has one.
    QString scene, documentId, keyword;

private:
    void add(const VOlfGalleryModelItem *row);
    void add(const PlumeFont &font);

    quint64 m_revision = 0;
    quint64 m_poolRevision = 0;
};

template <typename Value>
void ShownRows::Column::addAll(int count, const Value &value, QChar suffix)
{
    if (count <= 0)
        return;
    const bool withSuffix = !suffix.isNull();
    int length = m_text.size() + count - (m_isEmpty ? 1 : 0);
    for (int index = 0; index < count; ++index)
        length += value(index).size() + withSuffix;
    QString text(length, Qt::Uninitialized);
    QChar *out = std::copy(m_text.cbegin(), m_text.cend(), text.data());
    for (int index = 0; index < count; ++index) {
        if (!std::exchange(m_isEmpty, false))
            *out++ = QLatin1Char(';');
        const QString &part = value(index);
        out = std::copy(part.cbegin(), part.cend(), out);
        if (withSuffix)
            *out++ = suffix;
    }
    m_text = std::move(text);
}
