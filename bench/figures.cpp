/*
 * Holds the table of what the benchmark compares, and turns the medians of a run into printed rows
 * and values. The helpers at the top build comparisons out of measures, each of which names a
 * probe, a sample and a size; allFigures() gathers them under names and limits. The caller works
 * out from the probes and sizes which processes to run, and hands the medians back under
 * Measure::key(). printFigures() then looks both sides of a comparison up by that key, so a
 * sample's name here must be the one that the probe prints.
 */
#include "bench/figures.h"

#include "support/journey/ui.h"

#include <cstdio>
#include <optional>

namespace {

// The state in which a process opens its first font box, and the probe that times it.
struct Opening
{
    QString probe;
    // Ends the sample's name. Measure::key() leaves the probe out, so without it a first and a
    // later opening at one size would fall into one median.
    QString suffix;
};

// A new user's very first process: nothing drawn before.
const Opening kFirstEver{"menuList", ""};
// Every later process finds the names that the one before it drew. Its profile is new, so the guide bubble
// has yet to show.
const Opening kLater{"menuListLater", "_later"};
// The same for a user who has seen the bubble.
const Opening kLaterBubbleSpent{"menuListLaterBubbleSpent", "_later_spent"};
// The first process after a font was installed: its name was never drawn.
const Opening kAfterChange{"menuListAfterChange", "_after_change"};

// The one reference of all openings: figures of the same size share its median, and its process is
// run once a round for them together.
Measure qtOpening(int size)
{
    return {"qtComboBox", "qt_open", size};
}

// With kLater, "online" and 2000, the median online_later_2000 is divided by qt_open_2000. The
// rows for Online Fonts and the complete box are thus also held against the Qt box's first paint.
Comparison againstQt(const QString &what, const Opening &opening, const QString &sample, int size,
                     bool limited = true)
{
    return {what + " : QFontComboBox",
            {opening.probe, sample + opening.suffix, size},
            qtOpening(size),
            Comparison::Ratio,
            limited};
}

// The limit is on the first paint; the online rows wait for the font service, and they and the complete box
// are printed beside it.
std::vector<Comparison> opening(const Opening &opening, int size)
{
    return {againstQt("first paint", opening, "open", size),
            againstQt("Online Fonts has rows", opening, "online", size, false),
            againstQt("complete", opening, "complete", size, false)};
}

// The limit is on the box complete, when nothing in it is still to come; the first paint is beside it.
std::vector<Comparison> completeOpening(const Opening &opening, int size)
{
    return {againstQt("complete", opening, "complete", size),
            againstQt("first paint", opening, "open", size, false)};
}

std::vector<Comparison> openingAfterChange(int size)
{
    std::vector<Comparison> comparisons = opening(kAfterChange, size);
    // These two rows come from the process without kept names, and show beside the limited row
    // what the kept names save.
    comparisons.push_back(againstQt("first paint, no names kept", kFirstEver, "open", size, false));
    comparisons.push_back(againstQt("complete, no names kept", kFirstEver, "complete", size, false));
    return comparisons;
}

// The large size is the measured side and the small one the reference. As a ratio, 1 means that
// the time does not grow with the number of families. For a difference the two sizes must not be
// equal, as valueOf() divides by the distance between them.
Comparison growth(const QString &what, const QString &probe, const QString &sample, int large, int small,
                  Comparison::Kind kind = Comparison::Ratio)
{
    return {QString("%1, %2 : %3").arg(what).arg(large).arg(small),
            {probe, sample, large},
            {probe, sample, small},
            kind};
}

Comparison beside(Comparison comparison)
{
    comparison.limited = false;
    return comparison;
}

Comparison ownTime(const QString &what, const Measure &measured)
{
    // The reference stays empty: jobsOf() starts no process for it, and valueOf() returns before
    // it looks for its key.
    return {what, measured, {}, Comparison::TimeOfItsOwn};
}

// Gives nothing when a median that the kind needs is missing. The check comes before each look-up,
// because the map would give 0 for a key that it lacks, and a missing time would pass as a very
// good one.
std::optional<double> valueOf(const Comparison &comparison, const Medians &medians)
{
    if (!medians.contains(comparison.measured.key()))
        return std::nullopt;
    const double measured = medians[comparison.measured.key()];
    if (comparison.kind == Comparison::TimeOfItsOwn)
        return measured;
    if (!medians.contains(comparison.reference.key()))
        return std::nullopt;
    const double reference = medians[comparison.reference.key()];
    if (comparison.kind == Comparison::Ratio)
        return measured / reference;
    // With 2900 kB at 10000 families and 1000 kB at 500, this is 1900 / 9500 = 0.2 kB for each
    // family.
    return (measured - reference) / (comparison.measured.size - comparison.reference.size);
}

void printRow(const Figure &figure, const Comparison &comparison, const Measured &measured)
{
    const Medians &medians = measured.medians;
    // The widths here and below are those of the heading in printFigures(): a number of 8, a space
    // and a unit of 2 fill a column of 11.
    std::printf("%-32s %-44s ", qPrintable(figure.name), qPrintable(comparison.what));
    const std::optional<double> value = valueOf(comparison, medians);
    if (!value) {
        std::puts("could not be measured");
        return;
    }
    const char *unit = comparison.kind == Comparison::DifferencePerUnitOfSize ? "kB" : "ms";
    std::printf("%8.1f %s ", medians[comparison.measured.key()], unit);
    if (comparison.kind == Comparison::TimeOfItsOwn)
        std::printf("%11s %7.0f", "", *value);
    else
        std::printf("%8.1f %s %7.2f", medians[comparison.reference.key()], unit, *value);
    // The verdict is on the value before it is rounded for print, so 1.504 against a limit of 1.5
    // shows as 1.50 and is not met. Without a limit the row ends after its value.
    if (figure.limit > 0 && comparison.limited)
        std::printf(" %7.2f  %s", figure.limit, *value <= figure.limit ? "met" : "NOT MET");
    else if (figure.limit > 0)
        std::printf(" %7s  %s", "", "(beside)");
    if (measured.lowerBounds.contains(comparison.measured.key()))
        std::printf("  at least: a process was stopped");
    std::puts("");
}

} // namespace

const std::vector<Figure> &allFigures()
{
    // Names must differ from one another: they choose figures on the command line, and they are
    // the keys of the values, whose number main() compares with the number of figures chosen.
    static const std::vector<Figure> figures = {
        {"open_vs_qt_500", 0, opening(kFirstEver, 500)},
        {"open_vs_qt_2000", 1, opening(kLater, 2000)},
        {"open_vs_qt_10000", 0.5, opening(kLater, 10000)},
        {"open_vs_qt_40000", 0.5, opening(kLater, 40000)},
        {"open_vs_qt_2000_bubble_spent", 0, opening(kLaterBubbleSpent, 2000)},
        {"open_vs_qt_10000_bubble_spent", 0, opening(kLaterBubbleSpent, 10000)},
        {"open_vs_qt_40000_bubble_spent", 0, opening(kLaterBubbleSpent, 40000)},
        {"open_after_change_10000", 1.5, openingAfterChange(10000)},
        {"complete_vs_qt_2000", 1.5, completeOpening(kLater, 2000)},
        {"complete_vs_qt_10000", 0.6, completeOpening(kLater, 10000)},
        {"complete_vs_qt_40000", 0.3, completeOpening(kLater, 40000)},
        {"reopen_growth",
         1.5,
         {growth("later opening", "menuList", "reopen", 10000, 500),
          growth("scrolling a page", "menuList", "scroll", 10000, 500)}},
        {"jump_growth",
         2,
         {growth("jumping far, names drawn before", "menuListLaterJump", "jump_later", 10000, 500)}},
        {"jump_never_drawn_growth",
         0,
         {growth("jumping far, names never drawn", "menuList", "jump", 10000, 500)}},
        {"never_drawn_jump_vs_qt_10000",
         1,
         {{"jumping far, names never drawn : QFontComboBox",
           {"menuList", "jump", 10000},
           {"qtComboBox", "qt_jump", 10000}}}},
        {"first_process_vs_qt_10000", 1, completeOpening(kFirstEver, 10000)},
        {"keystroke_vs_qt",
         1,
         {{"a letter : filtered QListView",
           {"search", "keystroke", 10000},
           {"qtFilter", "qt_keystroke", 10000}}}},
        {"first_letter_vs_qt",
         1,
         {{"the first letter : filtered QListView",
           {"search", "first_letter", 10000},
           {"qtFilter", "qt_first_letter", 10000}}}},
        {"first_letter_cloud_ms",
         0,
         {ownTime("the first letter's cloud matches", {"search", "first_letter_cloud", 10000})}},
        {"classic_growth", 5, {growth("first opening", "classicList", "classic", 8000, 2000)}},
        {"dialog_growth", 5, {growth("first opening", "fontDialog", "dialog", 8000, 2000)}},
        {"missing_growth", 5, {growth("fonts and their pages", "missingFonts", "missing", 200, 50)}},
        {"click_vs_transfer",
         1.2,
         {{"click to redraw : bare GET", {"cloudFont", "click", 2000}, {"cloudFont", "transfer", 2000}}}},
        {"kb_per_family",
         0.2,
         {growth("heap added", "memory", "heap", 10000, 500, Comparison::DifferencePerUnitOfSize),
          beside(growth("resident added", "memory", "resident", 10000, 500,
                        Comparison::DifferencePerUnitOfSize))}},
    };
    return figures;
}

Values printFigures(const std::vector<Figure> &figures, const Measured &measured)
{
    std::printf("%-32s %-44s %11s %11s %7s %7s\n", "figure", "what", "measured", "reference", "value",
                "at most");
    Values values;
    for (const Figure &figure : figures) {
        // Starting from 0 also means that a negative value, such as heap that shrank, counts as 0.
        std::optional<double> worst = 0;
        bool anyCut = false;
        for (const Comparison &comparison : figure.comparisons) {
            printRow(figure, comparison, measured);
            const std::optional<double> value = valueOf(comparison, measured.medians);
            const bool cut = measured.lowerBounds.contains(comparison.measured.key());
            // The size is not in the key, so a figure's rows beside it need samples of different
            // names. The suffix sees to that in openingAfterChange(), where
            // "complete_after_change" stands next to "complete".
            const QString besideKey = figure.name + '.' + comparison.measured.sample;
            if (comparison.limited) {
                // One limited row without a value empties the figure for good, whatever the rows
                // after it give: the worst of 0.9 and an unknown is unknown. Such a figure is left
                // out of the values.
                worst = worst && value ? std::max(worst, value) : std::nullopt;
                anyCut = anyCut || cut;
            } else if (value) {
                values.beside.insert(besideKey, *value);
                if (cut)
                    values.lowerBounds << besideKey;
            }
        }
        if (worst)
            values.figures.insert(figure.name, *worst);
        // One row that is a lower bound makes the figure one, even if another row is the worst:
        // from 0.4 and at least 0.3, the figure is at least 0.4.
        if (worst && anyCut)
            values.lowerBounds << figure.name;
    }
    std::puts(
        "A figure is the worst of its rows that have a limit; the rows marked (beside) are shown with it.");
    std::printf("A process is stopped when a step blocks for %d s; its time is then that of the stop.\n",
                ui::kPatienceMs / 1000);
    return values;
}
