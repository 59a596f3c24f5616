#pragma once

#include <QDialog>

class QLabel;
class QTreeWidget;

// The store's place that lists all the fonts which the account has used in one application. It deletes itself
// when it is closed.
class RecentRecordsDialog : public QDialog
{
    Q_OBJECT
public:
    RecentRecordsDialog(const QString &appName, QWidget *parent);

private:
    void showFailure();
    void showRecords(const QByteArray &reply);

    QTreeWidget *m_list;
    QLabel *m_status;
};
