#include "foundation/host/vshell/vxrecentfontmanager.h"

#include "foundation/host/vrt/vsettings.h"
#include "host/vrt/profile.h"

#include <QCoreApplication>
#include <QLockFile>

namespace {

constexpr char kKey[] = "fonts/recent";
constexpr int kMaxCount = 8;
constexpr int kLockWaitMs = 2000;
// Longer than the turns that lay out and paint what a use changed, too short for a user to notice.
constexpr int kWriteDelayMs = 100;

// The names first, newest first, and the others in their order after them.
QStringList withFirst(const QStringList &first, QStringList names)
{
    for (const QString &name : first)
        names.removeAll(name);
    return (first + names).mid(0, kMaxCount);
}

// The list is one setting, so it is locked from reading to writing against the other applications.
// True when a name to remove was in it.
bool relist(const QStringList &first, const QString &removed = {})
{
    QLockFile lock(standin::profile::path("settings/recent-fonts.lock"));
    lock.tryLock(kLockWaitMs);
    vrt::VCommonSettings settings;
    QStringList names = settings.value(kKey).toStringList();
    const bool wasListed = !removed.isEmpty() && names.removeAll(removed) > 0;
    if (wasListed || !first.isEmpty())
        settings.setValue(kKey, withFirst(first, names));
    return wasListed;
}

} // namespace

VxRecentFontManager::VxRecentFontManager()
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(kWriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &VxRecentFontManager::writeWaiting);
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &VxRecentFontManager::writeWaiting);
    // Also for an application that ends without its event loop telling of it.
    qAddPostRoutine([] { instance()->writeWaiting(); });
}

VxRecentFontManager *VxRecentFontManager::instance()
{
    static VxRecentFontManager manager;
    return &manager;
}

QStringList VxRecentFontManager::recentFontNames() const
{
    return withFirst(m_waiting, vrt::VCommonSettings().value(kKey).toStringList());
}

int VxRecentFontManager::recentFontMaxCount() const
{
    return kMaxCount;
}

void VxRecentFontManager::addRecentFont(const QString &name)
{
    if (name.isEmpty())
        return;
    m_waiting = withFirst({name}, m_waiting);
    m_writeTimer.start();
    emit recentFontAdd(name);
}

void VxRecentFontManager::removeRecentFont(const QString &name)
{
    const bool wasWaiting = m_waiting.removeAll(name) > 0;
    m_writeTimer.stop();
    const bool wasStored = relist(std::exchange(m_waiting, {}), name);
    if (wasWaiting || wasStored)
        emit recentFontRemove(name);
}

void VxRecentFontManager::writeWaiting()
{
    m_writeTimer.stop();
    if (!m_waiting.isEmpty())
        relist(std::exchange(m_waiting, {}));
}
