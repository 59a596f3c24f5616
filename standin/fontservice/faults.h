#pragma once

#include "fontservice/message.h"

#include <QVector>

#include <optional>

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

} // namespace fontservice
