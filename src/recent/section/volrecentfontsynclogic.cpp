#include "recent/section/volrecentfontsynclogic.h"

#include "controller/fontapply.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "foundation/hostservices.h"
#include "foundation/usage/popupposition.h"
#include "gallery/secondpopup/vfontsecondpopupcontentwidget.h"
#include "gallery/section/volfont.h"
#include "gallery/section/vxgalleryfontitemslocator.h"
#include "gallery/tips/volfontmorefonttipitem.h"
#include "recent/section/recentfontusage.h"
#include "recent/section/syncguide.h"
#include "recent/section/volgallerymodelrecentfontitem.h"
#include "recent/section/volrecentfontbutton.h"
#include "recent/section/volrecentmorefontmenuitem.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

using RecordMgr = VOlRecentFontRecordMgr;
using RecentRow = VOlGalleryModelRecentFontItem;

// Fewer fonts from other machines are not worth the guide.
constexpr int kMinGuideRecords = 3;

VxGalleryModelFontItem *fontRowAt(const VGalleryAbstractModel *model, int index)
{
    return qobject_cast<VxGalleryModelFontItem *>(model->element(index));
}

void insertCopy(VGalleryAbstractModel *model, int position, const VxGalleryModelFontItem *source)
{
    VGalleryModelAbstractItem *copy = source->clone(model);
    copy->setProperty(VGalleryComboBox::VGALLERY_COMBOX_COMPLETE, true);
    copy->setFixed(true);
    model->insertElement(position, copy);
}

} // namespace

bool isHiddenRecentRow(const VGalleryModelAbstractItem *item)
{
    return qobject_cast<const RecentRow *>(item) && !item->isVisible();
}

VOlRecentFontSyncLogic::VOlRecentFontSyncLogic(VOlFont *section)
    : QObject(section)
    , m_section(section)
    , m_records(RecordMgr::instance())
{
    QMetaObject::invokeMethod(this, &VOlRecentFontSyncLogic::takeOverRecentFontPanel, Qt::QueuedConnection);
    section->addSecondPopupHandler(this);
}

VOlRecentFontSyncLogic::~VOlRecentFontSyncLogic()
{
    if (m_section)
        m_section->removeSecondPopupHandler(this);
}

VGalleryAbstractModel *VOlRecentFontSyncLogic::model() const
{
    return m_section && m_records && m_section->itemsLocator() ? m_section->galleryModel() : nullptr;
}

std::optional<VOlRecentFontSyncLogic::Block> VOlRecentFontSyncLogic::block() const
{
    if (!model())
        return std::nullopt;
    VxGalleryFontItemsLocator *locator = m_section->itemsLocator();
    const int title = locator->locateRecentFontsTitle();
    const int official = locator->locateOfficialFontsTitle();
    const int end = official >= 0 ? official : locator->locateThemeFontsTitle();
    if (title < 0 || end <= title)
        return std::nullopt;
    return Block{model(), title, title + m_statusButtons.size() + 1, end};
}

void VOlRecentFontSyncLogic::takeOverRecentFontPanel()
{
    if (!model())
        return;
    VxRecentFontManager *host = VxRecentFontManager::instance();
    disconnect(host, SIGNAL(recentFontAdd(const QString &)), m_section->comboBox(),
               SLOT(on_RecentFontChanged(const QString &)));
    connect(host, &VxRecentFontManager::recentFontAdd, this, &VOlRecentFontSyncLogic::onRecentFontChanged);
    connect(m_records, &RecordMgr::sigSyncStatusChanged, this, &VOlRecentFontSyncLogic::onSyncStatusChanged);
    connect(m_records, &RecordMgr::sigRecentViewReConstructed, this,
            &VOlRecentFontSyncLogic::onRecentViewReConstructed);

    insertStatusButtons();
    m_section->comboBox()->refresh();
    onSyncStatusChanged();
}

void VOlRecentFontSyncLogic::insertStatusButtons()
{
    using Logic = VOlRecentFontSyncLogic;
    const QIcon syncedIcon(":/icons/16x16/RecentFont_Synced.svg");
    const QIcon errorIcon(":/icons/16x16/RecentFont_SyncError.svg");
    const struct
    {
        SyncLogicStatus status;
        QString text;
        QString link;
        QString detail;
        QIcon icon;
        void (Logic::*onClick)();
    } buttons[] = {
        {SyncLogicStatus::Disabled,
         tr("Enable sync"),
         {},
         tr("Enable synchronization logic."),
         {},
         &Logic::onEnableSyncBtnClicked},
        {SyncLogicStatus::Synced,
         tr("Synced"),
         {},
         tr("Exit synchronization."),
         syncedIcon,
         &Logic::onSyncedBtnClicked},
        {SyncLogicStatus::SyncError,
         tr("Sync error"),
         tr("Click to retry"),
         {},
         errorIcon,
         &Logic::onRetrySyncBtnClicked},
        {SyncLogicStatus::RetryLater, tr("Please retry later"), {}, {}, errorIcon, nullptr},
        {SyncLogicStatus::Syncing, tr("Syncing"), {}, {}, {}, nullptr},
    };

    int position = m_section->itemsLocator()->locateRecentFontsTitle();
    if (position < 0)
        return;
    for (const auto &row : buttons) {
        auto *button = new VOlRecentFontButton(model());
        button->setText(row.text);
        button->setSecondText(row.link);
        button->setDetail(row.detail);
        button->setIcon(row.icon);
        // Only a text that is itself the thing to click answers the pointer.
        button->setHoverHighlight(row.onClick && row.link.isEmpty());
        if (row.onClick)
            connect(button, &VGalleryModelAbstractItem::clicked, this, row.onClick);
        model()->insertElement(++position, button);
        m_statusButtons.insert(row.status, button);
    }
}

void VOlRecentFontSyncLogic::onSyncStatusChanged()
{
    if (!model())
        return;
    const bool guideReady = m_records->syncStatus() == SyncLogicStatus::GuideReady;
    showGuide(guideReady && m_records->otherDeviceRecords().size() >= kMinGuideRecords);
    if (m_syncOn == m_records->isSyncOff()) {
        m_syncOn = !m_syncOn;
        if (m_section->isSecondPopupShownBy(this))
            m_section->closeSecondPopup();
        clearRecentRows();
        if (m_syncOn)
            buildSyncOnRows();
        else
            buildSyncOffRows();
    }
    onHandleFontRecentTitle();
}

void VOlRecentFontSyncLogic::showGuide(bool show)
{
    if (show == (m_guide && m_guide->isShown()))
        return;
    if (!show)
        return m_guide->hide();
    if (!m_guide) {
        m_guide = new SyncGuide(model());
        connect(m_guide, &SyncGuide::syncClicked, this, &VOlRecentFontSyncLogic::onGuideSyncBtnClicked);
        connect(m_guide, &SyncGuide::closeClicked, this, &VOlRecentFontSyncLogic::onGuideCloseBtnClicked);
    }
    m_guide->show(m_records->otherDeviceRecords());
}

void VOlRecentFontSyncLogic::queueHandleFontRecentTitle()
{
    QMetaObject::invokeMethod(this, &VOlRecentFontSyncLogic::onHandleFontRecentTitle, Qt::QueuedConnection);
}

void VOlRecentFontSyncLogic::onHandleFontRecentTitle()
{
    if (!model())
        return;
    const bool hasFonts = !VxRecentFontManager::instance()->recentFontNames().isEmpty()
                          || (!m_records->isSyncOff() && !m_records->viewRecords().isEmpty());
    if (VGalleryModelTitleItem *title = m_section->itemsLocator()->recentFontsTitleItem())
        title->setVisible(hasFonts);
    for (auto button = m_statusButtons.cbegin(); button != m_statusButtons.cend(); ++button)
        button.value()->setVisible(hasFonts && button.key() == m_records->syncStatus());
    model()->updateGalleryView();
}

void VOlRecentFontSyncLogic::onRecentViewReConstructed()
{
    refreshSyncOnRows();
    if (model())
        model()->updateGalleryView();
}

void VOlRecentFontSyncLogic::onRecentFontChanged(const QString &name)
{
    if (!model())
        return;
    if (m_records->isSyncOff())
        moveOrInsertHostRow(name);
    else
        refreshSyncOnRows();

    const VxGalleryFontComboBox *box = m_section->comboBox();
    const QString current = box->currentText();
    if (box->lineEdit() && !current.isEmpty() && current != box->lineEdit()->text())
        box->lineEdit()->setText(current);
}

// The more row is a font row too, and goes with them.
void VOlRecentFontSyncLogic::clearRecentRows()
{
    const std::optional<Block> rows = block();
    if (!rows)
        return;
    for (int index = rows->end - 1; index >= rows->firstRow; --index) {
        if (fontRowAt(rows->model, index))
            rows->model->removeElement(index);
    }
    m_moreRow.clear();
}

void VOlRecentFontSyncLogic::buildSyncOffRows()
{
    const std::optional<Block> rows = block();
    if (!rows)
        return;
    int position = rows->firstRow;
    for (const QString &name : VxRecentFontManager::instance()->recentFontNames()) {
        if (const VxGalleryModelFontItem *source = m_section->comboBox()->fontItemByName(name))
            insertCopy(rows->model, position++, source);
    }
}

void VOlRecentFontSyncLogic::moveOrInsertHostRow(const QString &name)
{
    const std::optional<Block> rows = block();
    VxGalleryFontItemsLocator *locator = m_section->itemsLocator();
    const VxGalleryModelFontItem *source = locator->findFontItem(name, locator->locateCloudFontsTitle());
    if (!rows || !source)
        return;

    for (int index = rows->title + 1; index < rows->end; ++index) {
        const VxGalleryModelFontItem *row = fontRowAt(rows->model, index);
        if (!row || !row->removableInFontChange())
            continue;
        if (!row->isTriggerable())
            break;
        if (row->text() == name)
            return rows->model->moveElement(index, rows->firstRow);
    }
    locator->recentFontsTitleItem()->setVisible(true);
    insertCopy(rows->model, rows->firstRow, source);

    int room = VxRecentFontManager::instance()->recentFontMaxCount();
    for (int index = rows->title + 1; index < rows->end; ++index) {
        const VxGalleryModelFontItem *row = fontRowAt(rows->model, index);
        if (row && isHostOnlineFont(row->text()) && --room < 0)
            return rows->model->removeElement(index);
    }
}

void VOlRecentFontSyncLogic::buildSyncOnRows()
{
    const std::optional<Block> rows = block();
    if (!rows)
        return;
    m_moreRow = new VOlRecentMoreFontMenuItem(tr("More recent used fonts"), rows->model, m_section);
    rows->model->insertElement(std::max(rows->end - 1, rows->firstRow), m_moreRow);
    fillSyncOnRows();
}

void VOlRecentFontSyncLogic::refreshSyncOnRows()
{
    const std::optional<Block> rows = block();
    if (!m_syncOn || !rows || rows->model->indexOf(m_moreRow) < rows->title)
        return;
    fillSyncOnRows();
    if (m_section->isSecondPopupShownBy(this)) {
        m_section->closeSecondPopup();
        if (m_moreRow->isVisible())
            m_section->hoverItem(m_moreRow);
    }
    onHandleFontRecentTitle();
}

// Makes one row for each record, in their order and directly above the more row.
void VOlRecentFontSyncLogic::fillSyncOnRows()
{
    const RecentFontRecordList records = m_records->viewRecords();
    QList<RecentRow *> rows = collectRecentItems();
    while (rows.size() < records.size()) {
        rows.append(new RecentRow(model()));
        model()->insertElement(model()->indexOf(m_moreRow), rows.last());
    }
    while (rows.size() > records.size())
        model()->removeElement(rows.takeLast());

    for (int index = 0; index < rows.size(); ++index) {
        rows.at(index)->setRecord(records.at(index));
        rows.at(index)->setVisible(index < RecordMgr::firstPopupNum());
    }
    m_moreRow->setVisible(records.size() > RecordMgr::firstPopupNum());
}

// Without the guide's rows, which stand above the heading.
QList<RecentRow *> VOlRecentFontSyncLogic::collectRecentItems() const
{
    const std::optional<Block> rows = block();
    if (!rows)
        return {};
    QList<RecentRow *> items;
    for (int index = rows->title; index < rows->end; ++index) {
        if (auto *item = qobject_cast<RecentRow *>(rows->model->element(index)))
            items.append(item);
    }
    return items;
}

bool VOlRecentFontSyncLogic::isPopupItem(VGalleryModelAbstractItem *item) const
{
    return isHiddenRecentRow(item);
}

bool VOlRecentFontSyncLogic::handlesItem(VGalleryModelAbstractItem *item) const
{
    return item && item == m_moreRow && item->isVisible();
}

QWidget *VOlRecentFontSyncLogic::createSecondPopupContent(QWidget *parent, VGalleryModelAbstractItem *)
{
    if (!model())
        return nullptr;
    auto *list = new VGalleryAbstractModel(model()->hostObject(), nullptr);
    auto *content = new VFontSecondPopupContentWidget(list, model(), parent);
    list->setParent(content);

    const QList<RecentRow *> rows = collectRecentItems();
    for (RecentRow *row : rows) {
        if (row->isVisible())
            continue;
        auto *copy = new RecentRow(list);
        copy->setRecord(row->record());
        list->addElement(copy);
        content->setItemData(copy, row);
    }
    if (rows.size() >= RecordMgr::popupTotalNum() && RecordMgr::isRecordSupported()) {
        auto *viewAll = new VOlFontMoreFontTipItem(tr("View all recent font records"), list);
        connect(viewAll, &VGalleryModelAbstractItem::clicked, this,
                &VOlRecentFontSyncLogic::onViewAllRecentFontRecordBtnClicked);
        list->addElement(viewAll);
    }
    return content;
}

void VOlRecentFontSyncLogic::onGuideSyncBtnClicked()
{
    RecordMgr::broadcastEnabledAndSync("1");
    reportRecentCloudClick("enable_sync_promotion");
}

void VOlRecentFontSyncLogic::onEnableSyncBtnClicked()
{
    RecordMgr::broadcastEnabledAndSync("2");
    reportRecentCloudClick("enable_sync_recent");
}

void VOlRecentFontSyncLogic::onRetrySyncBtnClicked()
{
    RecordMgr::broadcastEnabledAndSync("3");
    reportRecentCloudClick("retry_sync");
}

void VOlRecentFontSyncLogic::onSyncedBtnClicked()
{
    RecordMgr::broadcastDisableSyncOnLocal(false);
    reportRecentCloudClick("disable_sync");
}

void VOlRecentFontSyncLogic::onGuideCloseBtnClicked()
{
    RecordMgr::broadcastGuideClosed();
    reportRecentCloudClick("close");
}

void VOlRecentFontSyncLogic::onViewAllRecentFontRecordBtnClicked()
{
    if (m_section && m_section->isSecondPopupVisible())
        m_section->closeSecondPopup();
    if (IVPlumeCore *core = getPlumeCore()) {
        core->openPlace({{"appType", QCoreApplication::applicationName().toLower()},
                         {"entry", popupPositionName(this)},
                         {"action", "mine:font:recent_record"}});
    }
    reportRecentCloudClick("check_all_records");
}
