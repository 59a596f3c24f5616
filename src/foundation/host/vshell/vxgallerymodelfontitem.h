#pragma once

#include "foundation/host/vshell/vgallerymodelitems.h"

// A font of the host's font list, drawn in its own face. Its text is the font's name.
class VxGalleryModelFontItem : public VGalleryModelTextItem
{
    Q_OBJECT
public:
    // A private font is a cloud font, downloaded or not.
    VxGalleryModelFontItem(const QString &name, VGalleryAbstractModel *model, bool openType = false,
                           bool isPrivate = false);

    static bool isNeedFontTypeIcon();
    // The room before the name.
    static int getDrawTextOffset();

    bool isOpenType() const;
    void setOpenType(bool openType);
    bool isPrivate() const;

    // Whether the row may give way when the recently used fonts change. True by default.
    virtual bool removableInFontChange() const;
    // Whether hovering the row updates the preview pane. False by default.
    virtual bool isOnlineFontType() const;
    // Only a downloaded font is previewed in the document or applied. True by default.
    virtual bool isDownloaded() const;
    virtual QString getPreviewWidgetText() const;
    virtual QString getPreviewWidgetIcon() const;
    virtual QString getPreviewPngPath() const;

    QSize sizeHint() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
    VGalleryModelAbstractItem *clone(VGalleryAbstractModel *model) const override;

protected:
    VxGalleryModelFontItem(const VxGalleryModelFontItem &other, VGalleryAbstractModel *model);

private:
    bool m_openType;
    bool m_private;
};

// One of the four theme fonts of the document.
class VxGalleryModelThemeFontItem : public VxGalleryModelFontItem
{
    Q_OBJECT
public:
    enum Role { NoRole = 0, Headings = 1, Body = 2 };
    enum Script { Latin = 1, EastAsian = 3 };

    VxGalleryModelThemeFontItem(VGalleryAbstractModel *model, int role, int script);

    int role() const;
    int script() const;

    bool removableInFontChange() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

private:
    int m_role;
    int m_script;
};
