/*
 * Font boxes that put the add-on's recommended fonts above the installed ones, and for PDF
 * replacement fetch a missing font before applying it. Recommendations are inserted once, as soon
 * as the add-on reports that it has some; the subclasses differ in which add-on calls fill the
 * list. A chosen font is either applied at once or downloaded, and then the downloader's signals
 * lead back to applying it. One download at a time is listened to.
 */
#include "host/vshell/gallery/replacefontboxes.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "host/nuo/fonttable.h"
#include "host/vshell/application/addoncalls.h"
#include "host/vshell/gallery/fontcommand.h"

#include <QLineEdit>

VxGalleryModelFontItem *CompactFontComboBox::fontItemByName(const QString &name) const
{
    if (VxGalleryModelFontItem *item = VxGalleryFontComboBox::fontItemByName(name))
        return item;
    // Searches upwards from the row just above the heading, so the nearest match wins. If the
    // heading is not in the model, indexOf gives -1, the loop starts at -2 and nothing is found.
    for (int index = model()->indexOf(allFontsTitle()) - 1; index >= 0 && !name.isEmpty(); --index) {
        auto *item = qobject_cast<VxGalleryModelFontItem *>(model()->element(index));
        if (item && item->isPrivate() && item->text() == name)
            return item;
    }
    return nullptr;
}

void CompactFontComboBox::initOnlineFonts()
{
    QObject *bridge = addon::bridge();
    // Connected before the list is requested, and followed by a direct call, so a list that is
    // ready early is noticed as well as one that comes later.
    connect(bridge, SIGNAL(recommendFontsBuilt()), SLOT(onRecommendFontsBuilt()));
    addon::call(bridge, "initRecommendList");
    onRecommendFontsBuilt();
}

void CompactFontComboBox::insertRecommendations()
{
    addon::call(onlineFonts(), "onlyInitOnlineFontList", allFontsTitle());
    addon::call(onlineFonts(), "initAllRecommenfFonts", model()->indexOf(allFontsTitle()));
}

void CompactFontComboBox::onRecommendFontsBuilt()
{
    int count = 0;
    addon::callFor(&count, addon::bridge(), "getRecommendListCount");
    // The flag is set only once there is something to insert; an empty answer leaves the next
    // signal its chance.
    if (count > 0 && !std::exchange(m_recommended, true))
        insertRecommendations();
}

VxPdfReplaceFontComboBox::VxPdfReplaceFontComboBox(QObject *command, QWidget *parent)
    : CompactFontComboBox(command, parent)
{
    connect(model(), &VGalleryAbstractModel::elementInserted, this, &VxPdfReplaceFontComboBox::onRowInserted);
}

void VxPdfReplaceFontComboBox::insertRecommendations()
{
    addon::call(onlineFonts(), "onlyInitOnlineFontList", allFontsTitle());
}

bool VxPdfReplaceFontComboBox::showsRecentFonts() const
{
    return false;
}

void VxPdfReplaceFontComboBox::applyItem(VxGalleryModelFontItem *item)
{
    // Stops listening to an earlier download, so that its late arrival cannot replace this newer
    // choice. The download itself is not cancelled.
    forgetDownload();
    // A row may take a moment to notice that its font has arrived.
    if (standin::FontTable::instance()->contains(item->text()))
        applyFont({item->text()});
    else
        download(item);
    hidePopup();
}

void VxPdfReplaceFontComboBox::onDownloadProgress(int percent)
{
    lineEdit()->setText(tr("Downloading %1%").arg(percent));
}

void VxPdfReplaceFontComboBox::onDownloaded(int code)
{
    forgetDownload();
    // forgetDownload leaves the name alone, so it is still that of the font just fetched.
    if (code == 0)
        applyFont({m_downloadedName});
    else
        lineEdit()->setText(tr("Download failed"));
}

// A cloud row that would start its own download leaves that to the box.
void VxPdfReplaceFontComboBox::onRowInserted(int, VGalleryModelAbstractItem *row)
{
    auto *item = qobject_cast<VxGalleryModelFontItem *>(row);
    if (!item || !item->isClickable() || item->property("NotDownload").toBool())
        return;
    // Also marks the row as connected: if it is inserted again, the check above keeps it from
    // getting a second handler.
    item->setProperty("NotDownload", true);
    connect(item, &VGalleryModelAbstractItem::clicked, this, [this, item] {
        // A selectable row is left out because the model's clickIndex goes on to report it through
        // indexClicked.
        if (!item->isSelectable())
            applyItem(item);
    });
}

void VxPdfReplaceFontComboBox::download(VxGalleryModelFontItem *item)
{
    // Kept because onDownloaded receives only a code, not the font.
    m_downloadedName = item->text();
    // Some rows have their downloader only while it runs, others may fail before the call returns.
    const auto listen = [this, item] {
        QObject *downloader = nullptr;
        addon::callFor(&downloader, item, "getDownloaderObject");
        if (!downloader || downloader == m_downloader)
            return;
        m_downloader = downloader;
        // The progress signal is optional; without it the box just shows no percentage.
        if (addon::methodIndex(downloader, "downloadProgress", 1) >= 0)
            connect(downloader, SIGNAL(downloadProgress(int)), SLOT(onDownloadProgress(int)));
        connect(downloader, SIGNAL(downloaded(int, DownloadFailInfo)), SLOT(onDownloaded(int)));
    };
    listen();
    const bool listening = m_downloader;
    addon::call(addon::bridge(), "downLoadFont", item);
    if (!listening)
        listen();
}

void VxPdfReplaceFontComboBox::forgetDownload()
{
    // Removes only the connections to this box. A downloader that has been deleted meanwhile reads
    // as null and is skipped.
    if (QObject *downloader = std::exchange(m_downloader, nullptr))
        downloader->disconnect(this);
}

void VxPdfReplaceFontMoreView::insertRecommendations()
{
    addon::call(onlineFonts(), "initAllRecommenfFonts", model()->indexOf(allFontsTitle()));
}
