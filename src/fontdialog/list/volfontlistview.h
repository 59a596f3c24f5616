#pragma once

#include <QListView>

// The popup list of a font combo box, for a VOlFontListModel.
class VOlFontListView : public QListView
{
    Q_OBJECT
public:
    explicit VOlFontListView(QWidget *parent = nullptr);

signals:
    // On the GUI thread, each time the list pops up.
    void sigShowed();

protected:
    void showEvent(QShowEvent *event) override;
};
