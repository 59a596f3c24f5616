#pragma once

#include "gallery/previewcard/volfontpreviewwidget.h"

#include <QPointer>

class SectionUsage;
class VOlFont;
class VOlFontGalleryModelFontItem;
class VxGalleryModelFontItem;

// Follows the pointer over a section's cloud fonts: reports the hovers, and shows the font on the preview
// card if the combo box has a pane for one.
class SectionPreview : public QObject
{
    Q_OBJECT
public:
    SectionPreview(VOlFont &section, SectionUsage &events);

    void attach();
    // Null without a pane.
    VOlFontPreviewWidget *card() const { return m_card; }
    void startDelayTimer();
    void showPreviewFor(const VOlFontFontData &font, const QString &pictureAddress,
                        const QString &picturePath, const QString &moduleName = {},
                        const QString &pageName = {});

private:
    void onGalleryViewIndexHovered(int index);
    void onUpdatePreviewModelItem(const VxGalleryModelFontItem *item);
    void giveReportFields(const VOlFontGalleryModelFontItem &row);
    void showCatalogueFont(qint64 id);
    void showRecentFont(qint64 id);

    VOlFont &m_section;
    SectionUsage &m_events;
    QPointer<VOlFontPreviewWidget> m_card;
};
