#pragma once

#include "gallery/reminders/volfontreminder.h"

// Says how many fonts have been downloaded and not used yet. Hiding it at 0 is the caller's part.
class VOlFontDownloadReminder : public VOlFontReminder
{
    Q_OBJECT
public:
    using VOlFontReminder::VOlFontReminder;

    void setFontCount(int count);

protected:
    void applySkinColors() override;

private:
    void updateText();

    int m_fontCount = 0;
};
