/*
 * Creates the widget through the view, so derived constructors can use m_section at once.
 */
#include "menulist/shell/list/listsection.h"

#include "menulist/shell/list/volfmenulistview.h"

ListSection::ListSection(VOlfMenuListView &view, const QString &name, const QString &title)
    : m_view(view)
    , m_section(view.createSection(name, title))
{}
