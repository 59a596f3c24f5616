/*
 * Gives the list a delegate that it owns, and announces each popup after the base class has
 * handled the event.
 */
#include "fontdialog/list/volfontlistview.h"

#include "fontdialog/list/volfontitemdelegate.h"

VOlFontListView::VOlFontListView(QWidget *parent) : QListView(parent)
{
    setItemDelegate(new VOlFontItemDelegate(this));
}

void VOlFontListView::showEvent(QShowEvent *event)
{
    QListView::showEvent(event);
    emit sigShowed();
}
