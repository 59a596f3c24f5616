#include "menulist/kit/rows/volfgallerymodelitem.h"

#include "foundation/account.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/applytarget.h"
#include "foundation/fonts/installedfonts.h"
#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/vplumebase/ivplumepinyinsearch.h"
#include "foundation/host/vshell/vgalleryview.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/identifiers.h"
#include "foundation/remoteswitches.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/rows/fontslicensedlg.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"

#include <QMouseEvent>
#include <QTimer>

namespace {

constexpr QSize kRowSize(274, 24);
constexpr int kRowSpacing = 2;
constexpr int kSuccessShownMs = 1000;
constexpr int kShortcutTipDelayMs = 200;
// The fonts of this author come with terms of use.
constexpr char kLicensedAuthorId[] = "19272267674";

} // namespace

VOlfGalleryModelItem::VOlfGalleryModelItem(VGalleryAbstractModel *model, const PlumeFont &font)
    : VGalleryModelAbstractItem(model)
{
    setFont(font);
    setVSpace(scaled(kRowSpacing));
}

void VOlfGalleryModelItem::setFont(const PlumeFont &font)
{
    if (font.type != PlumeFont::Local && isSystemFontInstalled(font.name)) {
        PlumeFont local;
        local.name = font.name;
        m_font = local;
    } else {
        m_font = font;
    }
    setText(m_font.name);
    // Also for a new record of the same name, which the section's reports must not miss.
    notifySizeChanged();
    attachInstaller();

    if (m_font.type == PlumeFont::Local)
        m_font.isInstalled = true;
    else if (const VOlfPlumeFontInstaller *shared = installer())
        m_font.isInstalled = shared->isInstalled();

    m_progress = 0;
    // A row made in mid-download must not start a second one.
    const bool downloading = m_attachedInstaller && m_attachedInstaller->isInstalling();
    setInstallState(m_font.isInstalled ? Installed : downloading ? Downloading : NotInstalled);
}

VOlfPlumeFontInstaller *VOlfGalleryModelItem::installer() const
{
    FontRowController *controller = FontRowController::current();
    return controller ? controller->fontInstaller(m_font) : nullptr;
}

void VOlfGalleryModelItem::wire()
{
    if (const Wiring wiring = std::exchange(m_wiring, nullptr))
        wiring(this);
}

void VOlfGalleryModelItem::attachInstaller()
{
    if (m_attachedInstaller)
        m_attachedInstaller->disconnect(this);
    // All fonts without an id share one installer, which never has anything to say.
    m_attachedInstaller = m_font.id.isEmpty() ? nullptr : installer();
    if (!m_attachedInstaller)
        return;

    using Installer = VOlfPlumeFontInstaller;
    using Row = VOlfGalleryModelItem;
    connect(m_attachedInstaller, &Installer::sigStart, this, &Row::onInstallStarted);
    connect(m_attachedInstaller, &Installer::sigProgress, this, &Row::onInstallProgress);
    connect(m_attachedInstaller, &Installer::sigInstalled, this, &Row::onInstalled);
    connect(m_attachedInstaller, &Installer::sigDownloadSucceeded, this, &Row::onDownloadSucceeded);
    connect(m_attachedInstaller, &Installer::sigInstallFailed, this, &Row::onInstallFailed);
    connect(m_attachedInstaller, &Installer::sigUninstalled, this, &Row::onUninstalled);
}

void VOlfGalleryModelItem::onInstallStarted()
{
    onInstallProgress(0);
}

void VOlfGalleryModelItem::onInstallProgress(int percent)
{
    m_progress = percent;
    setInstallState(Downloading);
}

void VOlfGalleryModelItem::onInstalled()
{
    m_progress = 100;
    m_font.isInstalled = true;
    setInstallState(JustInstalled);
}

void VOlfGalleryModelItem::onDownloadSucceeded()
{
    if (isDownloading())
        onInstalled();
}

void VOlfGalleryModelItem::onInstallFailed()
{
    m_progress = 0;
    // The font may have arrived by another road meanwhile.
    setInstallState(m_font.isInstalled ? Installed : Failed);
}

void VOlfGalleryModelItem::onUninstalled()
{
    m_font.isInstalled = false;
    setInstallState(NotInstalled);
}

void VOlfGalleryModelItem::setInstallState(InstallState state)
{
    m_installState = state;
    if (state == JustInstalled) {
        // The tick stays long enough to be seen before the row goes back to normal.
        QTimer::singleShot(kSuccessShownMs, this, [this] {
            if (m_installState == JustInstalled)
                setInstallState(Installed);
        });
    }
    notifyStatusChanged();
}

void VOlfGalleryModelItem::setPinState(PinState state)
{
    m_pinState = state;
    // The pin button shows only under the mouse.
    if (isHovered())
        notifyStatusChanged();
}

void VOlfGalleryModelItem::setTypeIcon(TypeIcon typeIcon)
{
    m_typeIcon = typeIcon;
    notifyStatusChanged();
}

void VOlfGalleryModelItem::matchPinyin(const QString &text)
{
    if (findMatch(text, m_font.name, &m_matchStart, &m_matchLength))
        m_matchedName = m_font.name;
}

bool VOlfGalleryModelItem::findMatch(const QString &text, const QString &name, int *start, int *length)
{
    ComPtr<IVPlumePinyinSearch> search;
    createPlumePinyinSearch(search.put());
    IVPlumePinyinSearch::Range range;
    if (!search || !search->match(text, name, &range))
        return false;
    *start = range.start;
    *length = range.length;
    return true;
}

QString VOlfGalleryModelItem::resourceUuid() const
{
    if (m_resourceUuid.isEmpty())
        m_resourceUuid = generateUniqueId();
    return m_resourceUuid;
}

QString VOlfGalleryModelItem::downloadKey() const
{
    if (m_downloadKey.isEmpty())
        m_downloadKey = generateUniqueId();
    return m_downloadKey;
}

VGalleryView *VOlfGalleryModelItem::galleryView() const
{
    const auto *rows = nearestAncestor<VOlfGalleryModel>(this);
    return rows ? rows->galleryView() : nullptr;
}

QRect VOlfGalleryModelItem::globalRect() const
{
    const VGalleryView *view = galleryView();
    if (!view)
        return {};
    return view->itemGemetry(model()->indexOf(this)).translated(view->mapToGlobal({0, -view->viewPort()}));
}

void VOlfGalleryModelItem::onClicked()
{
    wire();
    if (m_font.authorId == kLicensedAuthorId) {
        const FontRowHandle *handle = fontRowHandleOf(this);
        // The row may be gone when this is false.
        if (handle && !showFontsLicenseDlg(relatedMainWindow(dynamic_cast<const QObject *>(handle)), this))
            return;
    }
    if (m_font.type != PlumeFont::Local && !isLoggedIn())
        return requestLogin();
    if (m_font.type == PlumeFont::Local || m_font.isInstalled) {
        emit sigUsed();
        return;
    }
    if (isDownloading())
        return;
    const QString target = applyTargetOf(this);
    installWithCallback(VContextBinder(this, [this, id = m_font.id, target](bool installed) {
        // Some sections hand their rows other fonts.
        if (!installed || m_font.id != id)
            return;
        reportClick(property("ItemClickByMouse").toBool());
        if (applyTargetOf(this) == target)
            emit sigApply();
    }));
}

void VOlfGalleryModelItem::installWithCallback(std::function<void(bool)> done)
{
    if (VOlfPlumeFontInstaller *shared = installer())
        shared->install(std::move(done));
}

void VOlfGalleryModelItem::prepareBatchDownload()
{
    VOlfPlumeFontInstaller *shared = installer();
    if (!shared)
        return;
    shared->setProperty("downloadKey", downloadKey());
    if (const auto *section = nearestAncestor<FontRowSection>(this))
        shared->setProperty("sort", fontSetPosition(section->title()));
}

int VOlfGalleryModelItem::fontSetPosition(const QString &title) const
{
    return fontSetPositionOf(this, title);
}

void VOlfGalleryModelItem::showToolTip()
{
    if (m_hoveredSubIcon == SubIcon::None) {
        emit sigContentHoveredEnter();
        return;
    }
    const QRect area = trailingArea(globalRect());
    const bool onPin = m_hoveredSubIcon == SubIcon::Pin;
    const QString downloadText =
        m_installState == NotInstalled ? tr("Download this font.") : tr("Retry download this font.");
    const QRect button = onPin ? pinIconRect(area) : downloadIconRect(area);
    emit sigContentHoveredLeave();
    // The button goes when a download starts under the resting mouse.
    if (isHovered() && !button.isEmpty())
        emit sigShowTooltip(onPin ? pinToolTip() : downloadText, VLitePopupWidget::PopupBelow, button);
}

void VOlfGalleryModelItem::hideToolTip()
{
    emit sigHideTooltip();
    emit sigContentHoveredLeave();
}

void VOlfGalleryModelItem::pinByShortcut()
{
    if (!hasPinButton())
        return;
    if (isPinRefused()) {
        // The limit is shown first, then the refused pin is reported.
        if (isHovered())
            emit sigShowTooltip(pinToolTip(), VLitePopupWidget::PopupBelow,
                                pinIconRect(trailingArea(globalRect())));
        reportPinClick(true);
        return;
    }
    const bool pin = m_pinState == Unpinned;
    reportPinClick(pin);
    emit sigPinBtnClick(pin);
    emit sigHideTooltip();
}

void VOlfGalleryModelItem::showShortcutTip()
{
    if (!hasPinButton())
        return;
    const QString text =
        "Shift + Enter "
        + (m_pinState == Unpinned ? tr("shortcut to pin this font.") : tr("shortcut to unpin this font."));
    QTimer::singleShot(kShortcutTipDelayMs, this, [this, text, rect = globalRect()] {
        if (isHovered())
            emit sigShowTooltip(text, VLitePopupWidget::PopupLeft, rect);
    });
}

bool VOlfGalleryModelItem::isPinRefused() const
{
    const FontRowController *controller = FontRowController::current();
    return m_pinState == Unpinned && controller && controller->isPinListFull();
}

QString VOlfGalleryModelItem::pinToolTip() const
{
    if (isPinRefused())
        return tr("Pin font num is over %1.").arg(menulistconfig::pinFontViewMaxItemCount());
    return m_pinState == Unpinned ? tr("Pin this font.") : tr("Unpin this font.");
}

bool VOlfGalleryModelItem::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease && m_hoveredSubIcon != SubIcon::Pin
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        reportClick(true);
    return VGalleryModelAbstractItem::eventFilter(watched, event);
}

QSize VOlfGalleryModelItem::sizeHint() const
{
    return rowSize();
}

QSize VOlfGalleryModelItem::rowSize()
{
    return VLiteStyle::dpiScaledSize(kRowSize);
}

void VOlfGalleryModelItem::setHovered(bool hovered)
{
    VGalleryView *view = galleryView();
    if (hovered) {
        wire();
        if (view)
            view->installEventFilter(this);
        reportPinDisplay();
        reportHover();
        reportDownloadButtonDisplay();
    } else {
        if (view)
            view->removeEventFilter(this);
        hideToolTip();
        setHoveredOnSubIcon(false);
    }
    VGalleryModelAbstractItem::setHovered(hovered);
}

void VOlfGalleryModelItem::click()
{
    // The notice of terms runs an event loop, in which the section may be rebuilt.
    const QPointer<VOlfGalleryModelItem> self(this);
    const SubIcon target = m_hoveredSubIcon;
    const bool firstAttempt = m_installState != Failed;
    if (target == SubIcon::Pin)
        clickPinButton();
    else
        onClicked();
    if (!self)
        return;

    if (target == SubIcon::Download) {
        reportDownloadButtonClick();
        emit sigDownloadBtnClick(firstAttempt);
    } else if (target == SubIcon::None) {
        emit sigClick();
    }
    hideToolTip();
}

void VOlfGalleryModelItem::clickPinButton()
{
    const bool pin = m_pinState == Unpinned;
    // First, since the report tells how the list was before.
    reportPinClick(pin);
    if (isPinRefused())
        return;
    setPinState(pin ? Pinned : Unpinned);
    emit sigPinBtnClick(pin);
}

bool VOlfGalleryModelItem::hitTestSubIcon(const QPoint &topLeft, const QPoint &pos)
{
    const QRect drawn = globalRect();
    const QRect area = trailingArea(QRect(topLeft, drawn.isEmpty() ? sizeHint() : drawn.size()));
    if (downloadIconRect(area).contains(pos))
        m_hitSubIcon = SubIcon::Download;
    else if (pinIconRect(area).contains(pos))
        m_hitSubIcon = SubIcon::Pin;
    else
        m_hitSubIcon = SubIcon::None;
    return m_hitSubIcon != SubIcon::None;
}

void VOlfGalleryModelItem::setHoveredOnSubIcon(bool hovered)
{
    const SubIcon subIcon = hovered ? m_hitSubIcon : SubIcon::None;
    if (std::exchange(m_hoveredSubIcon, subIcon) == subIcon)
        return;
    hideToolTip();
    notifyStatusChanged();
}

bool VOlfGalleryModelItem::hoveredOnSubIcon() const
{
    return m_hoveredSubIcon != SubIcon::None && m_hoveredSubIcon == m_hitSubIcon;
}
