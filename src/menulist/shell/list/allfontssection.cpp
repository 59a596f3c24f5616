#include "menulist/shell/list/allfontssection.h"

#include "foundation/remoteswitches.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/kit/fontnames/fontnamewalker.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/sections/volfcomponentview.h"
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
bool canStay(const Row *row, const QMap<QString, PlumeFont> &installed)
{
    const auto font = installed.constFind(row->fontName());
    return font != installed.cend() && font->type == PlumeFont::Local
           && row->fontData()->type == PlumeFont::Local;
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
    m_section->addFilterTag(VOlfMenuListView::tr("All"), [](Row *) { return true; });
    m_section->addFilterTag(VOlfMenuListView::cloudDownloadedTag(), [](Row *row) {
        return row->fontData()->type != PlumeFont::Local && row->fontData()->isInstalled;
    });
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
    const QMap<QString, PlumeFont> installed = m_view.controller()->localFonts();
    QList<PlumeFont> fonts = installed.values();
    fonts += mergeOnlineFonts(fonts);
    sortByFontName(fonts);
    showFonts(fonts, installed);
    // Beyond the page that the view gets ready, the names are drawn while the list is idle.
    m_namesAhead->walk(fonts, Row::plainNameLook());
}

void AllFonts::showFonts(const QList<PlumeFont> &fonts, const QMap<QString, PlumeFont> &installed)
{
    // The rows that stay are in that order already; the others are made anew between them.
    VOlfGalleryModel *model = m_section->galleryModel();
    for (int index = model->count() - 1; index >= 0; --index) {
        if (!canStay(model->itemAt(index), installed))
            removeFontRow(m_section, index);
    }
    Controller &controller = *m_view.controller();
    const TypeIcon typeIcon = controller.basePanelIconType();
    for (int index = 0; index < fonts.size(); ++index) {
        const Row *row = model->itemAt(index);
        if (!row || row->fontName() != fonts.at(index).name)
            addFontRow(controller, m_section, fonts.at(index), typeIcon, index);
    }
    while (model->count() > fonts.size())
        model->removeElement(model->count() - 1, false);
    m_section->applyCurrentTagFilter();
}

// The more Chinese fonts a user has, the more recommended ones are mixed in.
QList<PlumeFont> AllFonts::mergeOnlineFonts(const QList<PlumeFont> &localFonts)
{
    const auto chineseCount = std::count_if(localFonts.begin(), localFonts.end(), [](const PlumeFont &font) {
        return isCjkLeadingName(font.name);
    });
    const auto share = float(menulistconfig::allFontViewOnlineFontPercentNum() / 100.0);
    const int count =
        qMin(menulistconfig::allFontViewOnlineFontMaxItemCount(), int(float(chineseCount) * share));
    m_mergedOnlineFonts = m_view.controller()->onlineFontMgr()->remainingFonts().mid(0, qMax(0, count));
    return m_mergedOnlineFonts;
}

bool AllFonts::isMergedOnlineFont(const PlumeFont &font) const
{
    return std::any_of(m_mergedOnlineFonts.begin(), m_mergedOnlineFonts.end(),
                       [&](const PlumeFont &merged) { return merged.id == font.id; });
}
