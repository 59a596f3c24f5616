#include "bench/figures.h"

#include <cstdio>
#include <optional>

namespace {

// The first process after a font change draws every name; a later one finds them drawn.
Comparison opening(int size)
{
    return {"first opening, names not kept : QFontComboBox",
            {"menuList", "open", size},
            {"qtComboBox", "qt_open", size}};
}

Comparison laterOpening(int size)
{
    return {"first opening, names kept : QFontComboBox",
            {"menuListLater", "open_later", size},
            {"qtComboBox", "qt_open", size}};
}

Comparison growth(const QString &what, const QString &probe, const QString &sample, int large, int small,
                  Comparison::Kind kind = Comparison::Ratio)
{
    return {QString("%1, %2 : %3").arg(what).arg(large).arg(small),
            {probe, sample, large},
            {probe, sample, small},
            kind};
}

std::optional<double> valueOf(const Comparison &comparison, const Medians &medians)
{
    if (!medians.contains(comparison.measured.key()) || !medians.contains(comparison.reference.key()))
        return std::nullopt;
    const double measured = medians[comparison.measured.key()];
    const double reference = medians[comparison.reference.key()];
    if (comparison.kind == Comparison::Ratio)
        return measured / reference;
    return (measured - reference) / (comparison.measured.size - comparison.reference.size);
}

void printRow(const Figure &figure, const Comparison &comparison, const Medians &medians)
{
    std::printf("%-24s %-46s ", qPrintable(figure.name), qPrintable(comparison.what));
    const std::optional<double> value = valueOf(comparison, medians);
    if (!value) {
        std::puts("could not be measured");
        return;
    }
    const char *unit = comparison.kind == Comparison::Ratio ? "ms" : "kB";
    std::printf("%8.1f %s %8.1f %s %7.2f", medians[comparison.measured.key()], unit,
                medians[comparison.reference.key()], unit, *value);
    if (figure.limit > 0)
        std::printf(" %7.2f  %s", figure.limit, *value <= figure.limit ? "met" : "NOT MET");
    std::puts("");
}

} // namespace

const std::vector<Figure> &allFigures()
{
    static const std::vector<Figure> figures = {
        {"open_vs_qt_500", 0, {opening(500)}},
        {"open_vs_qt_2000", 1, {laterOpening(2000)}},
        {"open_vs_qt_10000", 0.5, {laterOpening(10000)}},
        {"open_after_change_10000", 1.5, {opening(10000)}},
        {"reopen_growth",
         1.5,
         {growth("later opening", "menuList", "reopen", 10000, 500),
          growth("scrolling a page", "menuList", "scroll", 10000, 500)}},
        {"jump_growth", 2, {growth("jumping far", "menuList", "jump", 10000, 500)}},
        {"keystroke_vs_qt",
         1.5,
         {{"a letter : filtered QListView",
           {"search", "keystroke", 10000},
           {"qtFilter", "qt_keystroke", 10000}}}},
        {"classic_growth", 5, {growth("first opening", "classicList", "classic", 8000, 2000)}},
        {"dialog_growth", 5, {growth("first opening", "fontDialog", "dialog", 8000, 2000)}},
        {"missing_growth", 5, {growth("fonts and their pages", "missingFonts", "missing", 200, 50)}},
        {"click_vs_transfer",
         1.2,
         {{"click to redraw : bare GET", {"cloudFont", "click", 2000}, {"cloudFont", "transfer", 2000}}}},
        {"kb_per_family",
         0.2,
         {growth("resident added", "memory", "resident", 10000, 500, Comparison::DifferencePerUnitOfSize),
          growth("heap added", "memory", "heap", 10000, 500, Comparison::DifferencePerUnitOfSize)}},
    };
    return figures;
}

QMap<QString, double> printFigures(const std::vector<Figure> &figures, const Medians &medians)
{
    std::printf("%-24s %-46s %11s %11s %7s %7s\n", "figure", "what", "measured", "reference", "value",
                "at most");
    QMap<QString, double> values;
    for (const Figure &figure : figures) {
        std::optional<double> worst = 0;
        for (const Comparison &comparison : figure.comparisons) {
            printRow(figure, comparison, medians);
            const std::optional<double> value = valueOf(comparison, medians);
            worst = worst && value ? std::max(worst, value) : std::nullopt;
        }
        if (worst)
            values.insert(figure.name, *worst);
    }
    return values;
}
