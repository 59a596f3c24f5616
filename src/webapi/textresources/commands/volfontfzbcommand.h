#pragma once

#include "webapi/textresources/commands/vxlegacycommandbase_vcommand.h"

// The button beside a text box or a word art, which opens a floating panel of styles.
class VOlFontFzbCommand : public VxLegacyCommandBase_VCommand
{
    Q_OBJECT
    Q_PROPERTY(QString nuoCmd READ nuoCmd WRITE setNuoCmd)
    // "TextBox"; anything else means word art.
    Q_PROPERTY(QString FzType MEMBER m_fzType)
public:
    using VxLegacyCommandBase_VCommand::VxLegacyCommandBase_VCommand;

    void update() override;
    // Of this very class, for the variants too.
    VCommand *clone(QObject *host, QObject *parent) override;
    // A new panel at every call.
    QWidget *createExtendedWidget(QWidget *parent) override;
    HRESULT infoText(quint32 request, BSTR *text) override;

private:
    QString m_infoText;
    QString m_fzType;
};

// Each application's markup names a class of its own.

// The presentation application's form of it.
class VxSldOlFontFzbCommand : public VOlFontFzbCommand
{
    Q_OBJECT
public:
    using VOlFontFzbCommand::VOlFontFzbCommand;
};

// The writer's form of it.
class VxOrbOlFontFzbCommand : public VOlFontFzbCommand
{
    Q_OBJECT
public:
    using VOlFontFzbCommand::VOlFontFzbCommand;
};

// The spreadsheet's form of it.
class VxTblOlFontFzbCommand : public VOlFontFzbCommand
{
    Q_OBJECT
public:
    using VOlFontFzbCommand::VOlFontFzbCommand;
};
