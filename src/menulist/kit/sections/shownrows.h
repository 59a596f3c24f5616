#pragma once

#include <QString>

class VOlfGalleryModel;
class VOlfGalleryModelItem;

// What a usage event says of a section's visible rows. Every opening of the list reports all of them, so they
// are gathered once, and again only when a row has come, gone, been hidden or been given another font. A
// row's properties must therefore be set as it is made.
class ShownRows
{
public:
    // One value of each row, with semicolons between.
    class Column
    {
    public:
        void add(const QString &value, QLatin1String suffix = {});
        const QString &text() const { return m_text; }

    private:
        QString m_text;
        bool m_isEmpty = true;
    };

    void follow(const VOlfGalleryModel &model);

    // Null when no row is visible.
    const VOlfGalleryModelItem *first = nullptr;
    Column rids, ids, names, uuids, recallScores;
    // Of the first row that has one.
    QString scene, documentId, keyword;

private:
    void add(const VOlfGalleryModelItem *row);

    quint64 m_revision = 0;
};
