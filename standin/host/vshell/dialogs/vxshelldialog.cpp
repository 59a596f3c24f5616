/*
 * A dialog without the context help button, whose host object is null.
 */
#include "foundation/host/vshell/vxshelldialog.h"

VxShellDialog::VxShellDialog(QWidget *parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

QObject *VxShellDialog::dialogHostObject() const
{
    return nullptr;
}
