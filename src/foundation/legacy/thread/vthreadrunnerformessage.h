#pragma once

#include "foundation/legacy/thread/vthreadrunner.h"
#include "foundation/legacy/thread/workerthread.h"

#include <memory>

namespace platform {
class MessageEndpoint;
}

namespace plume::base {

// The runner whose worker thread talks to the add-on's other copies in the user's running applications.
// Receivers get {"runner": "message", "message": {"type": number, "content": text}} for every message.
class VThreadRunnerForMessage : public VThreadRunner
{
public:
    VThreadRunnerForMessage();
    ~VThreadRunnerForMessage() override;

    bool init() override;
    VThreadTaskHandle postTask(VThreadTask task, const VThreadTaskLocation &location) override;
    VThreadTaskHandle postDelayTask(VThreadTask task, int delayMs,
                                    const VThreadTaskLocation &location) override;

    // Queues the sending of a message behind the runner's other tasks.
    VThreadTaskHandle postBroadcast(const QString &moduleName, int type, const QByteArray &payload);

private:
    void createMessageWindow();
    void handleWindowMessage(quint32 type, const QByteArray &payload);
    void broadcastCopyData(const QString &moduleName, int type, const QByteArray &payload);

    const QString m_moduleName;
    std::unique_ptr<platform::MessageEndpoint> m_endpoint; // the worker thread's alone
    WorkerThread m_worker;
};

// The sending end of the messages between the suite's processes.
class VTaskSchduler
{
public:
    // Sends UTF-8 text to the message runner of that module in every process, this one included.
    // Returns before anything is sent; nobody learns whether it arrived.
    static VThreadTaskHandle sendMessage(const QString &moduleName, int type, const QByteArray &payload);
};

} // namespace plume::base
