#pragma once

#include "fontservice/message.h"

#include <QVector>

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace fontservice {

// How the answer to one request goes wrong. The default is a healthy answer.
struct Fault
{
    int delayMs = 0;
    int bytesPerSecond = 0;
    int status = 0;
    std::optional<QByteArray> body;
    bool cutShort = false;
    bool wrongDigest = false;
    // Held until the control route lets held answers go, for a test that must act while one is pending.
    bool held = false;
    // How many times held answers had been let go when this one was taken.
    quint64 releasesBefore = 0;
};

// The faults that were ordered through the control route.
class Faults
{
public:
    void add(const QJsonObject &order);
    void clear();
    // The newest fault that matches; it counts as used once.
    Fault take(const Request &request);

private:
    struct Rule
    {
        QString path;
        QString contains;
        // Negative: for ever.
        int timesLeft;
        Fault fault;

        bool matches(const Request &request) const;
    };

    QVector<Rule> m_rules;
};

// The answers that wait for a test to let them go. May be used on any thread.
class HeldAnswers
{
public:
    quint64 releases() const;
    // Resumes at once when held answers were let go since the fault was taken, so that a release that
    // comes while the answer is being made still counts for it.
    void hold(const Fault &fault, std::function<void()> resume);
    void releaseAll();

private:
    mutable std::mutex m_mutex;
    quint64 m_releases = 0;
    std::vector<std::function<void()>> m_waiting;
};

} // namespace fontservice
