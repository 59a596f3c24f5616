#pragma once

#include "foundation/platform/plainfacetext.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

// The row of one of the document's theme fonts, labelled with its role. It has no buttons.
class VOlfGalleryModelThemeItem : public VOlfGalleryModelItem
{
    Q_OBJECT
public:
    // Role and script are those of VxGalleryModelThemeFontItem.
    VOlfGalleryModelThemeItem(VGalleryAbstractModel *model, const PlumeFont &font, int role, int script);

    int themeRole() const { return m_role; }
    int themeScript() const { return m_script; }

    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

private:
    QString roleLabel() const;

    int m_role;
    PlainFaceText::Picture m_labelPicture;
    int m_script;
};
