#include "gallery/section/vxgalleryfontitemreporter.h"

#include "controller/fontuseevent.h"
#include "foundation/addoninfo.h"
#include "foundation/host/vplumebase/ivplumeuserinfo.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/hostservices.h"
#include "foundation/usage/popupposition.h"
#include "foundation/usage/usageevents.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/volfont.h"
#include "gallery/section/vxgalleryfontitemslocator.h"
#include "recent/section/recentfontusage.h"
#include "recent/section/volgallerymodelrecentfontitem.h"

namespace {

QString yesOrNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

VxGalleryFontItemReporter::VxGalleryFontItemReporter(VOlFont &section, SectionUsage &events)
    : QObject(&section)
    , m_section(section)
    , m_events(events)
{
    connect(section.comboBox(), qOverload<int>(&VGalleryComboBox::indexClicked), this,
            &VxGalleryFontItemReporter::onIndexClicked);
}

void VxGalleryFontItemReporter::onIndexClicked(int index)
{
    const VGalleryAbstractModel *model = m_section.galleryModel();
    const auto *row = model ? qobject_cast<VxGalleryModelFontItem *>(model->element(index)) : nullptr;
    if (!row)
        return;
    if (const VOlFontGalleryModelFontItem *online = onlineRowAt(model, index))
        reportCloudFontUse(*online);
    reportUsage(*row, index);
    // A clickable one has reported itself.
    const auto *recent = qobject_cast<const VOlGalleryModelRecentFontItem *>(row);
    if (recent && !recent->isClickable())
        reportRecentFontClick(recent);
}

void VxGalleryFontItemReporter::reportCloudFontUse(const VOlFontGalleryModelFontItem &row)
{
    QMap<QString, QString> fields{{"from", popupPositionName(this)}, {"policy", row.m_policy}};
    if (IVPlumeUserInfo *userInfo = getPlumeUserInfo())
        fields.insert("user_layer_id", userInfo->layerIds(kModuleName, "#"));
    postFontUse(row, fields);
    m_events.onOnlineItemClicked(row, kDownloadedList);
}

void VxGalleryFontItemReporter::reportUsage(const VxGalleryModelFontItem &row, int index) const
{
    const auto *online = qobject_cast<const VOlFontGalleryModelFontItem *>(&row);
    postGeneralEvent("plume_font_usage",
                     {{"font_name", row.text()},
                      {"downloaded", yesOrNo(row.isDownloaded())},
                      {"font_id", online ? QString::number(online->fontId()) : "-1"},
                      {"highlight", yesOrNo(online && online->isHighlightShown())},
                      {"division", divisionOf(index)}},
                     0, 0, kPostOneInThousand);
}

QString VxGalleryFontItemReporter::divisionOf(int index) const
{
    const QString searchResults = QStringLiteral("搜索结果");
    VxGalleryFontItemsLocator *locator = m_section.itemsLocator();
    if (index < locator->locateRecentFontsTitle())
        return searchResults;
    if (index < locator->locateThemeFontsTitle())
        return QStringLiteral("最近使用");
    if (index < locator->locateCloudFontsTitle())
        return QStringLiteral("主题字体");
    const int allFonts = locator->locateAllFontsTitle();
    if (index < allFonts)
        return QStringLiteral("云字体");
    return index > allFonts ? QStringLiteral("所有字体") : searchResults;
}
