#pragma once

#include "gallery/secondpopup/volfontsecondpopuphandler.h"

#include <QObject>
#include <QPointer>

class VGalleryAbstractModel;
class VOlFont;
class VOlRecentMoreFontMenuItem;

// The "More official fonts" row of a classic drop-down. Its second popup lists, by family, the fonts for
// official documents that the user can still download. A child of its section; the row starts hidden.
class VOfficialOlFontHoverMenu : public QObject, public VOlFontSecondPopupHandler
{
    Q_OBJECT
public:
    VOfficialOlFontHoverMenu(VOlFont *section, int position);
    ~VOfficialOlFontHoverMenu() override;

    void removeFromGallery();
    void setVisible(bool visible);

    bool isPopupItem(VGalleryModelAbstractItem *item) const override;
    bool handlesItem(VGalleryModelAbstractItem *item) const override;
    // With nothing left to offer, hides the row and opens no popup.
    QWidget *createSecondPopupContent(QWidget *parent, VGalleryModelAbstractItem *item) override;

private:
    void addFamily(VGalleryAbstractModel *list, const QString &title, const QStringList &names) const;
    void onDownloadFontFinished();

    QPointer<VOlFont> m_section;
    QPointer<VOlRecentMoreFontMenuItem> m_row;
};
