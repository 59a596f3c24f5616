#pragma once

#include "gallery/secondpopup/volfontsecondpopuphandler.h"
#include "recent/volrecentfontrecordmgr.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <optional>

class SyncGuide;
class VGalleryAbstractModel;
class VOlFont;
class VOlGalleryModelRecentFontItem;
class VOlRecentFontButton;
class VOlRecentMoreFontMenuItem;
class VxGalleryModelFontItem;

// Takes over the recent fonts of one classic drop-down, on the turn after its construction. While sync is off
// the rows are copies of the host's, kept as the host would. While it is on they show the account's records,
// the later ones in a second popup. A child of its section; the rows belong to the model.
class VOlRecentFontSyncLogic : public QObject, public VOlFontSecondPopupHandler
{
    Q_OBJECT
public:
    explicit VOlRecentFontSyncLogic(VOlFont *section);
    ~VOlRecentFontSyncLogic() override;

    void queueHandleFontRecentTitle();

    bool isPopupItem(VGalleryModelAbstractItem *item) const override;
    bool handlesItem(VGalleryModelAbstractItem *item) const override;
    QWidget *createSecondPopupContent(QWidget *parent, VGalleryModelAbstractItem *item) override;

private:
    // Where the recent fonts are in the model just now.
    struct Block
    {
        VGalleryAbstractModel *model;
        int title;
        // Below the status buttons.
        int firstRow;
        // The next heading. The row before it is the host's split.
        int end;
    };
    // None when the section, its model or one of the two headings is missing.
    std::optional<Block> block() const;
    VGalleryAbstractModel *model() const;

    void takeOverRecentFontPanel();
    void insertStatusButtons();
    void onSyncStatusChanged();
    void onRecentViewReConstructed();
    void onHandleFontRecentTitle();
    void onRecentFontChanged(const QString &name);
    void showGuide(bool show);

    void clearRecentRows();
    void buildSyncOffRows();
    void moveOrInsertHostRow(const QString &name);
    void buildSyncOnRows();
    void refreshSyncOnRows();
    void fillSyncOnRows();
    QList<VOlGalleryModelRecentFontItem *> collectRecentItems() const;

    void onGuideSyncBtnClicked();
    void onGuideCloseBtnClicked();
    void onRetrySyncBtnClicked();
    void onSyncedBtnClicked();
    void onEnableSyncBtnClicked();
    void onViewAllRecentFontRecordBtnClicked();

    QPointer<VOlFont> m_section;
    QPointer<VOlRecentFontRecordMgr> m_records;
    QMap<SyncLogicStatus, VOlRecentFontButton *> m_statusButtons;
    QPointer<SyncGuide> m_guide;
    QPointer<VOlRecentMoreFontMenuItem> m_moreRow;
    bool m_syncOn = false;
};

// Whether the row is a recent font that only the second popup shows.
bool isHiddenRecentRow(const VGalleryModelAbstractItem *item);
