#pragma once

#include <QObject>

#include <functional>

namespace plume::base {

// Lets a function be connected by slot name. Nobody owns it: it deletes itself once triggered.
class VFunctionSingleSlot : public QObject
{
    Q_OBJECT
public:
    static VFunctionSingleSlot *create(std::function<void()> function);

public slots:
    void onTrigger();

private:
    explicit VFunctionSingleSlot(std::function<void()> function);

    std::function<void()> m_function;
};

} // namespace plume::base
