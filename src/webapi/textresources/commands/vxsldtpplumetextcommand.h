#pragma once

#include "webapi/textresources/commands/vxtpplumetextcommand.h"

// Opens the presentation's super text box page, on the tab that suits the selected shape or the entrance.
class VxSldTpPlumeTextCommand : public VxTpPlumeTextCommand
{
    Q_OBJECT
public:
    using VxTpPlumeTextCommand::VxTpPlumeTextCommand;

public slots:
    void onOpenTpbyAction(const QVariantMap &entrance) override;

protected:
    VxPlumeTextTaskPane *createPane(QWidget *parent) override;
};
