#pragma once

#include "menulist/kit/widgets/volfbutton.h"

#include <QPointer>

class VOlfComponentView;
class VOlfPlumeFontInstaller;

// Downloads the fonts of a set that are not installed yet, three at a time. A click pauses, continues or
// retries. The button knows the rows that the section has when the button is made.
class VOlfBatchDownloadButton : public VOlfButton
{
    Q_OBJECT
public:
    enum State { Ready = 0, Paused = 1, EndedWithFailures = 2, Downloading = 3, AllInstalled = 4 };
    Q_ENUM(State)

    explicit VOlfBatchDownloadButton(VOlfComponentView *section);

    State state() const { return m_state; }
    void setState(State state);

    // What a click does, without its usage event.
    void onClicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    using Installer = VOlfPlumeFontInstaller;

    void bindSection(const VOlfComponentView *section);
    int installedCount() const;
    bool isComplete() const { return installedCount() == m_total; }
    void startNext();
    void onInstalled(Installer *installer);
    void onUninstalled();
    void onInstallFailed(Installer *installer);

    // Usage events.
    void reportDisplay() const;
    void reportClick() const;
    void reportFontStart(const Installer *installer) const;

    State m_state = Ready;
    bool m_failureSeen = false;
    bool m_fillingQueue = false;
    int m_total = 0;
    int m_nextIndex = 0;
    // The controller owns them.
    QList<QPointer<Installer>> m_installers;
    QList<Installer *> m_running;
};

// The button as sections show it, with the menu list's tooltip. It is a child of the section.
VOlfBatchDownloadButton *createBatchDownloadButton(VOlfComponentView *section);
