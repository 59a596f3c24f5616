#include "menulist/kit/rows/fontrowsurroundings.h"

namespace {

FontRowController *currentController = nullptr;

} // namespace

QString FontRowHandle::pageName() const
{
    return isListPageShown() ? "menulist" : "search_page";
}

FontRowController *FontRowController::current()
{
    return currentController;
}

FontRowController::FontRowController()
{
    currentController = this;
}

FontRowController::~FontRowController()
{
    if (currentController == this)
        currentController = nullptr;
}

bool FontRowSection::isFontSet() const
{
    return name().isEmpty() || name().startsWith("FontSetsView_");
}

QString FontRowSearchPage::pageName() const
{
    return isInMenuList() ? "search_page" : "boxsearch_page";
}

FontRowHandle *fontRowHandleOf(const QObject *object)
{
    return currentController ? currentController->handleOf(object) : nullptr;
}
