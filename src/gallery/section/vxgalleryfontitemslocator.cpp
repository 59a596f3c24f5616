#include "gallery/section/vxgalleryfontitemslocator.h"

#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "gallery/section/volfont.h"

namespace {

// The headings stand near the top of a list that may be very long.
constexpr int kRowsSearched = 50;

} // namespace

VxGalleryFontItemsLocator::VxGalleryFontItemsLocator(VOlFont *section)
    : QObject(section)
    , m_model(section ? section->galleryModel() : nullptr)
{}

int VxGalleryFontItemsLocator::locateRecentFontsTitle()
{
    return findTitleItem(m_recentTitle, QStringLiteral("最近使用字体"));
}

int VxGalleryFontItemsLocator::locateOfficialFontsTitle()
{
    return findTitleItem(m_officialTitle, QStringLiteral("公文字体"));
}

int VxGalleryFontItemsLocator::locateThemeFontsTitle()
{
    return findTitleItem(m_themeTitle, QStringLiteral("主题字体"));
}

int VxGalleryFontItemsLocator::locateCloudFontsTitle()
{
    return findTitleItem(m_cloudTitle, QStringLiteral("云字体"));
}

int VxGalleryFontItemsLocator::locateAllFontsTitle()
{
    return findTitleItem(m_allFontsTitle, QStringLiteral("所有字体"));
}

VGalleryModelTitleItem *VxGalleryFontItemsLocator::recentFontsTitleItem()
{
    if (!m_recentTitle)
        locateRecentFontsTitle();
    return m_recentTitle;
}

VxGalleryModelFontItem *VxGalleryFontItemsLocator::findFontItem(const QString &text, int startIndex) const
{
    if (!m_model || startIndex < 0)
        return nullptr;
    for (int index = startIndex; index < m_model->count(); ++index) {
        auto *font = qobject_cast<VxGalleryModelFontItem *>(m_model->element(index));
        if (font && font->text() == text)
            return font;
    }
    return nullptr;
}

int VxGalleryFontItemsLocator::findTitleItem(Title &cache, const QString &text)
{
    if (!m_model)
        return -1;
    for (int index = 0; !cache && index < qMin(m_model->count(), kRowsSearched); ++index) {
        auto *title = qobject_cast<VxGalleryModelFontTitleItem *>(m_model->element(index));
        if (title && title->text() == text)
            cache = title;
    }
    return m_model->indexOf(cache);
}
