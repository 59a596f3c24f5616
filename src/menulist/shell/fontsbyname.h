#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QList>
#include <QVector>

// Fonts by name, one record a name, in the order of their names as strings. The records lie side by side in
// one implicitly shared vector, so that a copy of the list, or of its records, costs nothing until one side
// changes.
class FontsByName
{
public:
    FontsByName() = default;
    // Of two fonts with one name the later stays.
    explicit FontsByName(QList<PlumeFont> fonts);

    bool isEmpty() const { return m_fonts.isEmpty(); }
    int size() const { return m_fonts.size(); }
    // Null when no font has the name. Valid until the list changes.
    const PlumeFont *find(const QString &name) const;
    bool contains(const QString &name) const { return find(name); }
    // An empty record when no font has the name.
    PlumeFont value(const QString &name) const;
    // Takes the place of the font of the same name, if there is one.
    void insert(const PlumeFont &font);
    // False when no font had the name.
    bool remove(const QString &name);
    // How many names begin with a code unit from first to last, both included: a search, as the names are
    // in order.
    int countBeginningWithin(QChar first, QChar last) const;
    const QVector<PlumeFont> &records() const { return m_fonts; }

private:
    int placeOf(const QString &name) const;

    QVector<PlumeFont> m_fonts;
};
