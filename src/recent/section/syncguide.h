#pragma once

#include "recent/volrecentfontrecord.h"

#include <QList>
#include <QObject>
#include <QPointer>

class VGalleryAbstractModel;
class VGalleryModelAbstractItem;
class VOlGalleryModelRecentFontItem;
class VOlRecentFontButton;

// The block on top of the classic drop-down that shows the account's fonts from other machines and offers to
// switch sync on. It is a child of the model that holds its rows, and starts hidden.
class SyncGuide : public QObject
{
    Q_OBJECT
public:
    explicit SyncGuide(VGalleryAbstractModel *model);

    bool isShown() const { return m_shown; }
    void show(const RecentFontRecordList &records);
    void hide();

signals:
    // The sync button row was clicked.
    void syncClicked();
    // The close button row was clicked; the guide stays until its owner hides it.
    void closeClicked();

private:
    void addRowsUpTo(int size);
    void setShown(bool shown, int rowCount);

    VGalleryAbstractModel *m_model;
    VGalleryModelAbstractItem *m_title;
    VOlRecentFontButton *m_syncButton;
    VOlRecentFontButton *m_closeButton;
    VGalleryModelAbstractItem *m_separator;
    // A row goes when its font is removed from the machine.
    QList<QPointer<VOlGalleryModelRecentFontItem>> m_guideRows;
    bool m_shown = false;
};
