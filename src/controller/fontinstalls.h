#pragma once

#include <QString>

class QObject;
class VOlFontDownloaderMgr;

// Downloads and installs for the controller: it makes the one downloader manager, keeps the key of the
// download that was started last from the gallery, and asks the host's apply service to install, apply and
// remove fonts. It emits nothing and keeps no record; the controller tells the rest of the add-on. GUI
// thread only.
class FontInstalls
{
public:
    // The downloader manager becomes a child of `parent`.
    explicit FontInstalls(QObject *parent);

    VOlFontDownloaderMgr *downloaderMgr() const { return m_downloaderMgr; }

    // Without a file at `path`, the font's own file in the private font folder is installed.
    static bool install(const QString &name, const QString &path, bool notifyFontListRefresh);
    // Formats the selection in the main window that `related` belongs to.
    static void apply(QObject *related, const QString &name, bool addRecentFont);
    static bool uninstall(const QString &name);

    // The key that ties a download started from the gallery to its usage events.
    QString renewDownloadKey();
    void clearDownloadKey() { m_downloadKey.clear(); }
    QString downloadKey() const { return m_downloadKey; }

private:
    VOlFontDownloaderMgr *const m_downloaderMgr;
    QString m_downloadKey;
};
