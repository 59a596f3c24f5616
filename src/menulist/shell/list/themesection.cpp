/*
 * Fills the section's gallery model through the controller's documents, and lets them refill that
 * same model at each theme font change, so the section and its registration with the controller
 * stay.
 */
#include "menulist/shell/list/themesection.h"

#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/menulistdocuments.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

using Controller = VOlfMenuListController;

ThemeSection::ThemeSection(VOlfMenuListView &view)
    : ListSection(view, sectionname::kTheme, VOlfMenuListView::tr("Theme Fonts"))
{
    const Controller *controller = view.controller();
    MenuListDocuments *documents = controller->documents();
    // The signal reports only later changes, so the first fill is done directly.
    documents->fillThemeFonts(m_section->galleryModel());
    // The documents go with the controller, which sends the signal.
    connect(controller, &Controller::sigThemeFontsChanged, this,
            [this, documents] { documents->refillThemeFonts(m_section->galleryModel()); });
}
