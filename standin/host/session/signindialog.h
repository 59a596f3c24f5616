#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace standin {

// Lets the user pick a demo account and signs it in. Deletes itself.
class SignInDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SignInDialog(QWidget *parent);

    void accept() override;
    void done(int result) override;

signals:
    // The user is signed in, the dialog has gone and its parent has had the time to become active again.
    void completed();

private:
    void completeOnceParentIsActive(int triesLeft);

    QListWidget *m_accounts;
    QLabel *m_error;
    QPushButton *m_signIn;
};

} // namespace standin
