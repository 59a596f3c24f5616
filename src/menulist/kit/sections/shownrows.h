#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QString>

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
        void reserve(int length) { m_text.reserve(length); }
        // Once all rows are added: the text of ten thousand rows is kept without room to grow.
        void squeeze() { m_text.squeeze(); }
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
