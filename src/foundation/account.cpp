#include "foundation/account.h"

#include "foundation/addoninfo.h"
#include "foundation/host/vplumebase/ivplumeuserinfo.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostservices.h"
#include "foundation/settings.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

constexpr char kAdCloseDateKey[] = "LoginAd/closeDate";
constexpr char kAdClickDateKey[] = "LoginAd/clickDate";
constexpr int kDaysOfRestAfterClose = 7;
constexpr int kDaysOfRestAfterClick = 1;

void showLogin(const QString &applicationName)
{
    const QVariantMap parameters = {
        {"loginSrc", QStringLiteral("plume_%1_font19").arg(applicationName)},
        {"qrcode", "plume"},
        {"from", "plumefont"},
    };
    if (IVPlumeAccount *account = hostAccount())
        account->login(parameters, {});
}

qint64 midnightsSince(const QString &dateKey)
{
    const qint64 stored = commonPluginSettingValue(kModuleName, dateKey, 0).toLongLong();
    return QDateTime::fromMSecsSinceEpoch(stored).daysTo(QDateTime::currentDateTime());
}

} // namespace

IVPlumeAccount *hostAccount()
{
    IVPlumeCoreLite *coreLite = getPlumeCoreLite();
    return coreLite ? coreLite->account() : nullptr;
}

bool isLoggedIn()
{
    const IVPlumeAccount *account = hostAccount();
    return account && account->isLogin();
}

QString getUserId()
{
    const IVPlumeAccount *account = hostAccount();
    return account ? account->userId() : QString();
}

QString getLoginCookie()
{
    const IVPlumeAccount *account = hostAccount();
    return account ? account->cookie() : QString();
}

QString userLayerId()
{
    IVPlumeUserInfo *userInfo = getPlumeUserInfo();
    return userInfo ? userInfo->layerIds(QStringLiteral("#"), QStringLiteral(",")) : QString();
}

void requestLogin()
{
    showLogin(vrt::appName());
}

void requestLoginFromGallery()
{
    showLogin(QCoreApplication::applicationName());
}

bool shouldShowLoginAd()
{
    return midnightsSince(kAdCloseDateKey) >= kDaysOfRestAfterClose
           && midnightsSince(kAdClickDateKey) >= kDaysOfRestAfterClick;
}

void recordLoginAdAction(bool closed)
{
    setCommonPluginSettingValue(kModuleName, closed ? kAdCloseDateKey : kAdClickDateKey,
                                quint64(QDateTime::currentMSecsSinceEpoch()));
}
