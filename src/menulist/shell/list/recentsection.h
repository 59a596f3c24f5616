#pragma once

#include "menulist/shell/list/listsection.h"

class ListUsage;
class VOlfButton;

// The fonts that the user applied last, merged with those of the cloud record, and the button that switches
// the syncing of that record. The rows are made anew whenever the recent-font manager reports a change; the
// section is hidden while there is none. The button shows the state that the manager reports, and is there
// only for a user who is logged in. Owned by the view.
class RecentSection : public ListSection
{
public:
    RecentSection(VOlfMenuListView &view, ListUsage &usage);

private:
    void buildRecentSection();
    VOlfButton *createSyncButton();
    static void setSyncButtonState(VOlfButton *button, bool enabled);
    void rebuildRecentSection();

    ListUsage &m_usage;
};
