#include "menulist/kit/rows/fontrowsurroundings.h"

#include <QScrollArea>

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

int fontSetPositionOf(const QObject *object, const QString &title)
{
    const QObject *panel = object;
    while (panel && !panel->inherits("VOlfMenuListFontsSetView"))
        panel = panel->parent();
    const auto *scrollArea = panel ? panel->findChild<QScrollArea *>() : nullptr;
    if (!scrollArea || !scrollArea->widget())
        return 0;

    int position = 0;
    for (const QObject *child : scrollArea->widget()->children()) {
        const auto *section = dynamic_cast<const FontRowSection *>(child);
        if (!section)
            continue;
        ++position;
        if (section->title() == title)
            break;
    }
    return position;
}
