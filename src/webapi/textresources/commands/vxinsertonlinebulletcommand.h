#pragma once

#include "webapi/vplumecommoncommand.h"

class VxMainWindow;

// The ribbon's bullets button, whose drop-down is a web page.
class VxInsertOnlineBulletCommand : public VPlumeCommonCommand<VTriggerCommand>
{
    Q_OBJECT
public:
    VxInsertOnlineBulletCommand(VxMainWindow *window, QObject *parent);

    VCommand *clone(QObject *host, QObject *parent) override;

protected:
    QWidget *createContentWidget(QWidget *parent, Purpose purpose) override;
};
