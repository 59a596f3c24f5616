#pragma once

#include "menulist/shell/list/listsection.h"

// The four theme fonts of the document: heading and body, Latin and East Asian. The controller fills the
// rows, and fills them again when it has seen other theme fonts. The PDF application has no such section.
// Owned by the view.
class ThemeSection : public ListSection
{
public:
    explicit ThemeSection(VOlfMenuListView &view);
};
