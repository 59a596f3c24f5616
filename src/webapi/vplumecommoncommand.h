#pragma once

#include "foundation/host/vshell/vcommand.h"

#include <QPointer>

#include <memory>

class VPlumeCommonIndependWidget;

// Something that can give up what it keeps only for reuse.
class IReduceMemoryImpl
{
public:
    virtual void reduceMemory() = 0;

protected:
    ~IReduceMemoryImpl() = default;
};

// Hands the application's request to reduce memory to a receiver that cannot have slots.
class CBridgeReduceMemory : public QObject
{
    Q_OBJECT
public:
    explicit CBridgeReduceMemory(IReduceMemoryImpl *receiver);

public slots:
    void doCommonReduceMemory();

private:
    IReduceMemoryImpl *const m_receiver;
};

// A command whose drop-down content outlives the popup, so that the next popup finds its page loaded.
template <typename Base>
class VPlumeCommonCommand : public Base, public IReduceMemoryImpl
{
public:
    enum class Purpose { DropDown = 2 };

    VPlumeCommonCommand(QObject *host, QObject *parent);
    ~VPlumeCommonCommand() override;

    // Null unless the parent lies in a host popup.
    QWidget *createExtendedWidget(QWidget *parent) override;
    void reduceMemory() override;

protected:
    // May return null.
    virtual QWidget *createContentWidget(QWidget *parent, Purpose purpose);

private:
    VPlumeCommonIndependWidget *independentWidgetFor(QWidget *parent);

    QList<QPointer<VPlumeCommonIndependWidget>> m_widgets;
    std::unique_ptr<CBridgeReduceMemory> m_memoryBridge;
};

extern template class VPlumeCommonCommand<VTriggerCommand>;
