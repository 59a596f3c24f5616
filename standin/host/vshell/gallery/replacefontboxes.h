#pragma once

#include "foundation/host/vshell/vxgalleryfontcombobox.h"

// A font box in which the recommended cloud fonts stand directly above the installed ones.
class CompactFontComboBox : public VxGalleryFontComboBox
{
    Q_OBJECT
public:
    using VxGalleryFontComboBox::VxGalleryFontComboBox;

    VxGalleryModelFontItem *fontItemByName(const QString &name) const override;

protected:
    void initOnlineFonts() override;
    // Runs once, when the add-on has recommendations.
    virtual void insertRecommendations();

private slots:
    void onRecommendFontsBuilt();

private:
    bool m_recommended = false;
};

// The PDF application's choice of a replacement font. It downloads a cloud font before it applies it.
// The add-on knows this class and the next by their names.
class VxPdfReplaceFontComboBox : public CompactFontComboBox
{
    Q_OBJECT
public:
    VxPdfReplaceFontComboBox(QObject *command, QWidget *parent);

protected:
    void insertRecommendations() override;
    bool showsRecentFonts() const override;
    void applyItem(VxGalleryModelFontItem *item) override;

private slots:
    void onDownloadProgress(int percent);
    void onDownloaded(int code);

private:
    void onRowInserted(int index, VGalleryModelAbstractItem *row);
    void download(VxGalleryModelFontItem *item);
    void forgetDownload();

    QPointer<QObject> m_downloader;
    QString m_downloadedName;
};

// The same with every recommended font.
class VxPdfReplaceFontMoreView : public VxPdfReplaceFontComboBox
{
    Q_OBJECT
public:
    using VxPdfReplaceFontComboBox::VxPdfReplaceFontComboBox;

protected:
    void insertRecommendations() override;
};
