#pragma once

#include "menulist/data/fontssetdata.h"

#include <QObject>

class ListUsage;
class QVBoxLayout;
class VOlfButton;
class VOlfComponentView;
class VOlfMenuListView;

// One section for each font set that the user has added, in a layout of their own. A set that the user adds
// comes on top and is scrolled into view; one that is removed, here or elsewhere, leaves at once. Each
// section's menu button removes its set. Owned by the view, which holds the layout.
class FontSetSections : public QObject
{
public:
    FontSetSections(VOlfMenuListView &view, ListUsage &usage);

    QVBoxLayout *layout() const { return m_fontSetLayout; }

private:
    void buildFontSetArea();
    VOlfComponentView *addFontSetSection(const FontsSetData &set, bool atTop);
    VOlfButton *createFontSetMenuButton(VOlfComponentView *section, const FontsSetData &set);
    void removeFontSetSection(const QString &title);
    void onLocalFontsSetChanged(const FontsSetData &set, bool added);

    VOlfMenuListView &m_view;
    ListUsage &m_usage;
    QVBoxLayout *m_fontSetLayout = nullptr;
};
