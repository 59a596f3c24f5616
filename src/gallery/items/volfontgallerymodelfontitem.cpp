#include "gallery/items/volfontgallerymodelfontitem.h"

#include "controller/download/volfontdownloadermgr.h"
#include "controller/volfontcontroller.h"
#include "controller/volfontlogincontinuationshortenlogic.h"
#include "foundation/account.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/hostobjects.h"
#include "foundation/usage/popupposition.h"
#include "foundation/usage/usageevents.h"

using Item = VOlFontGalleryModelFontItem;

namespace {

constexpr int kFirstLoadingFrame = 1;
constexpr int kLoadingSteps = 8;

VOlFontDownloaderMgr *downloaderMgr()
{
    const VOlFontController *controller = VOlFontController::instance();
    return controller ? controller->downloaderMgr() : nullptr;
}

} // namespace

Item::VOlFontGalleryModelFontItem(const QString &text, VGalleryAbstractModel *model, bool openType)
    : VxGalleryModelFontItem(text, model, openType, true)
{
    followController();
}

Item::VOlFontGalleryModelFontItem(const Item &other, VGalleryAbstractModel *model)
    : VxGalleryModelFontItem(other, model)
    , VOlFontRecommendFont()
    , m_downloaded(other.isDownloaded())
    , m_previewPath(other.getPreviewPngPath())
    , m_hoverReport(other.m_hoverReport)
{
    setFontData(other);
    followController();
}

VGalleryModelAbstractItem *Item::clone(VGalleryAbstractModel *model) const
{
    return new Item(*this, model);
}

void Item::followController()
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    connect(controller, &VOlFontController::sigLocalFontDataCacheRefreshed, this,
            &Item::onLocalFontDataCacheRefreshed);
    connect(controller->downloaderMgr(), &VOlFontDownloaderMgr::downloadFontProgressUpdate, this,
            &Item::updateDownloadProgress);
    connect(controller->downloaderMgr(), &VOlFontDownloaderMgr::downloadFontFinishedDetail, this,
            &Item::onDownloadFinished);
}

QString Item::belongList() const
{
    return property(kBelongListProperty).toString();
}

QString Item::displayName() const
{
    if (isFamilyRow())
        return m_fontFamily;
    return m_showDisplayName && !m_fontWeight.isEmpty() ? m_fontWeight : text();
}

void Item::setFontData(const VOlFontFontData &font)
{
    setFontName(font.m_fontName);
    setFontId(font.m_fontID);
    setVipFont(font.m_vipFont);
    setFontPrice(font.m_fontPrice);
    setBusinessFont(font.m_businessFont);
    setFontFamily(font.m_fontFamily);
    setFontDataString1(font.m_fontWeight);
    m_privilegeNames = font.m_privilegeNames;
}

void Item::showFont(const VOlFontRecommendFont &font)
{
    static_cast<VOlFontRecommendFont &>(*this) = font;
    setText(font.m_fontName);
    m_loadingFrame = kFirstLoadingFrame;
    m_downloaded = false;
    m_previewPath = previewImagePath(QString::number(font.m_fontID));
    setHighLight(false);
}

void Item::clearFont()
{
    Item *copy = sameFontInFamily();
    static_cast<VOlFontRecommendFont &>(*this) = {};
    setFontId(0);
    setText({});
    m_loadingFrame = kFirstLoadingFrame;
    m_downloaded = false;
    m_previewPath.clear();
    setHighLight(false);
    if (copy)
        copy->setHighLight(false);
}

bool Item::isFamilyRow() const
{
    return m_ownerModel && m_ownerModel->count() > 1;
}

Item *Item::sameFontInFamily() const
{
    for (int index = 0; m_ownerModel && index < m_ownerModel->count(); ++index) {
        Item *copy = onlineRowAt(m_ownerModel, index);
        if (copy && copy->text() == text())
            return copy;
    }
    return nullptr;
}

void Item::setHighLight(bool on)
{
    m_highlight = on;
    notifyStatusChanged();
    emit setFontHightLight(m_fontName, on);
    if (Item *copy = sameFontInFamily())
        copy->setHighLight(on);
}

void Item::setSkipHoverFlag(bool report)
{
    m_hoverReport = report;
    if (Item *copy = sameFontInFamily())
        copy->setSkipHoverFlag(report);
}

bool Item::isHighlightShown() const
{
    for (int index = 0; m_ownerModel && index < m_ownerModel->count(); ++index) {
        const Item *weight = onlineRowAt(m_ownerModel, index);
        if (weight && weight->isHighlightShown())
            return true;
    }
    return m_highlight;
}

bool Item::isSelectable() const
{
    return m_downloaded && isLoggedIn();
}

void Item::click()
{
    if (VOlFontController *controller = VOlFontController::instance())
        controller->clearDownloadKey();
    if (!property("NotDownload").toBool()) {
        requestDownload();
        if (m_highlight)
            setHighLight(false);
    }
    emit clicked();
}

void Item::requestDownload()
{
    VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    if (!isLoggedIn()) {
        VOlFontLoginContinuationShortenLogic *continuation = controller->loginContinuationLogic();
        if (continuation->isLogin())
            continuation->login(this);
        else
            requestLoginFromGallery();
        return;
    }
    const QString key = controller->renewDownloadKey();
    if (isDownloading())
        return;
    setProperty(kDownloadKeyProperty, key);
    if (!m_downloaded)
        startDownload();
}

void Item::startDownload()
{
    const VOlFontController *controller = VOlFontController::instance();
    VOlFontDownloadInfo order;
    order.fontName = m_fontName;
    order.fontId = m_fontID;
    order.vip = m_vipFont;
    order.price = m_fontPrice;
    order.business = m_businessFont;
    order.privilegeNames = m_privilegeNames;
    order.from = popupPositionName(this);
    order.channel = QStringLiteral("%1_font19_cjrec_nullvw_|%2|").arg(order.from, abTestGroupCode());
    order.subChannel = QStringLiteral("%1_font19_startrec").arg(vrt::appName());
    order.policy = m_policy;
    order.downloadKey = controller->downloadKey();
    order.caller = this;
    controller->downloaderMgr()->startDownload(order);

    // By these a section knows its own downloads.
    if (VOlFontDownloader *downloader = controller->downloaderMgr()->downloader(m_fontID)) {
        downloader->setProperty("DropMenuFlag", true);
        downloader->setProperty("downloadSource", addressOf(parent()));
        downloader->setInPopupList(m_inPopupList);
    }
    notifyStatusChanged();
}

QObject *Item::getDownloaderObject() const
{
    const VOlFontDownloaderMgr *manager = downloaderMgr();
    return manager ? manager->downloader(m_fontID) : nullptr;
}

bool Item::isDownloading() const
{
    const VOlFontDownloaderMgr *manager = downloaderMgr();
    return manager && manager->isDownloading(m_fontID);
}

void Item::updateDownloadProgress(qint64 id, int percent)
{
    if (id != m_fontID)
        return;
    m_loadingFrame = kFirstLoadingFrame + qBound(0, percent, 100) * kLoadingSteps / 100;
    notifyStatusChanged();
}

void Item::onDownloadFinished(qint64 id, bool ok)
{
    if (id != m_fontID)
        return;
    m_downloaded = ok && !m_recommendedRow;
    if (!ok) {
        m_loadingFrame = kFirstLoadingFrame;
        setHighLight(false);
    }
    notifyStatusChanged();
}

void Item::onLocalFontDataCacheRefreshed()
{
    const VOlFontController *controller = VOlFontController::instance();
    if (!controller)
        return;
    const VOlFontFontData font = controller->getFontDataById(m_fontID);
    if (font.m_fontID != m_fontID)
        return;
    m_businessFont = font.m_businessFont;
    m_fontPrice = font.m_fontPrice;
    m_vipFont = font.m_vipFont;
    m_privilegeNames = font.m_privilegeNames;
}
