#pragma once

#include "foundation/host/vshell/vcommand.h"

// The host's "more online fonts" entries. Opens the store's dialog, and tells it which entry was used.
class VxMoreOnlineFontsCommand : public VTriggerCommand
{
    Q_OBJECT
public:
    VxMoreOnlineFontsCommand(QObject *host, QObject *parent);

    void trigger() override;
    VCommand *clone(QObject *host, QObject *parent) override;
};

// The button of the host's bar about missing fonts. Opens their page in the store's dialog.
class VxReplaceOnlineFontsCommand : public VCommand
{
    Q_OBJECT
public:
    using VCommand::VCommand;

    void trigger() override;
    VCommand *clone(QObject *host, QObject *parent) override;
};
