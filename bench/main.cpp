/*
 * Runs the benchmark, and is also the program that it starts for each measurement. Called with
 * --probe, a slot and a size, it runs that one probe and ends. Otherwise it chooses figures,
 * reduces them to the set of processes that they need, and runs each of these once a round,
 * reading the samples from its output. The medians go to printFigures(), and the values that come
 * back are written as JSON and decide the exit status.
 */
#include "bench/figures.h"
#include "bench/probes.h"
#include "bench/stopwatch.h"
#include "support/journey/desktop.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

constexpr char kProbeOption[] = "--probe";
constexpr char kDefaultRuns[] = "15";

// A slot of Probes and its size.
using Job = std::pair<QString, int>;
struct Samples
{
    // By Measure::key(), with one number from each process that printed the sample.
    QMap<QString, QVector<double>> values;
    // The measures of which a process was stopped, by their keys.
    QSet<QString> cutOff;
};

// glyphora-bench --probe SLOT SIZE
int runProbe(char **argv)
{
    // Without a session bus Qt forks to start one, and every page of the heap then faults when it is next
    // written.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    Probes probes(std::atoi(argv[3]));
    // An array of its own, since the arguments must be writable and a string literal is not.
    char here[] = "--here";
    char *arguments[] = {argv[0], here, argv[2]};
    return Journey::run(probes, std::size(arguments), arguments);
}

// Keeps the order of allFigures(), and takes a figure named twice once. Each figure found removes
// its name, so a name left at the end is unknown; the result is then empty, and main() shows the
// help.
std::vector<Figure> chooseFigures(QStringList names)
{
    std::vector<Figure> chosen;
    const bool all = names.isEmpty();
    for (const Figure &figure : allFigures()) {
        if (names.removeAll(figure.name) || all)
            chosen.push_back(figure);
    }
    return names.isEmpty() ? chosen : std::vector<Figure>();
}

// The set merges what figures share. The three openings of open_vs_qt_2000 have six measures, but
// need two processes: menuListLater and qtComboBox, both at 2000.
std::set<Job> jobsOf(const std::vector<Figure> &figures)
{
    std::set<Job> jobs;
    for (const Figure &figure : figures) {
        for (const Comparison &comparison : figure.comparisons) {
            for (const Measure &measure : {comparison.measured, comparison.reference}) {
                if (!measure.probe.isEmpty())
                    jobs.insert({measure.probe, measure.size});
            }
        }
    }
    return jobs;
}

// False when the process failed, which it has said.
bool runJob(const Job &job, Samples &samples)
{
    const auto &[probe, size] = job;
    ChildProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {kProbeOption, probe, QString::number(size)});
    // No time limit: the default of 30 seconds is less than the names alone may take to be drawn
    // ahead.
    process.waitForFinished(-1);
    const QString output = process.readAll();
    // The samples of a failed process are dropped, those printed before the failure as well.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s %d failed:\n%s", qPrintable(probe), size, qPrintable(output));
        return false;
    }
    for (const QString &line : output.split('\n')) {
        // The second field of a line is the sample's name, and the rest is its value. From
        // menuListLater at 2000, open_later with 812.5 adds 812.5 to open_later_2000.
        const QString key = Measure{probe, line.section(' ', 1, 1), size}.key();
        if (line.startsWith(Probes::kSamplePrefix))
            samples.values[key] << line.section(' ', 2).toDouble();
        else if (line.startsWith(Probes::kCutOffPrefix))
            samples.cutOff.insert(key);
    }
    return true;
}

double loadAverage()
{
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

// A probe that reads what an earlier process left first gets a process that leaves it, afresh for each run.
void prepareKeptNames(const std::set<Job> &jobs)
{
    // Must name every probe that restores the kept folders, or it would find those of an earlier
    // benchmark, or none.
    static const QStringList readers = {"menuListLater", "menuListLaterBubbleSpent", "menuListAfterChange",
                                        "menuListLaterJump"};
    std::set<int> sizes;
    for (const Job &job : jobs) {
        if (readers.contains(job.first))
            sizes.insert(job.second);
    }
    // Once for each size and before the first round, so all rounds read the same names.
    for (const int size : sizes) {
        // The same paths as Probes::keptFolder() gives, where the new process puts its copies.
        for (const char *kept : {"names", "subsets"})
            QDir(QString("%1/bench-%2-%3").arg(TestProfile::buildFolder(), kept).arg(size))
                .removeRecursively();
        // Kept apart, so that the samples of this process do not enter the medians.
        Samples spent;
        // The probes that read the names would measure something else without them.
        if (!runJob({"keepNames", size}, spent)) {
            std::fprintf(stderr, "No names could be kept for the probes with %d families\n", size);
            std::exit(EXIT_FAILURE);
        }
        const double rest = spent.values.value(Measure{"keepNames", "drawn_ahead", size}.key()).value(0);
        std::fprintf(stderr, "Names kept with %d families, drawn ahead past the far jump in %.0f ms\n", size,
                     rest);
    }
}

// The jobs take turns, so that a change in the machine's load falls on a measure and its reference alike.
Measured measure(const std::set<Job> &jobs, int runs)
{
    prepareKeptNames(jobs);
    Samples samples;
    for (int run = 1; run <= runs; ++run) {
        std::fprintf(stderr, "Round %d of %d, load %.1f\n", run, runs, loadAverage());
        for (const Job &job : jobs)
            runJob(job, samples);
    }
    Measured measured;
    for (auto values = samples.values.cbegin(); values != samples.values.cend(); ++values) {
        // A process that failed, or did not print the sample, leaves its measure short: with 15
        // runs, 14 values give no median, and the row says that it could not be measured. A sample
        // printed twice by one process would be left out too.
        if (values->size() == runs)
            measured.medians.insert(values.key(), median(*values));
    }
    measured.lowerBounds = samples.cutOff;
    return measured;
}

void writeJson(const QString &path, const Values &values)
{
    QJsonObject object;
    // Both maps go into one object. The keys of the second have a dot after the figure's name,
    // which keeps them apart from the first.
    for (const QMap<QString, double> &part : {values.figures, values.beside}) {
        // Three decimals are kept: 1.23456 becomes 1235 / 1000.0 = 1.235.
        for (auto value = part.cbegin(); value != part.cend(); ++value)
            object[value.key()] = qRound(*value * 1000) / 1000.0;
    }
    object["lower_bounds"] = QJsonArray::fromStringList(values.lowerBounds);
    writeFile(path, QJsonDocument(object).toJson());
}

void printConditions(int runs, qint64 seconds)
{
    std::printf("Medians of %d processes; load %.1f on %d cores; measured in %lld min %lld s.\n", runs,
                loadAverage(), QThread::idealThreadCount(), seconds / 60, seconds % 60);
#ifndef __OPTIMIZE__
    std::puts("This build is not optimised; ./check --bench makes one that is.");
#endif
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before the parser, which does not know this option and would end the process
    // with an error.
    if (argc == 4 && qstrcmp(argv[1], kProbeOption) == 0)
        return runProbe(argv);

    QCoreApplication application(argc, argv);
    QStringList names;
    for (const Figure &figure : allFigures())
        names << figure.name;
    const QCommandLineOption runsOption("runs", "Processes for each median.", "N", kDefaultRuns);
    const QCommandLineOption jsonOption("json", "Where the figures are written.", "FILE",
                                        TestProfile::buildFolder() + "/bench.json");
    QCommandLineParser parser;
    parser.setApplicationDescription("Measures the add-on in the workbench.");
    parser.addHelpOption();
    parser.addOptions({runsOption, jsonOption});
    parser.addPositionalArgument("figures", "By default all: " + names.join(", "), "[figure...]");
    parser.process(application);

    const std::vector<Figure> figures = chooseFigures(parser.positionalArguments());
    // Text that is not a number gives 0, and so leads to the help as well.
    const int runs = parser.value(runsOption).toInt();
    if (figures.empty() || runs < 1)
        parser.showHelp(EXIT_FAILURE);

    QElapsedTimer runTime;
    runTime.start();
    // The table is printed when all rounds are done; until then the progress goes to stderr, which
    // leaves stdout to the results.
    const Values values = printFigures(figures, measure(jobsOf(figures), runs));
    printConditions(runs, runTime.elapsed() / 1000);
    writeJson(parser.value(jsonOption), values);
    // A figure beyond its limit is news, not a failure; one that could not be measured is.
    return values.figures.size() == int(figures.size()) ? EXIT_SUCCESS : EXIT_FAILURE;
}
