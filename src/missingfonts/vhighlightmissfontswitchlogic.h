#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class VxMainWindow;

// A mix-in for whoever wants the missing fonts of one main window highlighted, while the user's switch is on.
class VHighLightMissFontSwitchConnecter
{
public:
    explicit VHighLightMissFontSwitchConnecter(VxMainWindow *target);
    virtual ~VHighLightMissFontSwitchConnecter();

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Null once the window is gone.
    VxMainWindow *target() const;

private:
    Q_DISABLE_COPY(VHighLightMissFontSwitchConnecter)

    bool m_enabled = false;
    QPointer<VxMainWindow> m_target;
};

// Owns the user's switch and its listeners, and keeps the highlight of all the writer's windows in step with
// them as documents come and go.
class VHighLightMissFontSwitchLogic : public QObject
{
    Q_OBJECT
public:
    static VHighLightMissFontSwitchLogic *instance();

    bool readSwitch() const;
    void setSwitch(bool on);
    void addListener(VHighLightMissFontSwitchConnecter *listener);
    void removeListener(VHighLightMissFontSwitchConnecter *listener);
    void apply();

private slots:
    void onSubWindowAdded(QMdiSubWindow *subWindow);
    void onMainWindowAdded(VxMainWindow *window);
    void onDocumentActivated(const QString &documentId);

private:
    VHighLightMissFontSwitchLogic();

    QList<VHighLightMissFontSwitchConnecter *> m_listeners;
};

// Switches the highlight in every view of the window's documents.
void applyMissFontHighlight(bool on, VxMainWindow *window);
