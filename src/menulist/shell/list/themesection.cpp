#include "menulist/shell/list/themesection.h"

#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

using Controller = VOlfMenuListController;

ThemeSection::ThemeSection(VOlfMenuListView &view)
    : ListSection(view, sectionname::kTheme, VOlfMenuListView::tr("Theme Fonts"))
{
    Controller *controller = view.controller();
    controller->fillThemeFonts(m_section->galleryModel());
    connect(controller, &Controller::sigThemeFontsChanged, this,
            // The controller is the sender, so it is there.
            [this, controller] { controller->refillThemeFonts(m_section->galleryModel()); });
}
