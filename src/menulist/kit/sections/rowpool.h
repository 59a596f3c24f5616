#pragma once

#include "foundation/fonts/fontsequence.h"
#include "menulist/kit/rows/volfgallerymodel.h"

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class RowSpacer;
class VOlfGalleryModelItem;
class VOlfGalleryView;

// The rows of a list of thousands of fonts. Only the rows in sight and a screen above and below it exist; two
// blank spacers keep the room of all others, and rows are made and dropped as the list scrolls or is walked
// by the keyboard. The owner gives the fonts in their order and makes each row. Owned by the model.
//
// A row that is downloading is kept while it is out of the list, and comes back when its font is reached
// again, until its installer ends or is destroyed. The current row is known by its font, and is current again
// when made anew.
class RowPool : public QObject, public RowWindow
{
public:
    // A row of the model, not yet inserted.
    using MakeRow = std::function<VOlfGalleryModelItem *(const PlumeFont &font)>;
    using KeepRow = std::function<bool(const VOlfGalleryModelItem *row)>;
    using FontTest = std::function<bool(const PlumeFont &font)>;

    RowPool(VOlfGalleryModel *model, VOlfGalleryView *view, MakeRow makeRow);

    // All the fonts, in order. A row that is made already stays where `keep` accepts it and its font is still
    // near the same place; the others are made anew.
    void setFonts(const FontSequence &fonts, const KeepRow &keep);
    const FontSequence &fonts() const { return m_fonts; }
    // Lists only the fonts that pass, or all without a test; false when none does.
    bool filter(const FontTest &passes);

    // Places count the listed fonts.
    const PlumeFont &fontAt(int place) const { return m_fonts.at(m_listed.at(place)); }
    // Null when its row is not made.
    const VOlfGalleryModelItem *madeRow(int place) const;
    // -1 when the font is not listed.
    int placeOfName(const QString &name) const;
    // Grows whenever the listed fonts change.
    quint64 revision() const { return m_revision; }
    // The current row is no longer brought back.
    void forgetCurrent() { m_currentName.clear(); }

    int placeCount() const override { return m_listed.size(); }
    int placeOf(int modelIndex) const override;
    int bind(int place) override;
    void followSight() override;

private:
    int boundCount() const;
    int rowPitch() const;
    void bindRange(int first, int last);
    void relist();
    void rebind(const KeepRow &keep);
    void unbind(int modelIndex);
    void insertRow(int modelIndex, const PlumeFont &font);
    VOlfGalleryModelItem *takeParked(const QString &name);
    void ensureSpacers();
    void updateSpacers();

    VOlfGalleryModel *const m_model;
    const QPointer<VOlfGalleryView> m_view;
    const MakeRow m_makeRow;
    FontSequence m_fonts;
    // Indexes into m_fonts of the fonts that the filter lets through.
    QVector<int> m_listed;
    FontTest m_filter;
    RowSpacer *m_above = nullptr;
    RowSpacer *m_below = nullptr;
    // The place of the first row that is made.
    int m_first = 0;
    mutable int m_pitch = 0;
    quint64 m_revision = 1;
    QString m_currentName;
    // Downloading rows out of the list, each with the object that ends its stay.
    struct Parked
    {
        QPointer<VOlfGalleryModelItem> row;
        QPointer<QObject> ticket;
    };
    QVector<Parked> m_parked;
};
