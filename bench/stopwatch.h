#pragma once

#include <QWidget>

#include <functional>
#include <optional>

using WidgetTest = std::function<bool(QWidget *)>;

// The wall-clock milliseconds that the action takes.
double timeOf(const std::function<void()> &action);

// The same, from the start of the action to the end of the turn of the event loop in which a widget that
// passes the test is painted. The action must not run an event loop of its own.
double timeUntilPainted(const std::function<void()> &action, const WidgetTest &isAwaited);
// A widget that is awaited, and one whose paint says that it will not come, such as an error page.
struct Awaited
{
    WidgetTest painted;
    WidgetTest paintedInstead = {};
};

// The end of an opening that goes on after what is awaited has been painted: once every awaited widget has
// been painted and the condition holds, the last paint of a widget that the test counts, when no such paint
// has followed for a while. Given a change test, a paint counts only when the test, asked at the end of its
// turn, finds that it changed what a user sees; the test may grab widgets, whose paints then count for none.
struct LastPaint
{
    WidgetTest counts;
    std::function<bool()> isComplete;
    std::function<bool()> changedWhatIsSeen = {};
};

using Times = QVector<std::optional<double>>;
// Called on a thread of its own when a turn of the event loop has blocked for the patience: the times taken
// so far and, for the widgets still awaited, the milliseconds since the start, a lower bound of their times.
// The process then ends, so that such a step costs a run of the benchmark no more than that.
using CutOffReport = std::function<void(const Times &taken, const Times &atLeast)>;

// The same for several widgets that are awaited at once: a time for each, in their order, or none for one
// whose replacement was painted or that did not come within patience. The times of the last paints follow
// theirs, in their order, taken once every one of them has come; none has a time when one of the awaited
// widgets did not come. Without a cut-off report, a blocked turn is waited out.
Times timesUntilPainted(const std::function<void()> &action, const QVector<Awaited> &awaited,
                        const CutOffReport &cutOff = {}, const QVector<LastPaint> &lastPaints = {});

// Runs the event loop until the process has had next to nothing to do for a while, so that what an earlier
// step left behind is not put down to the next one.
void settle();

double median(QVector<double> values);
double residentKb();
// What has been allocated and not freed.
double heapKb();
