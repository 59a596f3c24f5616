#include "menulist/shell/list/allfontssection.h"

#include "foundation/fonts/installedfonts.h"
#include "foundation/remoteswitches.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/kit/fontnames/fontnamewalker.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/shell/fontsbyname.h"
#include "menulist/shell/list/fontorder.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QEvent>

using Controller = VOlfMenuListController;
using Row = VOlfGalleryModelItem;
using AllFonts = AllFontsSection;

namespace {

// A system font's row has no state that a new row would not have too.
bool canStay(const Row *row, const FontsByName &installed)
{
    const PlumeFont *font = installed.find(row->fontName());
    return font && font->type == PlumeFont::Local && row->fontData()->type == PlumeFont::Local;
}

// The tag of downloaded cloud fonts, as a row would show the font.
bool isDownloadedCloudFont(const PlumeFont &font)
{
    if (font.type == PlumeFont::Local || isSystemFontInstalled(font.name))
        return false;
    FontRowController *controller = FontRowController::current();
    const VOlfPlumeFontInstaller *installer = controller ? controller->fontInstaller(font) : nullptr;
    return installer ? installer->isInstalled() : font.isInstalled;
}

} // namespace

AllFonts::AllFontsSection(VOlfMenuListView &view)
    : ListSection(view, sectionname::kAll, VOlfMenuListView::tr("All Fonts"))
{
    buildAllFontsSection();
}

void AllFonts::buildAllFontsSection()
{
    m_section->setSeparatorVisible(false);
    m_section->poolRows([this](const PlumeFont &font) { return makeRow(font); });
    m_section->addFontFilterTag(VOlfMenuListView::tr("All"), [](const PlumeFont &) { return true; });
    m_section->addFontFilterTag(VOlfMenuListView::cloudDownloadedTag(), isDownloadedCloudFont);
    // The rows are made as the section is shown, before it reports them.
    m_section->installEventFilter(this);
    m_namesAhead = new FontNameWalker(m_section->galleryModel()->nameDrawer(), m_section, this);
    const Controller *controller = m_view.controller();
    connect(controller, &Controller::sigFontInstalled, this, &AllFonts::onFontInstallChanged);
    connect(controller, &Controller::sigFontUnInstalled, this, &AllFonts::onFontInstallChanged);
    connect(controller->onlineFontMgr(), &VOlfOnlineFontMgr::sigAllFontsChanged, this,
            &AllFonts::scheduleAllFontsRebuild);
}

void AllFonts::showAllTag()
{
    m_section->setCurrentTag(VOlfMenuListView::tr("All"));
}

bool AllFonts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_section && event->type() == QEvent::Show)
        bringAllFontsUpToDate();
    return QObject::eventFilter(watched, event);
}

void AllFonts::onFontInstallChanged(const PlumeFont &font)
{
    // A merged font's row shows the change itself, and must not move under the mouse.
    if (isMergedOnlineFont(font))
        m_allFontsDirty = true;
    else
        scheduleAllFontsRebuild();
}

// Any number of changes make one rebuild, and a hidden list leaves that to its next show.
void AllFonts::scheduleAllFontsRebuild()
{
    if (std::exchange(m_allFontsStale, true))
        return;
    const auto rebuildIfShown = [this] {
        if (m_view.controller() && m_allFontsStale && m_view.isVisible())
            rebuildAllFonts();
    };
    QMetaObject::invokeMethod(this, rebuildIfShown, Qt::QueuedConnection);
}

void AllFonts::prepareShowing()
{
    if (m_view.isVisible())
        return;
    bringAllFontsUpToDate();
    m_section->gatherShownRows();
}

void AllFonts::bringAllFontsUpToDate()
{
    Controller *controller = m_view.controller();
    if (!controller)
        return;
    // No font at all means that the host's font service was not there when it was asked.
    const bool dirty = std::exchange(m_allFontsDirty, false) || controller->localFonts().isEmpty();
    if (dirty)
        controller->refreshLocalFonts();
    if (dirty || m_allFontsStale)
        rebuildAllFonts();
}

void AllFonts::rebuildAllFonts()
{
    m_allFontsStale = false;
    // The rows read the controller's records; only the fonts' order is the list's own.
    Controller *controller = m_view.controller();
    const FontsByName installed = controller->localFonts();
    FontSequence fonts = controller->localFontsInOrder();
    fonts.insertSorted(mergeOnlineFonts(installed), fontNameOrder(chineseNamesFirst()));
    showFonts(fonts, installed);
    // Beyond the page that the view gets ready, the names are drawn while the list is idle.
    m_namesAhead->walk(fonts, Row::plainNameLook());
}

void AllFonts::showFonts(const FontSequence &fonts, const FontsByName &installed)
{
    m_typeIcon = m_view.controller()->basePanelIconType();
    m_section->rowPool()->setFonts(fonts, [&](const Row *row) { return canStay(row, installed); });
    m_section->applyCurrentTagFilter();
}

Row *AllFonts::makeRow(const PlumeFont &font)
{
    Controller &controller = *m_view.controller();
    Row *row = controller.createGalleryModelItem(m_section->galleryModel(), font);
    row->setTypeIcon(m_typeIcon);
    // A row made as the list scrolls is painted at once, pin button and all.
    controller.setNewRowPins();
    return row;
}

const FontSequence &AllFonts::fonts() const
{
    return m_section->rowPool()->fonts();
}

void AllFonts::bindFont(const QString &name)
{
    RowPool *pool = m_section->rowPool();
    pool->bind(pool->placeOfName(name));
}

// The more Chinese fonts a user has, the more recommended ones are mixed in.
QVector<PlumeFont> AllFonts::mergeOnlineFonts(const FontsByName &localFonts)
{
    const int chineseCount = localFonts.countBeginningWithin(kFirstCjkLeading, kLastCjkLeading);
    const auto share = float(menulistconfig::allFontViewOnlineFontPercentNum() / 100.0);
    const int count =
        qMin(menulistconfig::allFontViewOnlineFontMaxItemCount(), int(float(chineseCount) * share));
    m_mergedOnlineFonts = m_view.controller()->onlineFontMgr()->remainingFonts().mid(0, qMax(0, count));
    return m_mergedOnlineFonts.toVector();
}

bool AllFonts::isMergedOnlineFont(const PlumeFont &font) const
{
    return std::any_of(m_mergedOnlineFonts.begin(), m_mergedOnlineFonts.end(),
                       [&](const PlumeFont &merged) { return merged.id == font.id; });
}
