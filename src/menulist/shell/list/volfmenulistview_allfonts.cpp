#include "menulist/shell/list/volfmenulistview.h"

#include "foundation/remoteswitches.h"
#include "menulist/data/volfonlinefontmgr.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/shell/list/fontorder.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

using Controller = VOlfMenuListController;
using Row = VOlfGalleryModelItem;
using View = VOlfMenuListView;

namespace {

// A system font's row has no state that a new row would not have too.
bool canStay(const Row *row, const QMap<QString, PlumeFont> &installed)
{
    const auto font = installed.constFind(row->fontName());
    return font != installed.cend() && font->type == PlumeFont::Local
           && row->fontData()->type == PlumeFont::Local;
}

} // namespace

QString VOlfMenuListView::cloudDownloadedTag()
{
    return tr("Cloud Downloaded");
}

void VOlfMenuListView::buildAllFontsSection()
{
    m_allFontsSection = createSection(sectionname::kAll, tr("All Fonts"));
    m_allFontsSection->setSeparatorVisible(false);
    m_allFontsSection->addFilterTag(tr("All"), [](Row *) { return true; });
    m_allFontsSection->addFilterTag(cloudDownloadedTag(), [](Row *row) {
        return row->fontData()->type != PlumeFont::Local && row->fontData()->isInstalled;
    });
    // The rows are made as the section is shown, before it reports them.
    m_allFontsSection->installEventFilter(this);
    connect(m_controller, &Controller::sigFontInstalled, this, &View::onFontInstallChanged);
    connect(m_controller, &Controller::sigFontUnInstalled, this, &View::onFontInstallChanged);
    connect(m_controller->onlineFontMgr(), &VOlfOnlineFontMgr::sigAllFontsChanged, this,
            &View::scheduleAllFontsRebuild);
}

void View::onFontInstallChanged(const PlumeFont &font)
{
    // A merged font's row shows the change itself, and must not move under the mouse.
    if (isMergedOnlineFont(font))
        m_allFontsDirty = true;
    else
        scheduleAllFontsRebuild();
}

// Any number of changes make one rebuild, and a hidden list leaves that to its next show.
void View::scheduleAllFontsRebuild()
{
    if (std::exchange(m_allFontsStale, true))
        return;
    const auto rebuildIfShown = [this] {
        if (m_controller && m_allFontsStale && isVisible())
            rebuildAllFonts();
    };
    QMetaObject::invokeMethod(this, rebuildIfShown, Qt::QueuedConnection);
}

void View::bringAllFontsUpToDate()
{
    if (!m_controller)
        return;
    // No font at all means that the host's font service was not there when it was asked.
    const bool dirty = std::exchange(m_allFontsDirty, false) || m_controller->localFonts().isEmpty();
    if (dirty)
        m_controller->refreshLocalFonts();
    if (dirty || m_allFontsStale)
        rebuildAllFonts();
}

void View::rebuildAllFonts()
{
    m_allFontsStale = false;
    const QMap<QString, PlumeFont> installed = m_controller->localFonts();
    QList<PlumeFont> fonts = installed.values();
    fonts += mergeOnlineFonts(fonts);
    sortByFontName(fonts);

    // The rows that stay are in that order already; the others are made anew between them.
    VOlfGalleryModel *model = m_allFontsSection->galleryModel();
    for (int index = model->count() - 1; index >= 0; --index) {
        if (!canStay(model->itemAt(index), installed))
            removeFontRow(m_allFontsSection, index);
    }
    const TypeIcon typeIcon = m_controller->basePanelIconType();
    for (int index = 0; index < fonts.size(); ++index) {
        const Row *row = model->itemAt(index);
        if (!row || row->fontName() != fonts.at(index).name)
            addFontRow(m_allFontsSection, fonts.at(index), typeIcon, index);
    }
    while (model->count() > fonts.size())
        model->removeElement(model->count() - 1, false);
    m_allFontsSection->applyCurrentTagFilter();
}

// The more Chinese fonts a user has, the more recommended ones are mixed in.
QList<PlumeFont> View::mergeOnlineFonts(const QList<PlumeFont> &localFonts)
{
    const auto chineseCount = std::count_if(localFonts.begin(), localFonts.end(), [](const PlumeFont &font) {
        return isCjkLeadingName(font.name);
    });
    const auto share = float(menulistconfig::allFontViewOnlineFontPercentNum() / 100.0);
    const int count =
        qMin(menulistconfig::allFontViewOnlineFontMaxItemCount(), int(float(chineseCount) * share));
    m_mergedOnlineFonts = m_controller->onlineFontMgr()->remainingFonts().mid(0, qMax(0, count));
    return m_mergedOnlineFonts;
}

bool View::isMergedOnlineFont(const PlumeFont &font) const
{
    return std::any_of(m_mergedOnlineFonts.begin(), m_mergedOnlineFonts.end(),
                       [&](const PlumeFont &merged) { return merged.id == font.id; });
}
