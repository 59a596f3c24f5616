#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "host/session/httpcall.h"
#include "host/session/session.h"
#include "host/vrt/hostconfig.h"
#include "plugins/vplumecorelite/opbtnconfig.h"

#include <QJsonArray>
#include <QMessageBox>
#include <QPushButton>

using standin::HttpCall;
using standin::Session;
namespace config = standin::remoteconfig;

namespace {

QWidget *dialogParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    const VxApplication *application = VxApplication::instance();
    return application ? application->currentMainWindow() : nullptr;
}

class Account final : public IVPlumeAccount
{
public:
    void login(const QVariantMap &, std::function<void()> onLoggedIn) override
    {
        if (!isLogin())
            Session::instance()->showSignInDialog(dialogParent(), std::move(onLoggedIn));
        else if (onLoggedIn)
            QMetaObject::invokeMethod(Session::instance(), std::move(onLoggedIn), Qt::QueuedConnection);
    }

    void addObserver(QObject *receiver, const char *slot) override
    {
        QObject::connect(Session::instance(), SIGNAL(changed()), receiver, slot, Qt::UniqueConnection);
    }

    bool isLogin() const override { return Session::instance()->isSignedIn(); }
    QString userId() const override { return Session::instance()->account().id; }
    QString cookie() const override { return Session::instance()->cookie(); }

    bool loginState() const override
    {
        return isLogin()
               || config::value(config::kHost, "KnownUser", Session::instance()->hasEverSignedIn()).toBool();
    }
};

class ActivityService final : public IVPlumeActivityService
{
public:
    void requestActivities(QObject *context, const QString &position, Callback callback, int, int,
                           const QVariantMap &) override
    {
        if (!context || !callback)
            return;
        HttpCall::Request request = HttpCall::get("/activities", {{"position", position}});
        request.timeoutMs = kTimeoutMs;
        auto *call = new HttpCall(request, QCoreApplication::instance());
        QObject::connect(call, &HttpCall::failed, context, [callback] { callback({}); });
        QObject::connect(call, &HttpCall::succeeded, context,
                         [callback](const QByteArray &reply) { callback(parse(reply)); });
    }

private:
    static constexpr int kTimeoutMs = 5000;

    static QList<plume::ActivityData> parse(const QByteArray &reply)
    {
        QList<plume::ActivityData> activities;
        for (const QJsonValue item : HttpCall::dataOf(reply).toArray()) {
            plume::ActivityData activity{item["id"].toInt(), {}, item["mk_key"].toString()};
            for (const QJsonValue ad : item["ads"].toArray())
                activity.ads.append({ad["name"].toString(), ad["content"].toObject()});
            activities << activity;
        }
        return activities;
    }
};

class CoreLite final : public IVPlumeCoreLite
{
    Q_DECLARE_TR_FUNCTIONS(CoreLite)
public:
    QVariant configValue(int group, const QString &key, const QVariant &defaultValue) override
    {
        return config::value(QString::number(group), key, defaultValue);
    }

    QJsonObject configGroup(int group) override { return config::group(QString::number(group)); }
    bool isReady() override { return config::value(config::kHost, "ConfigReady", true).toBool(); }

    void createOpBtnConfig(IVPlumeOpBtnConfig **opBtnConfig) override { *opBtnConfig = new OpBtnConfig; }
    IVPlumeAccount *account() override { return &m_account; }
    IVPlumeActivityService *activityService() override { return &m_activities; }

    int showDialogByName(QWidget *parent, const QString &, const QString &dialogName) override
    {
        return dialogName == "VOlfLicensePromptDialogProxy" ? showLicenseNotice(parent) : NotShown;
    }

private:
    static DialogResult showLicenseNotice(QWidget *parent)
    {
        // On the heap, because the parent may die while the box runs.
        const QPointer<QMessageBox> box = new QMessageBox(parent);
        box->setObjectName("licenseNotice");
        box->setIcon(QMessageBox::Information);
        box->setWindowTitle(tr("Font License"));
        box->setText(tr("This font comes with terms of use."));
        box->setInformativeText(tr("You may use it in your own documents. For any other use, "
                                   "read the license of its maker first."));
        QPushButton *agree = box->addButton(tr("I Understand"), QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Close);
        box->setDefaultButton(agree);
        box->exec();
        const bool acknowledged = box && box->clickedButton() == agree;
        delete box;
        return acknowledged ? Acknowledged : Closed;
    }

    Account m_account;
    ActivityService m_activities;
};

} // namespace

extern "C" IVPlumeCoreLite *GetIVPlumeCoreLite()
{
    static CoreLite service;
    return &service;
}
