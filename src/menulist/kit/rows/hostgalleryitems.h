#pragma once

#include "foundation/host/vplumebase/plumefont.h"
#include "foundation/host/vplumeresnetwork/downloadinfo.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"

class VOlfGalleryModelItem;

// The rows by which the host's own font lists show cloud fonts while the menu list is on.

// An installed cloud font.
class VOlfGalleryOnlineModelFontItem : public VxGalleryModelFontItem
{
    Q_OBJECT
public:
    VOlfGalleryOnlineModelFontItem(const QString &name, VGalleryAbstractModel *model);

    bool isOnlineFontType() const override { return true; }
    bool isDownloaded() const override { return true; }
};

// A cloud font on offer in the PDF application's list of replacement fonts. It downloads through a hidden
// menu-list row, and its signals follow every download of its font, wherever that was started.
class VOlfPdfReplaceGalleryModelItem : public VxGalleryModelFontItem
{
    Q_OBJECT
public:
    enum DownloadCode { DownloadSucceeded = 0, DownloadFailed = -9 };

    VOlfPdfReplaceGalleryModelItem(VGalleryAbstractModel *model, const PlumeFont &font);

    // Asks for the login instead while nobody is logged in.
    void download();
    // The object that has the two signals, which is the item itself.
    Q_INVOKABLE QObject *getDownloaderObject() { return this; }

    bool isOnlineFontType() const override { return true; }
    bool isDownloaded() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

signals:
    // When the font's installer has installed it, by any road, or failed to. The info is always empty.
    void downloaded(int code, DownloadFailInfo info);
    // 0 when a download of the font starts, then its progress.
    void downloadProgress(int percent);

private:
    void init();

    VOlfGalleryModelItem *m_hiddenRow = nullptr;
    PlumeFont m_font;
};
