/*
 * Joins one host font box to the menu list: it puts the list into the box's popup and turns
 * choices made there into clicks on the host's gallery model. The popup first gets a placeholder;
 * the real widget follows on a queued call or at the first sizing, and font loading is spread over
 * idle turns until the popup shows. The handle is a direct child of its box, which is how a row
 * finds it again. It registers with the controller, which reports installed and removed fonts for
 * it to add to or take from the model.
 */
#include "menulist/shell/volfmenulisthandle.h"

#include "foundation/fonts/installedfonts.h"
#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelitems.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/log.h"
#include "foundation/remoteswitches.h"
#include "foundation/widgethelpers.h"
#include "gallery/tips/volfontgallerytipmgr.h"
#include "menulist/data/bubbles/vguidebubblewidget.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/kit/rows/hostgalleryitems.h"
#include "menulist/kit/sections/volfcomponenttagbar.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/widgets/volfloadingstatuswidget.h"
#include "menulist/shell/fontsets/volfmenulistfontssetview.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/menulistdocuments.h"
#include "menulist/shell/popup/volfmenulistbasepanel.h"
#include "menulist/shell/popup/volfmenulistwidget.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"
#include "search/results/volfcompleter.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

using Handle = VOlfMenuListHandle;

namespace {

// A font set can be shown in the list itself or in the font sets view; these two values tell event
// fields which one it was.
constexpr char kLeftFontSets[] = "fontset_left";
constexpr char kRightFontSets[] = "fontset_right";

bool isPdfReplacementBox(const QObject *combo)
{
    // The class is compared by name, so a subclass with its own meta-object would not match.
    const QByteArray className = combo->metaObject()->className();
    return className == "VxPdfReplaceFontComboBox" || className == "VxPdfReplaceFontMoreView";
}

QString listNameOfSection(const VOlfComponentView *section)
{
    static const QHash<QString, QString> listNames = {{sectionname::kOnline, "recommend_font_list"},
                                                      {sectionname::kTheme, "theme_fonts"},
                                                      {sectionname::kAll, "font_list"},
                                                      {sectionname::kPin, "top_font_list"},
                                                      {sectionname::kRecent, "recent_font_list"}};
    if (!section)
        return {};
    // Font set sections are known by a prefix, so they cannot be looked up in the table by their
    // full name.
    if (section->name().startsWith(sectionname::kFontSetPrefix))
        return kLeftFontSets;
    // This has to come before the table, which would report the same section as "font_list"
    // whatever its tag.
    if (section->name() == sectionname::kAll
        && section->currentTag() == VOlfMenuListView::cloudDownloadedTag())
        return "download_font_list";
    return listNames.value(section->name());
}

using Step = void (*)();

// Runs the steps one a turn, so that input waits for one at most, for as long as `goOn` holds; then `last`.
void runWhenIdle(QObject *context, const std::vector<Step> &steps, size_t step,
                 const std::function<bool()> &goOn, const std::function<void()> &last)
{
    // The steps are captured by reference, so the vector must outlive the whole chain; callers
    // pass static ones. The timer is tied to the context, so nothing more runs once that is
    // destroyed.
    QTimer::singleShot(0, context, [context, &steps, step, goOn, last] {
        // Asked before each step and before the last call. Once it fails the chain ends for good,
        // and the last call is not made.
        if (!goOn())
            return;
        // With three steps, turns 0 to 2 run one each and a fourth turn, at step 3, makes the last
        // call.
        if (step == steps.size()) {
            if (last)
                last();
            return;
        }
        steps[step]();
        runWhenIdle(context, steps, step + 1, goOn, last);
    });
}

// What the first opening would otherwise do: each of these loads one or a few fonts, a search of all
// installed fonts for each.
const std::vector<Step> &firstOpeningFonts()
{
    static const std::vector<Step> steps = {
        VOlfComponentTagBar::loadFontAhead,
        VOlfLoadingStatusWidget::loadFontsAhead,
        // It shows once in a user's life, at the first opening.
        [] {
            if (VOlfConfigRequester::canShowBubble(BubbleType::Guide))
                VGuideBubbleWidget::loadAhead();
        },
    };
    return steps;
}

// Once the list has been shown its first opening is over, and what is left would only hold it up.
void prepareFirstOpening(QObject *context, const QPointer<QWidget> &popup, const std::function<void()> &last)
{
    // The popup is held by a guarded pointer, so its deletion ends the chain just as its showing
    // does.
    runWhenIdle(
        context, firstOpeningFonts(), 0, [popup] { return popup && !popup->isVisible(); }, last);
}

bool showsAPopup()
{
    // Looks at all windows of the application, because before the first box there is no popup of
    // its own to watch.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget *window) {
        return window->isVisible() && qobject_cast<const VPopupWidget *>(window);
    });
}

} // namespace

// The box is the parent, so the handle is deleted with it. With no box, model or popup the handle
// still registers but takes nothing over.
Handle::VOlfMenuListHandle(VxGalleryFontComboBox *combo) : QObject(combo), m_combo(combo)
{
    if (combo) {
        m_model = combo->model();
        m_popup = combo->popupWidget();
    }
    // The PDF replacement boxes keep their own popup content, so none of the list's preparation is
    // started for them.
    if (m_model && m_popup && !isPdfReplacementBox(combo)) {
        takeOverPopup();
        // The installed fonts' names, which grow with the fonts, are read on a worker thread meanwhile.
        readSystemFontNamesAside();
        // Last, the list's own work that grows with the fonts: it is built by then.
        prepareFirstOpening(this, m_popup.data(), [this] {
            if (m_widget)
                m_widget->basePanel()->listView()->prepareAllFonts();
        });
    }
    // Handles that did not take over a popup register too, so the controller's font reports also
    // reach their models.
    if (VOlfMenuListController *controller = VOlfMenuListController::instance())
        controller->registerHandle(this);
}

// The controller, with its list of the installed fonts; the host's services, which load their libraries on
// first use; and the first opening's fonts.
void Handle::prepareBeforeFirstBox(QObject *context, const std::function<void()> &done)
{
    // Static because runWhenIdle keeps a reference to it between turns. The controller and
    // services come before the fonts, and `done` runs only if no popup appears and the switch
    // stays on to the end.
    static const std::vector<Step> steps = [] {
        std::vector<Step> all = {
            [] { VOlfMenuListController::instance(); },
            [] {
                getPlumeBase();
                getPlumeResNetwork();
                getPlumeOrbCore();
            },
        };
        all.insert(all.end(), firstOpeningFonts().begin(), firstOpeningFonts().end());
        return all;
    }();
    // The classic list has none of this.
    runWhenIdle(
        context, steps, 0, [] { return menulistconfig::isEnableMenuListV2() && !showsAPopup(); }, done);
}

Handle::~VOlfMenuListHandle()
{
    if (VOlfMenuListController *controller = VOlfMenuListController::instance())
        controller->unregisterHandle(this);
}

void Handle::takeOverPopup()
{
    // These signatures are text that is matched only at run time. If the host's signal differs,
    // the connection fails without a compile error.
    if (const QObject *command = m_combo->command())
        connect(command, SIGNAL(schemeFontChange(const QString &, qint32, bool)),
                SLOT(onSchemeFontChanged(const QString &, qint32, bool)));
    // From here on the box's own slot no longer answers a click on an index.
    disconnect(m_combo, SIGNAL(indexClicked(int, int)), m_combo, SLOT(on_Font_Clicked(int, int)));

    m_popup->setLayoutDirection(VRTLHelper::layoutDirection());
    // The box tells its own gallery from the menu list by the popup's content, so that is taken over at once.
    // The menu list's widgets cost tens of milliseconds; they are built when the host is next idle, or as the
    // popup is sized for its first showing if that comes first.
    m_placeholder = new QWidget(m_popup);
    m_popup->setContentWidget(m_placeholder);
    connect(m_popup, &VPopupWidget::updateContentWidgetSize, this, &Handle::buildMenuList);
    // Both this call and the sizing signal may arrive. Whichever is first builds the widget, and
    // the other returns at once.
    QMetaObject::invokeMethod(this, &Handle::buildMenuList, Qt::QueuedConnection);
    // Changing window flags hides a visible window, so it is done at set-up and not when the popup
    // opens. The bypass flag keeps the window manager from handling the popup.
    if (vrt::vcmc::support("IsEulerOSInHwpad") && m_combo->property("IsMiniToolBarChild").toBool())
        m_popup->setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint);

    m_combo->setCompleter(new VOlfCompleter(m_combo));
    // Rows that are added to the host's model later, such as newly installed fonts, no longer
    // trigger the box's completer slot.
    disconnect(m_model, SIGNAL(elementInserted(int, VGalleryModelAbstractItem *)), m_combo,
               SLOT(on_completerChanged()));
}

void Handle::buildMenuList()
{
    if (m_widget || !m_popup)
        return;
    m_widget = new VOlfMenuListWidget(m_popup);
    // The new widget takes its place before the placeholder is deleted, so the popup is never left
    // with a deleted widget as its content.
    m_popup->setContentWidget(m_widget);
    delete m_placeholder;
}

Handle *Handle::findHandle(const QObject *object)
{
    const auto *combo = nearestAncestor<VxGalleryFontComboBox>(object);
    // The completer's list is tried only when no box is found among the ancestors; it knows its
    // box itself.
    if (const auto *completerPopup = combo ? nullptr : nearestAncestor<VOlfCompleterListView>(object))
        combo = completerPopup->comboBox();
    // The constructor makes the handle a direct child of the box, so a deeper search is not
    // needed.
    return combo ? combo->findChild<Handle *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QString Handle::belongListName(const QObject *object)
{
    // Inside the list view the section decides the name, and a row outside any known section gives
    // an empty one.
    if (nearestAncestor<VOlfMenuListView>(object))
        return listNameOfSection(nearestAncestor<VOlfComponentView>(object));
    if (const auto *searchPage = nearestAncestor<FontRowSearchPage>(object))
        return searchPage->isSearching() ? "search_result" : "search_nullhot";
    return nearestAncestor<VOlfMenuListFontsSetView>(object) ? kRightFontSets : QString();
}

void Handle::addFontsSetBelongList(EventFields &fields, const QObject *object)
{
    // An object in neither view adds no field at all.
    if (nearestAncestor<VOlfMenuListView>(object))
        fields.insert("belong_list", kLeftFontSets);
    else if (nearestAncestor<VOlfMenuListFontsSetView>(object))
        fields.insert("belong_list", kRightFontSets);
}

void Handle::addFontsSetSortParams(EventFields &fields, const QString &setTitle)
{
    const VOlfMenuListController *controller = VOlfMenuListController::instance();
    if (!controller)
        return;
    const QList<FontsSetData> sets = controller->fontsSetMgr()->localFontsSets();
    fields.insert("left_number", QString::number(sets.size()));
    // The probe holds only a title, so the match depends on how FontsSetData compares. Positions
    // count from 1: the third set has index 2 and is sent as "3". A title that is not among the
    // local sets adds no position.
    if (const int index = sets.indexOf({setTitle, {}}); index >= 0)
        fields.insert("left_sort", QString::number(index + 1));
}

bool Handle::isListPageShown() const
{
    // Before the widget is built the answer is false.
    return m_widget && m_widget->isListPageShown();
}

QString Handle::belongListOf(const QObject *row) const
{
    return belongListName(row);
}

void Handle::addFontsSetSortFields(EventFields &fields, const QString &setTitle) const
{
    addFontsSetSortParams(fields, setTitle);
}

bool Handle::hasHostList() const
{
    return m_combo && m_model;
}

void Handle::setHoveredFont(const PlumeFont &font)
{
    // An empty name ends the hover and is sent as -1. Otherwise the host's index for the font goes
    // out through the model's own signal.
    if (hasHostList())
        emit m_model->indexHovered(
            font.name.isEmpty() ? -1 : m_model->indexOf(m_combo->fontItemByName(font.name)));
}

void Handle::insertUsedFontIntoOldList(const PlumeFont &font)
{
    if (!hasHostList())
        return;
    int index = -1;
    if (const VxGalleryModelFontItem *item = m_combo->fontItemByName(font.name)) {
        index = m_model->indexOf(item);
    } else {
        // A click needs an index, so a font that the host's list lacks gets a row first.
        index = m_model->addElement(new VOlfGalleryOnlineModelFontItem(font.name, m_model));
        logInfo(QStringLiteral("insert font in old font list. name[%1] id[%2]").arg(font.name, font.id));
    }
    // Without a valid index nothing is clicked and the popup stays open.
    if (index < 0)
        logInfo(QStringLiteral("font not found. name[%1] id[%2]").arg(font.name, font.id));
    else
        clickHostRow(index);
}

void Handle::useThemeFont(int role, int script)
{
    if (!hasHostList())
        return;
    // The loop goes over a separate list of the children, so a click that changes the model does
    // not upset it.
    for (const auto *item :
         m_model->findChildren<VxGalleryModelThemeFontItem *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (item->role() == role && item->script() == script)
            clickHostRow(m_model->indexOf(item));
    }
}

void Handle::clickHostRow(int index)
{
    // The choice is passed on before the popup is hidden, and the popup is tested only after the
    // click, which runs host code.
    m_model->clickIndex(index);
    if (m_popup)
        m_popup->hide();
}

void Handle::onFontInstalled(const PlumeFont &font)
{
    if (!hasHostList())
        return;
    // The row may be there already, for example from insertUsedFontIntoOldList, and a second one
    // would list the font twice.
    if (m_combo->fontItemByName(font.name))
        logInfo(QStringLiteral("font already exist in model. %1").arg(font.name));
    else
        m_model->addElement(new VOlfGalleryOnlineModelFontItem(font.name, m_model));
}

void Handle::onFontUninstalled(const PlumeFont &font)
{
    // The box is asked only if it and its model still exist. A font without a row needs no
    // removal.
    if (VxGalleryModelFontItem *item = hasHostList() ? m_combo->fontItemByName(font.name) : nullptr)
        m_model->removeElement(item);
}

void VOlfMenuListHandle::showDownloadSuccessTip(const PlumeFont &font)
{
    // Made at the first tip and kept for later ones.
    if (!m_tipMgr)
        m_tipMgr = std::make_unique<VOlFontGalleryTipMgr>(m_combo);
    VOlFontGalleryTipInfo tip;
    tip.kind = VOlFontGalleryTipInfo::Success;
    tip.icon = QIcon(":/icons/16x16/OnlineFontDownloadedOnTip.svg");
    tip.text = tr("Download cloud font \"%1\" successful").arg(font.name);
    tip.fontId = font.id;
    m_tipMgr->showTip(tip);
}

void Handle::getDocumentOnlineFonts(IVDocument *document, QStringList *names)
{
    const VOlfMenuListController *controller = VOlfMenuListController::instance();
    if (!controller || !document || !names || !vrt::vcmc::support("MoreOnlineFonts"))
        return;
    // Names are added to what the caller's list already holds; it is not cleared.
    for (const PlumeFont &font : controller->documents()->documentOnlineFonts(document))
        names->append(font.name);
}

void Handle::openNoInstallFontPage()
{
    // The same command as in the controller's openMissingFontPane, but the banner is not marked as
    // closed here.
    if (VCommand *command = findCommand("TpOnlineFont"))
        command->trigger();
}

void Handle::onlyInitOnlineFontList(VGalleryModelTitleItem *title)
{
    const VOlfMenuListController *controller = VOlfMenuListController::instance();
    // Starts at the title's index with the view's fonts, while initAllRecommenfFonts takes all
    // fonts and an index from its caller.
    if (controller && m_model)
        insertReplacementFonts(controller->onlineFontMgr()->viewFonts(), m_model->indexOf(title));
}

void Handle::initAllRecommenfFonts(int index)
{
    const VOlfMenuListController *controller = VOlfMenuListController::instance();
    if (controller && m_model)
        insertReplacementFonts(controller->onlineFontMgr()->allFonts(), index);
}

void Handle::insertReplacementFonts(const QList<PlumeFont> &fonts, int index)
{
    // Each font goes one place after the one before, which keeps the list's order. Starting at 5,
    // three fonts land at 5, 6 and 7 if the model puts each where it is asked to.
    for (const PlumeFont &font : fonts)
        index = m_model->insertElement(index, new VOlfPdfReplaceGalleryModelItem(m_model, font)) + 1;
}

// The unnamed flag is not used, but it belongs to the signature that takeOverPopup connects by
// text.
void Handle::onSchemeFontChanged(const QString &name, qint32 themeRole, bool)
{
    emit sigSchemeFontChanged(name, themeRole);
}

void Handle::updateFontListBySystemFontsChange()
{
    // Before the widget is built there is no list to update, so the change is passed over.
    if (m_widget)
        m_widget->updateFontListBySystemFontsChange();
}
