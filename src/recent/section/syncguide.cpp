/*
 * Manages a block of rows in the gallery model: title, sync button, close button, one row per
 * record and a separator. The rows are made once and afterwards only shown, hidden or refilled, so
 * show() may be called repeatedly with lists of different length. Clicks are passed on as signals,
 * and the owner decides what follows.
 */
#include "recent/section/syncguide.h"

#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "recent/section/volgallerymodelrecentfontitem.h"
#include "recent/section/volrecentfontbutton.h"
#include "recent/volrecentfontrecordmgr.h"

SyncGuide::SyncGuide(VGalleryAbstractModel *model)
    : QObject(model)
    , m_model(model)
    , m_title(new VxGalleryModelFontTitleItem(tr("Records on other device"), model))
    , m_syncButton(new VOlRecentFontButton(model))
    , m_closeButton(new VOlRecentFontButton(model))
    , m_separator(new VxGalleryModelSplitTitleItem(model))
{
    m_title->setFixed(true);
    m_syncButton->setSecondText(tr("Sync used records"));
    m_syncButton->setDetail(tr("Enable synchronization logic."));
    m_closeButton->setIcon(QIcon(":/icons/16x16/RecentFont_GuideClose.svg"));
    m_closeButton->setHoveredIcon(QIcon(":/icons/16x16/RecentFont_GuideClose-hover.svg"));
    connect(m_syncButton, &VGalleryModelAbstractItem::clicked, this, &SyncGuide::syncClicked);
    connect(m_closeButton, &VGalleryModelAbstractItem::clicked, this, &SyncGuide::closeClicked);

    model->insertElement(0, m_title);
    model->insertElement(1, m_syncButton);
    model->insertElement(2, m_closeButton);
    model->insertElement(3, m_separator);
    hide();
}

void SyncGuide::show(const RecentFontRecordList &records)
{
    // The guide is offered once, but only a guide that was seen counts.
    m_syncButton->callWhenDrawn([] { VOlRecentFontRecordMgr::setGuideShown(true); });
    // Must precede the loop, which expects a row for each record.
    addRowsUpTo(records.size());
    for (int index = 0; index < records.size(); ++index)
        m_guideRows.at(index)->setRecord(records.at(index));
    setShown(true, records.size());
}

void SyncGuide::hide()
{
    setShown(false, 0);
}

// Each new row goes above the one made before it.
void SyncGuide::addRowsUpTo(int size)
{
    // A row deleted elsewhere leaves a null pointer behind. Dropping these first makes the size
    // below count living rows only.
    m_guideRows.removeAll(nullptr);
    // Read once per call: with the separator at 3, the first new row lands at 3 and the second
    // does too, pushing the first to 4.
    const int position = m_model->indexOf(m_separator);
    while (m_guideRows.size() < size) {
        m_guideRows.append(new VOlGalleryModelRecentFontItem(m_model));
        m_model->insertElement(position, m_guideRows.last());
    }
}

void SyncGuide::setShown(bool shown, int rowCount)
{
    m_shown = shown;
    m_title->setVisible(shown);
    m_syncButton->setVisible(shown);
    m_closeButton->setVisible(shown);
    // The separator divides the guide from the recent fonts, so it stays hidden when there are
    // none.
    m_separator->setVisible(shown && !VxRecentFontManager::instance()->recentFontNames().isEmpty());
    m_guideRows.removeAll(nullptr);
    for (int index = 0; index < m_guideRows.size(); ++index)
        m_guideRows.at(index)->setVisible(index < rowCount);
}
