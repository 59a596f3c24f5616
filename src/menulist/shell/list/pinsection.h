#pragma once

#include "menulist/shell/list/listsection.h"

// The fonts that the user has pinned, in the order of the pinned-font manager. The rows are made anew
// whenever a font is pinned or unpinned; the section is hidden while there is none. Owned by the view.
class PinSection : public ListSection
{
public:
    explicit PinSection(VOlfMenuListView &view);

private:
    void rebuildPinSection();
};
