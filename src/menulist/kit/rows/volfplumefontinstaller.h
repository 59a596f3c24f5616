#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QObject>

#include <functional>

// Downloads one cloud font and installs it. There is one for each font id, shared by everything that shows
// the font, so a download started anywhere is seen everywhere.
class VOlfPlumeFontInstaller : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(bool installed)>;

    VOlfPlumeFontInstaller(QObject *parent, const PlumeFont &font);

    PlumeFont font() const { return m_font; }
    bool isInstalled() const { return m_font.isInstalled; }
    bool isInstalling() const { return m_installing; }
    // Emits sigInstalled or sigUninstalled on a change.
    void setInstalled(bool installed);

    // Calls `done` once, after the signal that tells the outcome, unless the installer is destroyed first.
    // Both come from inside this call when the font is there already or no download can be started.
    // Does nothing without `done`. It is for the caller not to start a second download of the font.
    void install(Completion done);

signals:
    // Every signal here comes on the GUI thread.

    // From inside install(), just before the download starts.
    void sigStart();
    // Not emitted any more once the font has arrived by another road.
    void sigProgress(int percent);
    // The download could not start, failed, or its file could not be installed; before `done` is called.
    void sigInstallFailed();
    // From setInstalled: the font became installed, by a download of this installer or by another road.
    void sigInstalled();
    // From setInstalled: the font is no longer installed.
    void sigUninstalled();
    // A download has ended well, whether or not the font counted as installed before.
    void sigDownloadSucceeded();

private:
    void fail(const Completion &done);

    PlumeFont m_font;
    bool m_installing = false;
};
