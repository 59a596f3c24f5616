#pragma once

#include <QMap>
#include <QSet>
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

// A measure beside its reference. One that is not limited is printed beside the figure, and is no part of it.
// A time of its own has no reference, and is the measure's milliseconds.
struct Comparison
{
    enum Kind { Ratio, DifferencePerUnitOfSize, TimeOfItsOwn };

    QString what;
    Measure measured;
    Measure reference;
    Kind kind = Ratio;
    bool limited = true;
};

// A figure is the worst of its limited comparisons. A limit of 0 is none.
struct Figure
{
    QString name;
    double limit;
    std::vector<Comparison> comparisons;
};

const std::vector<Figure> &allFigures();

// By the keys of the measures.
using Medians = QMap<QString, double>;

struct Measured
{
    Medians medians;
    // The keys of the medians among whose processes one was stopped: the median is then a lower bound.
    QSet<QString> lowerBounds;
};

struct Values
{
    // By the figures' names.
    QMap<QString, double> figures;
    // The comparisons printed beside them, by their figure's name and the sample, such as
    // "open_vs_qt_2000.online_later".
    QMap<QString, double> beside;
    // The keys of both that are lower bounds.
    QStringList lowerBounds;
};

// Prints the table, and gives the value of every figure whose limited measures are all there.
Values printFigures(const std::vector<Figure> &figures, const Measured &measured);
