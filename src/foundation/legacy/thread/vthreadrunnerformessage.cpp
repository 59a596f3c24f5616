#include "foundation/legacy/thread/vthreadrunnerformessage.h"

#include "foundation/addoninfo.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/vrt/vdirs.h"
#include "foundation/legacy/thread/vthreadrunnerregistry.h"
#include "foundation/platform/messageendpoint.h"
#include "foundation/platform/modulepath.h"

namespace plume::base {

namespace {

constexpr int kPeerTimeoutMs = 5000;

QString className(const QString &moduleName)
{
    return QStringLiteral("DCDF7F48-842B-461A-8728-48A398E28834_%1").arg(moduleName);
}

QString windowName(const QString &moduleName)
{
    return QStringLiteral("ThreadRunnerWindow_%1").arg(moduleName);
}

// Messages are about shared settings, so they go only to the processes that have the same data folder.
QString channelOf(const QString &moduleName)
{
    return QStringList{className(moduleName), windowName(moduleName), vrt::dirs::officeData()}.join('\n');
}

} // namespace

VThreadRunnerForMessage::VThreadRunnerForMessage()
    : VThreadRunner(Message)
    , m_moduleName(vrt::dirs::getModuleName(addonAddress()).toLower())
{}

VThreadRunnerForMessage::~VThreadRunnerForMessage()
{
    m_worker.stop([this] { m_endpoint.reset(); });
}

bool VThreadRunnerForMessage::init()
{
    postTask([this](const volatile bool &) { createMessageWindow(); }, TASK_LOCATION);
    return true;
}

VThreadTaskHandle VThreadRunnerForMessage::postTask(VThreadTask task, const VThreadTaskLocation &location)
{
    return m_worker.postTask(std::move(task), location);
}

VThreadTaskHandle VThreadRunnerForMessage::postDelayTask(VThreadTask task, int delayMs,
                                                         const VThreadTaskLocation &location)
{
    return m_worker.postDelayTask(std::move(task), delayMs, location);
}

VThreadTaskHandle VThreadRunnerForMessage::postBroadcast(const QString &moduleName, int type,
                                                         const QByteArray &payload)
{
    const auto task = [this, moduleName, type, payload](const volatile bool &cancelled) {
        if (!cancelled)
            broadcastCopyData(moduleName, type, payload);
    };
    return postTask(task, TASK_LOCATION);
}

void VThreadRunnerForMessage::createMessageWindow()
{
    m_endpoint = std::make_unique<platform::MessageEndpoint>(kPeerTimeoutMs);
    const auto receive = [this](quint32 type, const QByteArray &payload) {
        handleWindowMessage(type, payload);
    };
    const bool listening = m_endpoint->listen(channelOf(m_moduleName), receive);
    const int error = platform::lastError();

    const auto log = [this](const QStringList &words) {
        VxLoggerLite::writeInfo(m_moduleName, words.join(' '));
    };
    log({"VThreadRunnerForMessage::createMessageWindow ", "hwnd:", QString::number(m_endpoint->handle()),
         "classname", className(m_moduleName), "windowName", windowName(m_moduleName)});
    if (!listening)
        log({"VThreadRunnerForMessage::createMessageWindow error", QString::number(error)});
}

void VThreadRunnerForMessage::handleWindowMessage(quint32 type, const QByteArray &payload)
{
    const QVariantMap message = {
        {"type", qint64(type)},
        {"content", QString::fromUtf8(payload.constData(), payload.size())},
    };
    notifyReceivers({{"runner", name()}, {"message", message}});
}

void VThreadRunnerForMessage::broadcastCopyData(const QString &moduleName, int type,
                                                const QByteArray &payload)
{
    m_endpoint->broadcast(channelOf(moduleName), quint32(type), payload);
}

VThreadTaskHandle VTaskSchduler::sendMessage(const QString &moduleName, int type, const QByteArray &payload)
{
    const auto runner = std::static_pointer_cast<VThreadRunnerForMessage>(
        VThreadRunnerRegistry::instance().runner(VThreadRunner::typeName(VThreadRunner::Message)));
    return runner ? runner->postBroadcast(moduleName, type, payload) : nullptr;
}

} // namespace plume::base
