#include "foundation/host/vshell/vxgalleryfontcombobox.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "foundation/host/vshell/vxrecentfontmanager.h"
#include "host/nuo/fonttable.h"
#include "host/vshell/application/addoncalls.h"
#include "host/vshell/gallery/classicfontlist.h"
#include "host/vshell/gallery/gallerylook.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>

using standin::FontTable;

namespace {

constexpr int kRemindDotSize = 6;

FontChoice choiceOf(const VxGalleryModelFontItem *item)
{
    if (const auto *theme = qobject_cast<const VxGalleryModelThemeFontItem *>(item))
        return {theme->text(), theme->role(), theme->script()};
    return {item->text()};
}

} // namespace

struct VxGalleryFontComboBox::Private
{
    Private(VxGalleryFontComboBox *box, FontCommand *command) : q(box), command(command), list(box->model())
    {}

    void followCommand();
    void equip();
    bool isClassic() const;
    void updateList();
    void updateOfficialMode();
    void onFontTableChanged(const QString &name);
    VxGalleryModelFontItem *fontAt(int index) const;
    void preview(const VxGalleryModelFontItem *item);
    void offerRemoval(const QContextMenuEvent *event);

    VxGalleryFontComboBox *q;
    QPointer<FontCommand> command;
    ClassicFontList list;
    QPointer<QObject> onlineFonts;
    QString previewed;
    // By the click that is being handled.
    FontChoice applied;
    bool equipped = false;
    bool recommendationsAsked = false;
    bool remind = false;
};

void VxGalleryFontComboBox::Private::followCommand()
{
    if (!command)
        return;
    q->setCurrentText(command->currentFont().name);
    connect(command, &FontCommand::schemeFontChange, q, &VGalleryComboBox::setCurrentText);
    connect(command, &FontCommand::themeFontsChanged, q,
            [this] { list.setThemeFonts(command->themeFonts()); });
    connect(command, &FontCommand::onlineFontsDropped, q,
            [this] { addon::call(onlineFonts, "onOlfontDroped"); });
    connect(q, &VGalleryComboBox::popupHidden, q, [this] { preview(nullptr); });
}

// Lets the add-on take part, as soon as it is there.
void VxGalleryFontComboBox::Private::equip()
{
    QObject *bridge = equipped ? nullptr : addon::bridge();
    if (!bridge)
        return;
    equipped = true;
    QObject *created = nullptr;
    addon::call(bridge, "createOnlineFonts", q, created);
    onlineFonts = created;
    if (!isClassic())
        return;
    // The add-on settles the order of the list, and expects the fonts to be there on the next turn.
    q->initOnlineFonts();
    updateList();
}

// Whether the popup shows the box's own gallery, and not a list of the add-on's.
bool VxGalleryFontComboBox::Private::isClassic() const
{
    const QWidget *content = q->popupWidget()->contentWidget();
    return content && content->isAncestorOf(q->galleryView());
}

void VxGalleryFontComboBox::Private::updateList()
{
    if (!isClassic())
        return;
    const bool first = !list.isFilled();
    list.fill();
    if (first && q->showsRecentFonts())
        list.showRecentFonts(VxRecentFontManager::instance()->recentFontNames());
}

void VxGalleryFontComboBox::Private::updateOfficialMode()
{
    const bool official = command && command->isOfficialMode();
    const bool changed = official != list.isOfficialMode();
    if (changed && !official)
        addon::call(onlineFonts, "removeOfficialFontHoverMenu");
    list.setOfficialMode(official);
    if (!official)
        return;
    if (changed)
        addon::call(onlineFonts, "initOfficialFontHoverMenu");
    // At every opening: what is on offer depends on the login and on the network.
    addon::call(onlineFonts, "updateOfficialHoverMenuList");
}

void VxGalleryFontComboBox::Private::onFontTableChanged(const QString &name)
{
    list.markStale();
    // The add-on hears of catalogue fonts from the font service, but of no others.
    if (!FontTable::instance()->isPrivate(name))
        addon::call(onlineFonts, "updateFontListBySystemFontsChange");
}

VxGalleryModelFontItem *VxGalleryFontComboBox::Private::fontAt(int index) const
{
    return qobject_cast<VxGalleryModelFontItem *>(q->model()->element(index));
}

void VxGalleryFontComboBox::Private::preview(const VxGalleryModelFontItem *item)
{
    const bool usable = item && item->isDownloaded() && FontTable::instance()->contains(item->text());
    const QString name = usable ? item->text() : QString();
    if (std::exchange(previewed, name) == name || !command)
        return;
    if (name.isEmpty())
        emit command->previewEnded();
    else
        emit command->previewRequested(name);
}

void VxGalleryFontComboBox::Private::offerRemoval(const QContextMenuEvent *event)
{
    const VxGalleryModelFontItem *item = fontAt(q->model()->hoveredIndex());
    const QString name = item ? item->text() : QString();
    if (!FontTable::instance()->isPrivate(name))
        return;
    auto *menu = new QMenu(q->popupWidget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tr("Remove Font"), q, [this, name] {
        preview(nullptr);
        if (!addon::call(addon::bridge(), "removePrivateFont", name))
            FontTable::instance()->remove(name);
        updateList();
    });
    menu->popup(event->globalPos());
}

VxGalleryFontComboBox::VxGalleryFontComboBox(QObject *command, QWidget *parent)
    : VGalleryComboBox(command, parent)
    , d(std::make_unique<Private>(this, qobject_cast<FontCommand *>(command)))
{
    d->list.setThemeFonts(d->command ? d->command->themeFonts() : FontCommand::ThemeFonts());
    d->followCommand();
    galleryView()->installEventFilter(this);

    connect(model(), &VGalleryAbstractModel::indexHovered, this,
            [this](int index) { d->preview(d->fontAt(index)); });
    connect(model(), &VGalleryAbstractModel::changed, this, [this] { d->list.updateSplits(); });
    connect(this, qOverload<int>(&VGalleryComboBox::indexClicked), this, [this](int index) {
        if (VxGalleryModelFontItem *item = d->fontAt(index))
            applyItem(item);
    });
    for (const auto signal : {&FontTable::fontInstalled, &FontTable::fontRemoved})
        connect(FontTable::instance(), signal, this,
                [this](const QString &name) { d->onFontTableChanged(name); });

    // By name, because the add-on undoes them by name.
    connect(this, SIGNAL(indexClicked(int, int)), SLOT(on_Font_Clicked(int, int)));
    connect(VxRecentFontManager::instance(), SIGNAL(recentFontAdd(const QString &)),
            SLOT(on_RecentFontChanged(const QString &)));
}

VxGalleryFontComboBox::~VxGalleryFontComboBox()
{
    hidePopup();
    d->preview(nullptr);
    // The add-on's object may still call on the box as it goes.
    delete d->onlineFonts;
    galleryView()->removeEventFilter(this);
    model()->disconnect(this);
}

VxGalleryModelFontItem *VxGalleryFontComboBox::fontItemByName(const QString &name) const
{
    return d->list.fontItem(name);
}

int VxGalleryFontComboBox::findText(const QString &text) const
{
    return model()->indexOf(fontItemByName(text));
}

QStringList VxGalleryFontComboBox::documentFontList(IVDocument *document) const
{
    return d->command ? d->command->documentFonts(document) : QStringList();
}

QObject *VxGalleryFontComboBox::onlineFonts() const
{
    return d->onlineFonts;
}

void VxGalleryFontComboBox::setShuffle(bool shuffle)
{
    d->list.setShuffle(shuffle);
}

void VxGalleryFontComboBox::setRemindState(bool remind)
{
    d->remind = remind;
    update();
}

void VxGalleryFontComboBox::updateOfficialVersionFontList()
{
    d->updateList();
    updateOfficialFontMenuStatus();
}

void VxGalleryFontComboBox::updateOfficialFontMenuStatus()
{
    if (!d->list.isOfficialMode())
        return;
    const QStringList absent = d->list.updateOfficialFonts();
    bool nothingOnOffer = true;
    addon::callFor(&nothingOnOffer, d->onlineFonts, "isOfficialHoverMenuListAllInstall", absent);
    addon::call(d->onlineFonts, "setOfficialFontMenuVisiable", !nothingOnOffer);
}

void VxGalleryFontComboBox::showPopup()
{
    // The focus is to return to the document, not to the edit field.
    if (lineEdit()->hasFocus())
        commitText({});
    if (d->command)
        emit d->command->aboutToShowPopup();
    d->equip();
    if (d->isClassic()) {
        d->updateOfficialMode();
        updateOfficialVersionFontList();
        addon::call(d->onlineFonts, "update");
        d->list.updateSplits();
    }
    setRemindState(false);
    VGalleryComboBox::showPopup();
    // The menu list has asked for its recommendations as it opened, so asking the bridge too sends nothing
    // more; it is what makes the bridge relay the add-on's signals, the store's among them.
    if (!d->isClassic() && !std::exchange(d->recommendationsAsked, true))
        addon::call(addon::bridge(), "initRecommendList");
    // For a list that marks the current font each time it opens.
    if (d->command)
        d->command->announceCurrentFont();
}

void VxGalleryFontComboBox::on_Font_Clicked(int, int)
{
    // Not by the index: applying the font may have moved the rows.
    const FontChoice applied = std::exchange(d->applied, {});
    if (applied.name.isEmpty())
        return;
    hidePopup();
    if (applied.themeRole == VxGalleryModelThemeFontItem::NoRole)
        VxRecentFontManager::instance()->addRecentFont(applied.name);
}

void VxGalleryFontComboBox::on_RecentFontChanged(const QString &)
{
    if (!d->list.isFilled() || !showsRecentFonts())
        return;
    d->updateList();
    d->list.showRecentFonts(VxRecentFontManager::instance()->recentFontNames());
}

void VxGalleryFontComboBox::initOnlineFonts()
{
    addon::call(d->onlineFonts, "initOnlineFontList", d->list.themeTitle(), d->list.allFontsTitle());
}

bool VxGalleryFontComboBox::showsRecentFonts() const
{
    return true;
}

void VxGalleryFontComboBox::applyItem(VxGalleryModelFontItem *item)
{
    d->applied = item->isDownloaded() ? choiceOf(item) : FontChoice();
    if (!d->applied.name.isEmpty())
        applyFont(d->applied);
}

void VxGalleryFontComboBox::applyFont(const FontChoice &font)
{
    d->preview(nullptr);
    lineEdit()->setModified(false);
    setCurrentText(font.name);
    if (d->command)
        emit d->command->applyRequested(FontChoice(font));
}

VGalleryModelTitleItem *VxGalleryFontComboBox::allFontsTitle() const
{
    return d->list.allFontsTitle();
}

void VxGalleryFontComboBox::commitText(const QString &text)
{
    FontTable *table = FontTable::instance();
    const int index = lineEdit()->isModified() || text != currentText() ? table->indexOf(text.trimmed()) : -1;
    if (index >= 0) {
        const QString name = table->families().at(index);
        applyFont({name});
        VxRecentFontManager::instance()->addRecentFont(name);
    }
    VGalleryComboBox::commitText(text);
    if (d->command)
        emit d->command->editingFinished();
}

bool VxGalleryFontComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::FocusIn) {
        // Typing needs the completions, or the add-on's completer.
        d->equip();
        d->updateList();
    } else if (watched == galleryView() && event->type() == QEvent::ContextMenu) {
        d->offerRemoval(static_cast<QContextMenuEvent *>(event));
        return true;
    }
    return VGalleryComboBox::eventFilter(watched, event);
}

void VxGalleryFontComboBox::showEvent(QShowEvent *)
{
    // The add-on registers its bridge on the first turn of the event loop.
    QTimer::singleShot(0, this, [this] { d->equip(); });
}

void VxGalleryFontComboBox::paintEvent(QPaintEvent *event)
{
    VGalleryComboBox::paintEvent(event);
    if (!d->remind)
        return;
    const int size = gallery::scaled(kRemindDotSize);
    QPainter painter(this);
    gallery::fillRounded(&painter, QRect(isRightToLeft() ? 0 : width() - size, 0, size, size),
                         gallery::color(gallery::Color::Accent));
}

VxFontPreviewWidget::VxFontPreviewWidget(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(1, 1);
}

void VxFontPreviewWidget::setCenterWidget(QWidget *widget)
{
    m_center = widget;
}

void VxFontPreviewWidget::hideEvent(QHideEvent *)
{
    if (m_center)
        m_center->hide();
}

VxGalleryFontPreviewComboBox::VxGalleryFontPreviewComboBox(QObject *command, QWidget *parent)
    : VxGalleryFontComboBox(command, parent)
    , m_pane(new VxFontPreviewWidget(popupWidget()))
{
    connect(model(), &VGalleryAbstractModel::indexHovered, this, &VxGalleryFontPreviewComboBox::onRowHovered);
}

VxGalleryFontPreviewComboBox::~VxGalleryFontPreviewComboBox()
{
    hidePopup();
}

VxFontPreviewWidget *VxGalleryFontPreviewComboBox::getFontPreviewWidget() const
{
    return m_pane;
}

void VxGalleryFontPreviewComboBox::onPopupShown()
{
    hidePopup();
}

void VxGalleryFontPreviewComboBox::onPopupHidden()
{
    model()->hoverIndex(-1);
}

void VxGalleryFontPreviewComboBox::showPopup()
{
    emit beforePopupShow();
    VxGalleryFontComboBox::showPopup();
}

void VxGalleryFontPreviewComboBox::onRowHovered(int index)
{
    // The signal starts the card's time to hide, and a new preview stops it: so the signal goes first.
    emit indexHovered(index);
    // A hidden row is hovered on behalf of its copy in a second popup, which has no use for the pane.
    const auto *item = qobject_cast<VxGalleryModelFontItem *>(model()->element(index));
    if (item && item->isVisible() && item->isOnlineFontType())
        emit m_pane->updatePreviewModelItem(item);
}
