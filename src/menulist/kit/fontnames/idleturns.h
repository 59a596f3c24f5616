#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// Runs work in short turns of the event loop while a widget is shown and its window has had neither input
// nor, before the first turn, a paint for a moment; any input to the window stops the turns until it is
// quiet again. Each turn calls the step until the turn has lasted kTurnMs, so input waits for one step at
// most. A step may have nothing to do until an answer comes: the turns then rest until resume(), unless
// input has come in between, after which they wait for quiet again. GUI thread only.
class IdleTurns : public QObject
{
    Q_OBJECT
public:
    enum class Step {
        // Call again.
        More,
        // Nothing to do until resume().
        Later,
        // Nothing is left until start().
        Done,
    };
    using StepFunction = std::function<Step()>;

    // Each turn ends once it has run for this long.
    static constexpr int kTurnMs = 4;
    // The quiet after input, or after the widget shows, before the turns go on.
    static constexpr int kIdleMs = 150;

    IdleTurns(QWidget *watched, StepFunction step, QObject *parent);

    // There is work: the turns begin once the window is quiet.
    void start();
    // What a step waited for has come.
    void resume();
    // No turn until start().
    void stop();

    bool isDone() const { return m_done; }
    // A turn is due as soon as the event loop is free.
    bool isTurning() const { return m_timer.isActive() && m_timer.interval() == 0; }

signals:
    // After the turn whose step was the last; a slot may start() again.
    void sigDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isActivity(const QEvent *event) const;
    bool isInWatchedWindow(const QObject *object) const;
    void waitForIdle();
    void pause();
    void turn();

    QPointer<QWidget> m_watched;
    StepFunction m_step;
    QTimer m_timer;
    bool m_done = true;
    bool m_waitsForAnswer = false;
    bool m_seesInput = false;
    bool m_hasTurned = false;
};
