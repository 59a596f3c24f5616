#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QList>
#include <QVector>

#include <functional>

// Fonts in an order of their own, for lists of thousands. It keeps a copy of each vector of records that it
// is given, which shares the records with their owner, and holds each font by its address there: a font costs
// it a pointer. An owner that changes its vector later copies its records first, so the sequence stays as it
// was made. Copies of a sequence share all of it.
class FontSequence
{
public:
    using Less = std::function<bool(const PlumeFont &a, const PlumeFont &b)>;

    FontSequence() = default;
    // Copies the records, which suits a short list.
    FontSequence(const QList<PlumeFont> &fonts);

    // The fonts follow those before, in their order.
    void append(const QVector<PlumeFont> &fonts);
    // Fonts that are not less than each other keep their order. A sorted sequence costs one pass.
    void sort(const Less &less);
    // Into a sorted sequence: the fonts take their places in its order, each after those that are not less
    // than it, as sort would put them after append, at the cost of a search each.
    void insertSorted(const QVector<PlumeFont> &fonts, const Less &less);

    int size() const { return m_fonts.size(); }
    bool isEmpty() const { return m_fonts.isEmpty(); }
    const PlumeFont &at(int index) const { return *m_fonts.at(index); }

private:
    QVector<QVector<PlumeFont>> m_sources;
    QVector<const PlumeFont *> m_fonts;
};
