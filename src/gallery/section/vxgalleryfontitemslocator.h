#pragma once

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelitems.h"

#include <QPointer>

class VOlFont;
class VxGalleryModelFontItem;

// Finds the headings of the host's font list by their texts, and remembers each one that it has found.
class VxGalleryFontItemsLocator : public QObject
{
    Q_OBJECT
public:
    explicit VxGalleryFontItemsLocator(VOlFont *section);

    // The heading's index, or -1.
    int locateRecentFontsTitle();
    int locateOfficialFontsTitle();
    int locateThemeFontsTitle();
    int locateCloudFontsTitle();
    int locateAllFontsTitle();
    VGalleryModelTitleItem *recentFontsTitleItem();

    // These two headings show the section's translations, so their texts would not find them.
    void setCloudFontsTitle(VGalleryModelTitleItem *title) { m_cloudTitle = title; }
    void setAllFontsTitle(VGalleryModelTitleItem *title) { m_allFontsTitle = title; }

    // The first font row with this text at or after the index; null for an index outside the list.
    VxGalleryModelFontItem *findFontItem(const QString &text, int startIndex) const;

private:
    using Title = QPointer<VGalleryModelTitleItem>;
    int findTitleItem(Title &cache, const QString &text);

    QPointer<VGalleryAbstractModel> m_model;
    Title m_recentTitle;
    Title m_themeTitle;
    Title m_cloudTitle;
    Title m_allFontsTitle;
    Title m_officialTitle;
};
