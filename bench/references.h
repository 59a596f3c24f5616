#pragma once

#include <QWidget>

class QLineEdit;
class QListView;

// Font search as plain Qt does it at its best: a list with rows of one height over a filtering proxy, which
// draws each name in its face. It has room for as many names as the add-on's results show.
class FilteredFontList : public QWidget
{
public:
    FilteredFontList();

    QLineEdit *edit() const { return m_edit; }
    QListView *view() const { return m_view; }

private:
    QLineEdit *m_edit;
    QListView *m_view;
};
