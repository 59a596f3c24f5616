#pragma once

#include "gallery/previewcard/vplumecommonpreviewdlg.h"

#include <QHash>
#include <QTimer>

#include <functional>

class QPushButton;
class VLiteClickableLabel;
class VLiteLabel;
struct FontReportEvent;
struct VOlFontFontData;

// The card that shows an online font's picture and name beside a font drop-down, with a login prompt for
// users who are not logged in.
//
// Its creator steers it with properties. Placement: "UseHostAsAnchor", "PosXOffset" and "ShowOnLeftFirst".
// Usage events: "first_entry", "entry_id", "page_name", "module_name", "belong_list", "recommend_id",
// "pre_vlm".
class VOlFontPreviewWidget : public VPlumeCommonPreviewDlg
{
    Q_OBJECT
public:
    // The parent is the first host widget. The record gives the placement and the two sizes.
    VOlFontPreviewWidget(QWidget *parent, const VPlumePreviewData &data);

    using VPlumeCommonPreviewDlg::showPreview;
    // Fills, places and shows the card. The picture is downloaded into the file when that does not exist.
    void showPreview(const VOlFontFontData &font, const QString &pictureAddress, const QString &pictureFile);
    // Hides the card in half a second, unless the pointer enters it or another font is shown first.
    void startDelayTimer();
    // In the menu list, usage events leave through sigV2ShowPreview instead of being posted.
    void setMenuListHover(bool inMenuList) { m_inMenuList = inMenuList; }

signals:
    // In the menu list, each time the card would post a usage event: that event's fields and name.
    void sigV2ShowPreview(const QHash<QString, QString> &params, const QString &eventName);
    // Asks the creator to download the font. The card has no control of its own that does.
    void sigDownloadFont(int downloadKind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void buildLayout() override;
    bool placeBesideHost() override;

private:
    struct Footer
    {
        QString labelText;
        QString styleSheet;
        QString buttonText;
        std::function<void()> callback;
    };

    void createFooter();
    void createExtraLines();
    static QString agreementLinkText();
    // Returns the height that the lines add to the card.
    int showExtraLines(const VOlFontFontData &font);
    void refreshFooter(const VOlFontFontData &font);
    void setFooter(const std::optional<Footer> &footer);
    void onFooterButtonClicked();
    FontReportEvent previewEvent(const VOlFontFontData &font) const;
    void report(const FontReportEvent &event);
    // False when the pointer is on a widget that belongs to the card but lies outside it.
    bool trackPointer(const QPoint &globalPos);
    bool isOnOwnControl(const QPoint &globalPos) const;

    QWidget *m_footer = nullptr;
    QLabel *m_footerLabel = nullptr;
    QPushButton *m_footerButton = nullptr;
    std::function<void()> m_footerCallback;
    QWidget *m_spacer = nullptr;
    VLiteLabel *m_infoLine = nullptr;
    VLiteClickableLabel *m_sourceLine = nullptr;
    VLiteLabel *m_agreementLine = nullptr;
    QTimer m_delayTimer;
    bool m_pointerInside = false;
    bool m_inMenuList = false;
};
