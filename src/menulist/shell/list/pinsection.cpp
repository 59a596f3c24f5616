/*
 * Mirrors the pinned-font manager into list rows. Each change signal rebuilds the section whole,
 * so no row state carries over from one rebuild to the next.
 */
#include "menulist/shell/list/pinsection.h"

#include "menulist/data/volfpinfontmgr.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

PinSection::PinSection(VOlfMenuListView &view)
    : ListSection(view, sectionname::kPin, VOlfMenuListView::tr("Pin Fonts"))
{
    connect(view.controller()->pinFontMgr(), &VOlfPinFontMgr::sigPinFontChanged, this,
            &PinSection::rebuildPinSection);
    // The signal tells only of later changes, so the fonts that are pinned already are fetched
    // here.
    rebuildPinSection();
}

void PinSection::rebuildPinSection()
{
    const QList<PlumeFont> fonts = m_view.controller()->pinFontMgr()->pinnedFonts();
    removeFontRows(m_section);
    for (const PlumeFont &font : fonts)
        m_view.addRow(m_section, font);
    m_section->setVisible(!fonts.isEmpty());
    m_view.scheduleScrollContentUpdate();
}
