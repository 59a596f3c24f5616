#include "recent/volrecentfontrecordmgr.h"

#include "foundation/account.h"
#include "foundation/files.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/hostobjects.h"
#include "foundation/legacy/thread/vthreadrunner.h"
#include "foundation/perapplication.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"
#include "recent/volrecentfontsynclogicserver.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace {

template <typename Predicate>
RecentFontRecordList recordsWhere(const RecentFontRecordList &records, Predicate predicate)
{
    RecentFontRecordList kept;
    for (const RecentFontRecordPtr &record : records) {
        if (predicate(*record))
            kept.append(record);
    }
    return kept;
}

// The hot records lead; otherwise the newest comes first.
RecentFontRecordList sortedRecords(const VOlRecentFontRecords &set)
{
    RecentFontRecordList records =
        recordsWhere(set.records(), std::mem_fn(&VOlRecentFontRecord::isAvailable));
    std::sort(records.begin(), records.end(), [](const auto &first, const auto &second) {
        return std::tie(first->is_hot, first->update_time) > std::tie(second->is_hot, second->update_time);
    });
    return records;
}

} // namespace

VOlRecentFontRecordMgr *VOlRecentFontRecordMgr::instance()
{
    return perApplicationInstance<VOlRecentFontRecordMgr>(
        +[] { return new VOlRecentFontRecordMgr(QCoreApplication::instance()); });
}

VOlRecentFontRecordMgr::VOlRecentFontRecordMgr(QObject *parent)
    : QObject(parent)
    , m_syncServer(new VOlRecentFontSyncLogicServer(this))
{
    perapplication::saveAtQuit(this, [this] { onAppAboutQuit(); });
    connect(VxRecentFontManager::instance(), &VxRecentFontManager::recentFontAdd, this,
            &VOlRecentFontRecordMgr::onRecentFontAdd);
    connect(&m_syncTimer, &QTimer::timeout, this, &VOlRecentFontRecordMgr::onTimeToSyncRecords);
    if (IVPlumeAccount *account = hostAccount())
        account->addObserver(this, SLOT(onLoginStatusChanged()));
    onLoginStatusChanged();
    plume::base::registerRunnerReceiver(plume::base::VThreadRunner::Message, this);
}

int VOlRecentFontRecordMgr::firstPopupNum()
{
    return remoteSwitchNumber(RemoteSwitch::RecentFontSyncFirstPopupNum);
}

int VOlRecentFontRecordMgr::popupTotalNum()
{
    return remoteSwitchNumber(RemoteSwitch::RecentFontSyncPopupTotalNum);
}

bool VOlRecentFontRecordMgr::isRecordSupported()
{
    static const bool supported = isResourceShopAvailable()
                                  && pluginIniSwitch("vplumeresource", "supportFontRecentRecord",
                                                     "./vplumeresourceshop/mui/config/vxfontfuncfg.ini");
    return supported;
}

QString VOlRecentFontRecordMgr::recentCloudReportVersion()
{
    return QStringLiteral("1.0");
}

RecentFontRecordList VOlRecentFontRecordMgr::viewRecords()
{
    const RecentFontRecordList records = m_shownRecords.mid(0, popupTotalNum());
    for (int index = 0; index < records.size(); ++index)
        records.at(index)->position = index + 1;
    return records;
}

RecentFontRecordList VOlRecentFontRecordMgr::otherDeviceRecords()
{
    m_guideRecords.load(RecentStore::ServerGuide);
    const QStringList usedHere = VxRecentFontManager::instance()->recentFontNames();
    const auto isNew = [&](const VOlRecentFontRecord &record) {
        return !usedHere.contains(record.font_name);
    };
    return recordsWhere(sortedRecords(m_guideRecords), isNew).mid(0, firstPopupNum());
}

QStringList VOlRecentFontRecordMgr::recentRecords(bool onlineFonts, int maxDays, int maxCount) const
{
    RecentFontRecordList records = m_localRecords.records();
    std::sort(records.begin(), records.end(),
              [](const auto &first, const auto &second) { return first->update_time > second->update_time; });

    const QDateTime now = QDateTime::currentDateTime();
    QStringList names;
    for (const RecentFontRecordPtr &record : qAsConst(records)) {
        if (record->hasFontId() != onlineFonts)
            continue;
        const qint64 days = qAbs(QDateTime::fromSecsSinceEpoch(record->update_time).daysTo(now));
        if (days > maxDays || names.size() >= maxCount)
            break;
        names.append(record->font_name);
    }
    return names;
}

void VOlRecentFontRecordMgr::onAppAboutQuit()
{
    saveLocalRecords();
}

// Not under the account's current user: at a login change that is the next one already.
void VOlRecentFontRecordMgr::saveLocalRecords() const
{
    if (!m_syncUserId.isEmpty())
        m_localRecords.save(RecentStore::Local, m_syncUserId);
}

void VOlRecentFontRecordMgr::reconstructView()
{
    if (!m_syncUserId.isEmpty()) {
        m_localRecords.load(RecentStore::Local, m_syncUserId);
        m_serverRecords.load(RecentStore::Server, m_syncUserId);
    }
    if (m_localRecords.pendingCount() == 0 && m_serverRecords.pendingCount() == 0)
        seedFromHost();

    QSet<QString> names;
    m_shownRecords.clear();
    for (const RecentFontRecordPtr &record : sortedRecords(m_localRecords) + sortedRecords(m_serverRecords)) {
        if (!names.contains(record->font_name))
            m_shownRecords.append(record);
        names.insert(record->font_name);
    }
    emit sigRecentViewReConstructed();
}

void VOlRecentFontRecordMgr::seedFromHost()
{
    // The host keeps no times, so these are made up to keep its order.
    qint64 time = QDateTime::currentSecsSinceEpoch();
    for (const QString &name : VxRecentFontManager::instance()->recentFontNames())
        m_localRecords.touch(name)->update_time = time--;
}

void VOlRecentFontRecordMgr::moveToFront(const RecentFontRecordPtr &used)
{
    const auto shown = std::find_if(m_shownRecords.begin(), m_shownRecords.end(),
                                    [&](const auto &record) { return record->font_name == used->font_name; });
    if (shown == m_shownRecords.end())
        m_shownRecords.prepend(used);
    else
        std::rotate(m_shownRecords.begin(), shown, shown + 1);
}
