#pragma once

#include <QDialog>

// The base of the host's own dialogs. What a particular dialog offers is reached through its properties and
// invokable methods.
class VxShellDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VxShellDialog(QWidget *parent = nullptr);

    // What the dialog works on; null when it has nothing.
    virtual QObject *dialogHostObject() const;
};
