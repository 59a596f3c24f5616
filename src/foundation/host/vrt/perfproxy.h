#pragma once

#include <QElapsedTimer>
#include <QString>

// Times the scope that it lives in, while the host's trace tool is on.
class PerfProxy
{
public:
    explicit PerfProxy(const QString &name);
    ~PerfProxy();

private:
    Q_DISABLE_COPY(PerfProxy)

    QString m_name;
    QElapsedTimer m_timer;
};
