#pragma once

#include <QComboBox>

// The editable combo box of the host's dialogs. It has a completer. Once editing has finished, its current
// index is the row of its text, or -1 for a text that no row has.
class VComboBoxEx : public QComboBox
{
    Q_OBJECT
public:
    explicit VComboBoxEx(QWidget *parent = nullptr);

    // Takes the view over.
    void setView(QAbstractItemView *view);
    void setCurrentText(const QString &text);
};
