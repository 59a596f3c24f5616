#pragma once

#include <QMap>
#include <QString>

#include <vector>

// One kind of number from one kind of process: a sample that a slot of Probes prints at a size.
struct Measure
{
    QString probe;
    QString sample;
    int size = 0;

    // Such as "open_2000".
    QString key() const { return sample + '_' + QString::number(size); }
};

// A measure beside its reference.
struct Comparison
{
    enum Kind { Ratio, DifferencePerUnitOfSize };

    QString what;
    Measure measured;
    Measure reference;
    Kind kind = Ratio;
};

// A figure is the worst of its comparisons. A limit of 0 is none.
struct Figure
{
    QString name;
    double limit;
    std::vector<Comparison> comparisons;
};

const std::vector<Figure> &allFigures();

// By the keys of the measures.
using Medians = QMap<QString, double>;

// Prints the table, and gives the value of every figure whose measures are all there.
QMap<QString, double> printFigures(const std::vector<Figure> &figures, const Medians &medians);
