/*
 * Rules pick the fault for a request, and answers with a held fault are parked as callbacks until
 * a release. Faults takes no lock, while HeldAnswers guards its count and list with a mutex. A
 * fault's releasesBefore has to come from releases() before hold() compares it.
 */
#include "fontservice/faults.h"

namespace fontservice {

bool Faults::Rule::matches(const Request &request) const
{
    if (timesLeft == 0 || !request.path.startsWith(path))
        return false;
    return contains.isEmpty() || request.body.contains(contains.toUtf8())
           || !QStringList(request.query.values()).filter(contains).isEmpty();
}

void Faults::add(const QJsonObject &order)
{
    Fault fault;
    fault.delayMs = order["delayMs"].toInt();
    fault.bytesPerSecond = order["bytesPerSecond"].toInt();
    fault.status = order["status"].toInt();
    if (order.contains("body"))
        fault.body = order["body"].toString().toUtf8();
    if (order.contains("base64Body"))
        fault.body = QByteArray::fromBase64(order["base64Body"].toString().toLatin1());
    fault.cutShort = order["cutShort"].toBool();
    fault.wrongDigest = order["wrongDigest"].toBool();
    fault.held = order["held"].toBool();
    // Prepending lets a newer order win over an older one that matches the same request.
    m_rules.prepend(
        {order["path"].toString(), order["contains"].toString(), order["times"].toInt(-1), fault});
}

void Faults::clear()
{
    m_rules.clear();
}

Fault Faults::take(const Request &request)
{
    for (Rule &rule : m_rules) {
        if (!rule.matches(request))
            continue;
        // At 0 the rule stays in the list but matches nothing more; a negative count is left
        // alone.
        if (rule.timesLeft > 0)
            --rule.timesLeft;
        return rule.fault;
    }
    return {};
}

quint64 HeldAnswers::releases() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_releases;
}

void HeldAnswers::hold(const Fault &fault, std::function<void()> resume)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // With releasesBefore 2 and a count of 3, a release has come in between, so the callback
        // runs now.
        if (m_releases == fault.releasesBefore) {
            m_waiting.push_back(std::move(resume));
            return;
        }
    }
    resume();
}

void HeldAnswers::releaseAll()
{
    std::vector<std::function<void()>> waiting;
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_releases;
        waiting.swap(m_waiting);
    }
    // The callbacks run outside the lock, so one may call hold() or releases() without deadlock.
    for (const std::function<void()> &resume : waiting)
        resume();
}

} // namespace fontservice
