#pragma once

#include "foundation/host/nuolite/vlitepopupwidget.h"
#include "foundation/host/vplumebase/plumefont.h"
#include "foundation/host/vshell/vgallerymodelabstractitem.h"
#include "foundation/usage/usageevents.h"
#include "menulist/data/typeicon.h"

#include <QPointer>

#include <functional>

struct FontNameDrawInfo;
struct FontNamePiece;

class FontRowSearchPage;
class FontRowSection;
class VGalleryView;
class VOlfPlumeFontInstaller;

// One font of the menu list: its name in its own face, its install state, and buttons to download and to pin
// it. A click uses an installed font and downloads any other. The row only signals what the user wants; the
// controller applies, pins and shows the tooltips.
//
// A list may hold ten thousand rows, so the row of a local font makes no connection and no allocation of its
// own, and only the hovered row sees its view's events.
class VOlfGalleryModelItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
    // For the host's UI automation.
    Q_PROPERTY(QString qtspyItemFlag READ fontName)
    Q_PROPERTY(int installState READ installState)
public:
    enum InstallState { NotInstalled = 0, Downloading = 1, JustInstalled = 2, Failed = 3, Installed = 4 };
    // Neither of the first two has a pin button. The controller leaves a row that is NeverPinnable alone.
    enum PinState { NeverPinnable = 0, NoPinButton = 1, Pinned = 2, Unpinned = 3 };

    VOlfGalleryModelItem(VGalleryAbstractModel *model, const PlumeFont &font);

    // Runs once, when the row is first hovered or chosen, which is before its first signal. Most rows never
    // are, and so need no connections.
    using Wiring = void (*)(VOlfGalleryModelItem *row);
    void setWiring(Wiring wiring) { m_wiring = wiring; }

    const PlumeFont *fontData() const { return &m_font; }
    QString fontName() const { return m_font.name; }
    // A cloud font that the system has already becomes a local font.
    void setFont(const PlumeFont &font);
    // Null without a controller.
    VOlfPlumeFontInstaller *installer() const;

    InstallState installState() const { return m_installState; }
    void setInstallState(InstallState state);
    bool isDownloading() const { return m_installState == Downloading; }
    bool isInstalled() const { return m_installState == Installed; }
    PinState pinState() const { return m_pinState; }
    void setPinState(PinState state);
    void setTypeIcon(TypeIcon typeIcon);
    // In design pixels.
    void setIndent(int indent) { m_indent = indent; }
    // Colours the part of the name that the text matches, as it stands or as pinyin.
    void matchPinyin(const QString &text);
    // Where the text matches the name, as matchPinyin() finds it; false without a match.
    static bool findMatch(const QString &text, const QString &name, int *start, int *length);
    // The runs of a name as a row draws them, each in its colour: with a match, the part before it, the
    // match highlighted, and the part after it.
    static QList<FontNamePiece> namePieces(const QString &name, int matchStart, int matchLength);

    // Both are made on first use.
    QString resourceUuid() const;
    QString downloadKey() const;
    void setResourceUuid(const QString &uuid) { m_resourceUuid = uuid; }

    VGalleryView *galleryView() const;
    // Empty without a view.
    QRect globalRect() const;

    // What choosing the font does: the notice of its terms, the login, then its use or its download.
    void onClicked();
    // Installs the font without any of those checks.
    void installWithCallback(std::function<void(bool installed)> done);
    // Leaves on the installer what the batch button reports about this row.
    void prepareBatchDownload();
    // The place of a set in the side panel, from 1; 0 for a row outside that panel.
    int fontSetPosition(const QString &title) const;

    void showToolTip();
    void hideToolTip();
    void pinByShortcut();
    void showShortcutTip();

    void reportClick(bool byMouse);

    bool eventFilter(QObject *watched, QEvent *event) override;
    QSize sizeHint() const override;
    static QSize rowSize();
    // How a row draws its name while no search marks a part of it, but for the text.
    static FontNameDrawInfo plainNameLook();
    void setHovered(bool hovered) override;
    bool isClickable() const override { return true; }
    void click() override;
    bool isSelectable() const override { return false; }
    bool hitTestSubIcon(const QPoint &topLeft, const QPoint &pos) override;
    void setHoveredOnSubIcon(bool hovered) override;
    bool hoveredOnSubIcon() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

signals:
    // The row itself was clicked, and not one of its buttons.
    void sigClick();
    // The pin button was clicked, or Shift+Enter pressed, and the pin list had room; true to pin.
    void sigPinBtnClick(bool pin);
    // False for a retry.
    void sigDownloadBtnClick(bool firstAttempt);
    // An installed font was chosen.
    void sigUsed();
    // The font that this row downloaded is ready to be applied.
    void sigApply();
    // The mouse rests on the name, and no longer does.
    void sigContentHoveredEnter();
    void sigContentHoveredLeave();
    // While the row is hovered: the mouse rests on one of its buttons, Shift+Enter found the pin list full,
    // or a moment after showShortcutTip().
    void sigShowTooltip(const QString &text, VLitePopupWidget::PopupDir direction, const QRect &globalRect);
    // From hideToolTip(): the row was left or clicked, the mouse moved onto or off a button, or the model hid
    // its tooltip. Also after a pin by Shift+Enter.
    void sigHideTooltip();

protected:
    QRect contentRect(const QRect &rect) const;
    void drawRowBackground(QPainter *painter, const QRect &rect) const;
    void drawName(QPainter *painter, const QRect &rect) const;

private:
    enum class SubIcon : quint8 { None, Download, Pin };

    void wire();
    void attachInstaller();
    void onInstallStarted();
    void onInstallProgress(int percent);
    void onInstalled();
    void onDownloadSucceeded();
    void onInstallFailed();
    void onUninstalled();

    bool hasPinButton() const { return m_pinState == Pinned || m_pinState == Unpinned; }
    bool isPinRefused() const;
    void clickPinButton();
    QString pinToolTip() const;

    // Drawing. What draws at the trailing end returns the room that it took, or an empty rectangle.
    QRect trailingArea(const QRect &rect) const;
    QRect downloadIconRect(const QRect &area) const;
    QRect pinIconRect(const QRect &area) const;
    QRect stateIconRect(const QRect &area) const;
    QRect drawBadge(QPainter *painter, const QRect &area) const;
    QRect drawPinButton(QPainter *painter, const QRect &area) const;
    QRect drawDownloadButton(QPainter *painter, const QRect &area) const;
    QRect drawInstallState(QPainter *painter, const QRect &area) const;
    QRect drawFailedMark(QPainter *painter, const QRect &area) const;

    // Usage events.
    void reportDownloadButtonClick() const;
    void reportDownloadButtonDisplay() const;
    void reportPinDisplay() const;
    void reportPinClick(bool pin) const;
    void reportHover() const;
    void addResourceFields(EventFields &fields) const;
    void addClickResourceFields(EventFields &fields, bool withAction) const;
    void addSectionFields(EventFields &fields, const FontRowSection *section) const;
    void addFontSetFields(EventFields &fields, const FontRowSection *section) const;
    EventFields fontFields() const;

    PlumeFont m_font;
    Wiring m_wiring = nullptr;
    QPointer<VOlfPlumeFontInstaller> m_attachedInstaller;
    // The search match, within the name that the font had at the time.
    QString m_matchedName;
    int m_matchStart = -1;
    int m_matchLength = 0;
    TypeIcon m_typeIcon = NoTypeIcon;
    InstallState m_installState = NotInstalled;
    PinState m_pinState = NoPinButton;
    int m_progress = 0;
    int m_indent = 16;
    SubIcon m_hitSubIcon = SubIcon::None;
    SubIcon m_hoveredSubIcon = SubIcon::None;
    mutable QString m_downloadKey;
    mutable QString m_resourceUuid;
};
