#include "gallery/section/volfont.h"

#include "controller/download/volfontdownloadermgr.h"
#include "controller/volfontcontroller.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/hostobjects.h"
#include "gallery/reminders/volfontdownloadreminder.h"
#include "gallery/reminders/volfontreminderslogic.h"
#include "gallery/section/cloudfontlist.h"
#include "gallery/tips/volfontgallerytipmgr.h"

// Every section follows every download, wherever it was started.
void VOlFont::onAboutDownload(const QString &name, qint64 id)
{
    if (auto *row = qobject_cast<VOlFontGalleryModelFontItem *>(m_combo->fontItemByName(name)))
        row->setHighLight(true);
    const VOlFontController *controller = VOlFontController::instance();
    if (const VOlFontDownloader *downloader =
            controller ? controller->downloaderMgr()->downloader(id) : nullptr) {
        connect(downloader, &VOlFontDownloader::downloaded, this,
                [this, downloader](int result) { onDownloadFontFinish(*downloader, result); });
    }
}

void VOlFont::onDownloadFontFinish(const VOlFontDownloader &downloader, int result)
{
    if (!VOlFontController::instance())
        return;
    const bool succeeded = result == VOlFontDownloader::Succeeded;
    if (isDownloadFromThisSection(downloader))
        showDownloadTip(downloader, succeeded);
    if (!succeeded)
        return;
    m_fontList->addDownloadedFont(downloader.fontName());
    // Only now does the font count as new; while the count is 0, the reminder hides again.
    if (m_reminders && m_reminders->hasRoomForDownloadReminder() && !scrollView()->isVisible())
        m_downloadReminder->show();
}

bool VOlFont::isDownloadFromThisSection(const VOlFontDownloader &downloader) const
{
    if (!downloader.property("DropMenuFlag").toBool() && !downloader.property("BusinessFont").toBool())
        return false;
    return downloader.property("downloadSource").toLongLong() == addressOf(m_combo->model())
           || downloader.isInPopupList();
}

void VOlFont::showDownloadTip(const VOlFontDownloader &downloader, bool succeeded)
{
    const QString name = downloader.fontName();
    VOlFontGalleryTipInfo tip;
    tip.fontId = QString::number(downloader.fontId());
    if (!succeeded) {
        tip.kind = VOlFontGalleryTipInfo::Failure;
        tip.icon = QIcon(":/icons/16x16/OnlineFontDownloadFailedOnTip.svg");
        tip.text = tr("Download cloud font \"%1\" failed").arg(name);
        m_tips->showTip(tip);
        return;
    }
    tip.icon = QIcon(":/icons/16x16/OnlineFontDownloadedOnTip.svg");
    tip.text = tr("Download cloud font \"%1\" successful").arg(name);
    tip.report = {{"entry_id", olFontEntryId()},
                  {"first_entry", firstEntry()},
                  {"pre_vlm", preVlm()},
                  {"resource_id", tip.fontId},
                  {"resource_name", name}};
    if (const VOlFontGalleryModelFontItem *row = m_recommendRows->recommendRowShowing(name)) {
        tip.report.insert("policy", row->m_policy);
        tip.report.insert("recommend_id", row->recommendId);
        tip.report.insert("belong_list", row->belongList());
    }
    m_tips->showTip(tip);
}

void VOlFont::onFontHightlightChanged(int count)
{
    if (!m_downloadReminder)
        return;
    m_downloadReminder->setFontCount(count);
    if (count < 1) {
        m_downloadReminder->hide();
        m_combo->setRemindState(false);
    }
}

void VOlFont::onDownLoadReminderClosed()
{
    if (m_downloadReminder)
        m_downloadReminder->hide();
}

void VOlFont::onDownLoadReminderTextAreaClicked()
{
    onDownLoadReminderClosed();
    scrollView()->scrollToIndex(m_fontList->sortButtonIndex());
}
