#pragma once

#include "controller/catalogue/volfontrecommendfont.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"

#include <QPointer>

// The row of one cloud font in the classic drop-down, and that font's record. A click on a font that is not
// here yet downloads it, after a login if need be.
//
// The weights of a family each have a row, and a copy of it in the family's own model, which the second popup
// shows. Only the first of those rows is visible: the family row.
class VOlFontGalleryModelFontItem : public VxGalleryModelFontItem, public VOlFontRecommendFont
{
    Q_OBJECT
public:
    // The property that names the list a row is in, for usage events.
    static constexpr char kBelongListProperty[] = "belong_list";
    // The property that holds the key of the download that the last click asked for.
    static constexpr char kDownloadKeyProperty[] = "download_key";

    VOlFontGalleryModelFontItem(const QString &text, VGalleryAbstractModel *model, bool openType);

    QString fontName() const { return m_fontName; }
    qint64 fontId() const { return m_fontID; }
    QString belongList() const;
    // What is drawn: the family's name on a family row, the weight's in its popup, else the text.
    QString displayName() const;

    void setFontName(const QString &name) { m_fontName = name; }
    void setFontId(qint64 id) { m_fontID = id; }
    void setVipFont(bool vip) { m_vipFont = vip; }
    void setFontPrice(float price) { m_fontPrice = price; }
    void setBusinessFont(bool business) { m_businessFont = business; }
    void setFontFamily(const QString &family) { m_fontFamily = family; }
    // The weight's name.
    void setFontDataString1(const QString &weight) { m_fontWeight = weight; }
    // All of the above, and the privilege names.
    void setFontData(const VOlFontFontData &font);
    // Becomes the row of that font, not yet downloaded, or an empty row.
    void showFont(const VOlFontRecommendFont &font);
    void clearFont();

    void setDownloaded(bool downloaded) { m_downloaded = downloaded; }
    void setShowDisplayName(bool show) { m_showDisplayName = show; }
    // Marks a row of a second popup, whose download counts as that of every section.
    void setInPopupList(bool inPopupList) { m_inPopupList = inPopupList; }
    // A recommendation never becomes downloaded: it gets another font instead.
    bool isRecommendedRow() const { return m_recommendedRow; }
    void setRecommendedRow(bool recommended) { m_recommendedRow = recommended; }

    VGalleryAbstractModel *ownerModel() const { return m_ownerModel; }
    void setOwnerModel(VGalleryAbstractModel *familyModel) { m_ownerModel = familyModel; }
    bool isFamilyRow() const;
    // This row's copy in the family's model, or null.
    VOlFontGalleryModelFontItem *sameFontInFamily() const;

    // These two setters reach that copy too. The second has hovers reported, whatever its name says.
    void setHighLight(bool on);
    void setSkipHoverFlag(bool report);
    bool isHighlightShown() const;
    bool reportsHover() const { return m_recommendedRow || m_hoverReport; }

    void requestDownload();
    bool isDownloading() const;
    // Which of the nine loading pictures shows.
    int loadingFrame() const { return m_loadingFrame; }

    bool isClickable() const override { return true; }
    bool isSelectable() const override;
    void click() override;
    QString detail() const override { return {}; }
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;
    VGalleryModelAbstractItem *clone(VGalleryAbstractModel *model) const override;
    bool isOnlineFontType() const override { return !isFamilyRow(); }
    bool isDownloaded() const override { return m_downloaded; }
    QString getPreviewWidgetText() const override { return {}; }
    QString getPreviewWidgetIcon() const override { return {}; }
    QString getPreviewPngPath() const override { return m_previewPath; }

public slots:
    // The font's running downloader, or null. The host calls it by name.
    QObject *getDownloaderObject() const;

signals:
    // From inside setHighLight, on or off, before the row's copy in the family's model follows.
    void setFontHightLight(const QString &name, bool on);

private:
    VOlFontGalleryModelFontItem(const VOlFontGalleryModelFontItem &other, VGalleryAbstractModel *model);
    void followController();
    void startDownload();
    void updateDownloadProgress(qint64 id, int percent);
    void onDownloadFinished(qint64 id, bool ok);
    void onLocalFontDataCacheRefreshed();
    void drawFontName(QPainter *painter, const QRect &rect) const;

    int m_loadingFrame = 1;
    bool m_downloaded = false;
    bool m_highlight = false;
    QString m_previewPath;
    bool m_hoverReport = false;
    bool m_inPopupList = false;
    QPointer<VGalleryAbstractModel> m_ownerModel;
    bool m_showDisplayName = false;
    bool m_recommendedRow = false;
};

// The model's row at the index, if it is a cloud font's.
inline VOlFontGalleryModelFontItem *onlineRowAt(const VGalleryAbstractModel *model, int index)
{
    return model ? qobject_cast<VOlFontGalleryModelFontItem *>(model->element(index)) : nullptr;
}

// The colour of font names in the gallery.
QColor galleryTextColor();
