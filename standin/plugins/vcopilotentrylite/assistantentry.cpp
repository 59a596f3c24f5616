// The entry of the suite's optional AI assistant. Loading the library publishes its object.

#include "foundation/host/nuolite/vpluginmanager.h"
#include "host/vrt/hostconfig.h"

namespace {

class AssistantEntry : public QObject
{
    Q_OBJECT
public:
    AssistantEntry()
    {
        VPluginManager::getInstance()->registerPluginInstanceObject("vcopilotentrylite", this);
    }

    Q_INVOKABLE QString queryUserCertification(QObject *receiver, const QString &slot, bool)
    {
        return answerLater(receiver, slot, "Certified");
    }

    Q_INVOKABLE QString queryIsAcceptedProtocol(const QString &, QObject *receiver, const QString &slot, bool)
    {
        return answerLater(receiver, slot, "ProtocolAccepted");
    }

private:
    // The slot gets the question, whether it could be answered, and the answer.
    static QString answerLater(QObject *receiver, const QString &slot, const QString &question)
    {
        using namespace standin::remoteconfig;
        QMetaObject::invokeMethod(receiver, qPrintable(slot), Qt::QueuedConnection, Q_ARG(QString, question),
                                  Q_ARG(bool, true), Q_ARG(bool, value(kAssistant, question, true).toBool()));
        return question;
    }
} plugin;

} // namespace

#include "assistantentry.moc"
