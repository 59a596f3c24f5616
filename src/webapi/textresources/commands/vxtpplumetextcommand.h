#pragma once

#include "foundation/host/vshell/vcommand.h"

#include <QPointer>
#include <QVariantMap>

class VxMainWindow;
class VxPlumeTextTaskPane;

// Opens the task pane of one kind of text resource. It has at most one pane, which belongs to its parent.
class VxTpPlumeTextCommand : public VTriggerCommand
{
    Q_OBJECT
    // "TextBox", "WordArt" or "OnlineBullet".
    Q_PROPERTY(QString wordType MEMBER m_wordType)
public:
    VxTpPlumeTextCommand(VxMainWindow *window, QObject *parent);

    // Of this very class, for the presentation's variant too.
    VCommand *clone(QObject *host, QObject *parent) override;
    QWidget *createExtendedWidget(QWidget *parent) override;

public slots:
    // The host calls this by name with the entrance of whatever opened the pane.
    virtual void onOpenTpbyAction(const QVariantMap &entrance);

protected:
    QString wordType() const { return m_wordType; }
    VxPlumeTextTaskPane *pane() const;
    virtual VxPlumeTextTaskPane *createPane(QWidget *parent);
    void loadPage(VxPlumeTextTaskPane *pane, const QString &address, const QString &secondEntry) const;

private:
    QPointer<VxPlumeTextTaskPane> m_pane;
    QString m_wordType;
};
