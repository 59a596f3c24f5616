#include "gallery/section/sectionpreview.h"

#include "controller/catalogue/volfontrecommendpool.h"
#include "controller/volfontcontroller.h"
#include "foundation/fonts/fontcache.h"
#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/hostobjects.h"
#include "foundation/identifiers.h"
#include "foundation/network/urls.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/volfont.h"
#include "recent/section/volgallerymodelrecentfontitem.h"

#include <QFile>

namespace {

constexpr char kEntryIdProperty[] = "__glyphora_OlFontEntryId__";

VPlumePreviewData cardLayout()
{
    VPlumePreviewData data;
    data.placement = PlacedBySubclass;
    data.pictureSize = VLiteStyle::dpiScaledSize(354, 220);
    data.cardSize = VLiteStyle::dpiScaledSize(370, 288);
    return data;
}

} // namespace

SectionPreview::SectionPreview(VOlFont &section, SectionUsage &events) : m_section(section), m_events(events)
{}

void SectionPreview::attach()
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    model->setProperty(kEntryIdProperty, generateUniqueId());
    connect(model, &VGalleryAbstractModel::indexHovered, this, &SectionPreview::onGalleryViewIndexHovered);

    const auto *combo = qobject_cast<VxGalleryFontPreviewComboBox *>(m_section.comboBox());
    VxFontPreviewWidget *pane = combo ? combo->getFontPreviewWidget() : nullptr;
    if (!pane)
        return;
    m_card = new VOlFontPreviewWidget(pane, cardLayout());
    m_card->setProperty("downloadSource", addressOf(model));
    pane->setCenterWidget(m_card);
    connect(pane, &VxFontPreviewWidget::updatePreviewModelItem, this,
            &SectionPreview::onUpdatePreviewModelItem);
}

void SectionPreview::startDelayTimer()
{
    if (m_card)
        m_card->startDelayTimer();
}

void SectionPreview::showPreviewFor(const VOlFontFontData &font, const QString &pictureAddress,
                                    const QString &picturePath, const QString &moduleName,
                                    const QString &pageName)
{
    if (!m_card)
        return;
    if (const VGalleryAbstractModel *model = m_section.galleryModel())
        m_card->setProperty(kEntryIdProperty, model->property(kEntryIdProperty));
    m_card->setProperty("module_name", moduleName);
    m_card->setProperty("page_name", pageName);
    m_card->showPreview(font, pictureAddress, picturePath);
}

void SectionPreview::onGalleryViewIndexHovered(int index)
{
    const VOlFontGalleryModelFontItem *row = onlineRowAt(m_section.galleryModel(), index);
    if (!row || !row->reportsHover())
        return;
    giveReportFields(*row);
    m_events.reportRowHover(*row);
}

void SectionPreview::onUpdatePreviewModelItem(const VxGalleryModelFontItem *item)
{
    startDelayTimer();
    m_section.closeSecondPopup();
    const auto *row = qobject_cast<const VOlFontGalleryModelFontItem *>(item);
    if (!row || !row->isPrivate() || !row->isVisible() || !row->isEnabled() || !VOlFontController::instance())
        return;
    // The card reports as it shows, and the host may ask for it before it tells of the hover.
    if (row->reportsHover())
        giveReportFields(*row);
    if (qobject_cast<const VOlGalleryModelRecentFontItem *>(row))
        showRecentFont(row->fontId());
    else
        showCatalogueFont(row->fontId());
}

// No address is known of a recent font's picture, so it shows only once it is in the cache.
void SectionPreview::showRecentFont(qint64 id)
{
    if (id <= 0)
        return;
    const VOlFontFontData font = VOlFontController::instance()->getFontDataById(id);
    const QString picturePath = previewImagePath(QString::number(id));
    if (font.m_fontID == id && QFile::exists(picturePath))
        showPreviewFor(font, {}, picturePath);
}

void SectionPreview::giveReportFields(const VOlFontGalleryModelFontItem &row)
{
    if (!m_card)
        return;
    m_card->setProperty("entry_id", m_events.entryId());
    m_card->setProperty("first_entry", m_events.firstEntry());
    m_card->setProperty("pre_vlm", m_events.preVlm());
    m_card->setProperty("recommend_id", row.recommendId);
    m_card->setProperty("belong_list", row.belongList());
}

void SectionPreview::showCatalogueFont(qint64 id)
{
    const VOlFontController *controller = VOlFontController::instance();
    const VOlFontRecommendFont *font = findFontDataById(controller->recommendPool()->allFonts(), id);
    if (!font)
        font = findFontDataById(controller->userDownloadedFonts(), id);
    if (font)
        showPreviewFor(*font, ensureHttpScheme(font->bigPreviewUrl), previewImagePath(QString::number(id)));
}
