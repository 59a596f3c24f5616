#pragma once

#include "foundation/host/vshell/vgallerycombobox.h"

#include <QPointer>
#include <QStringList>

class IVDocument;
class VGalleryModelTitleItem;
class VxGalleryModelFontItem;
struct FontChoice;

// The host's font box. Once it is shown it asks the add-on's bridge for its online fonts (createOnlineFonts)
// and drives the returned object by name. Its rows, from the top:
//
//   "最近使用字体", copies of the recent fonts, a split row
//   "公文字体", the official fonts, a split row (only for an official document)
//   "主题字体", its fold button, four VxGalleryModelThemeFontItem, a split row
//   "所有字体", every font in the order of the locale
//
// While another widget stands in for the gallery view, the last block holds only the rows asked for by name.
// The model's indexClicked applies a row's font, and its indexHovered previews it in the document.
class VxGalleryFontComboBox : public VGalleryComboBox
{
    Q_OBJECT
public:
    VxGalleryFontComboBox(QObject *command, QWidget *parent);
    ~VxGalleryFontComboBox() override;

    // The font's row in the list of all fonts, or null.
    virtual VxGalleryModelFontItem *fontItemByName(const QString &name) const;
    int findText(const QString &text) const override;
    // The names of the fonts that a document uses.
    virtual QStringList documentFontList(IVDocument *document) const;

    // What the bridge made for this box, or null.
    QObject *onlineFonts() const;
    // Whether cloud fonts are mixed into the list by name, rather than kept on top of it.
    void setShuffle(bool shuffle);
    // A dot on the box that says that new fonts have arrived.
    void setRemindState(bool remind);

    void updateOfficialVersionFontList();
    Q_INVOKABLE void updateOfficialFontMenuStatus();

    void showPopup() override;

public slots:
    // Notes the clicked font as recently used and closes the popup. The font is applied without it.
    void on_Font_Clicked(int index, int previousIndex);
    void on_RecentFontChanged(const QString &name);

protected:
    // Tells the new online fonts object which form to take.
    virtual void initOnlineFonts();
    virtual bool showsRecentFonts() const;
    virtual void applyItem(VxGalleryModelFontItem *item);
    void applyFont(const FontChoice &font);
    // The heading of the list of all fonts.
    VGalleryModelTitleItem *allFontsTitle() const;

    void commitText(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The place in a font box's popup that a preview card belongs to.
class VxFontPreviewWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VxFontPreviewWidget(QWidget *parent);

    // The card is a window that shows and places itself; it is hidden with the pane.
    void setCenterWidget(QWidget *widget);

signals:
    // The mouse is on the row of an online font.
    void updatePreviewModelItem(const VxGalleryModelFontItem *item);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    QPointer<QWidget> m_center;
};

// The font box of the tool bar, which has a preview pane.
class VxGalleryFontPreviewComboBox : public VxGalleryFontComboBox
{
    Q_OBJECT
public:
    VxGalleryFontPreviewComboBox(QObject *command, QWidget *parent);
    ~VxGalleryFontPreviewComboBox() override;

    VxFontPreviewWidget *getFontPreviewWidget() const;

    // For a popup of somebody else's that lists fonts for this box.
    virtual void onPopupShown();
    // Ends the live preview.
    virtual void onPopupHidden();

    void showPopup() override;

signals:
    // From inside showPopup(), before the popup is shown.
    void beforePopupShow();
    // Each time the model reports a hovered row, -1 for none; before the pane hears of an online font.
    void indexHovered(int index);

private:
    void onRowHovered(int index);

    VxFontPreviewWidget *m_pane;
};
