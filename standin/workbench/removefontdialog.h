#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace workbench {

// Lists the downloaded fonts and removes the chosen one. Deletes itself when it is closed.
class RemoveFontDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RemoveFontDialog(QWidget *parent);

private:
    void fill();
    void removeChosen();

    QLabel *m_message;
    QListWidget *m_fonts;
    QPushButton *m_remove;
};

} // namespace workbench
