#pragma once

#include "foundation/fonts/fontsequence.h"
#include "menulist/data/typeicon.h"
#include "menulist/shell/list/listsection.h"

class FontNameWalker;
class FontsByName;
class VOlfGalleryModelItem;

// The list of all fonts: the installed ones with a share of the recommended online fonts mixed in, sorted by
// name, under the tags "All" and "Cloud Downloaded". Installs, removals and a new catalogue make one rebuild
// while the list is shown, or wait for its next show; the section brings itself up to date as it is shown.
// Of thousands of fonts, only the rows near the view are made. Owned by the view.
class AllFontsSection : public ListSection
{
public:
    explicit AllFontsSection(VOlfMenuListView &view);

    // The installed fonts are read anew at the next show.
    void setDirty(bool dirty) { m_allFontsDirty = dirty; }
    // The filter goes back to all fonts, as the list is hidden.
    void showAllTag();
    // All the fonts of the list, sorted, whatever the tag.
    const FontSequence &fonts() const;
    // Makes the row of that font, if the list has it.
    void bindFont(const QString &name);
    // What the next showing would do first and what grows with the fonts: they are read, sorted and put
    // into the rows, and the names that the display event reports are gathered. Nothing while the list shows.
    void prepareShowing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildAllFontsSection();
    void onFontInstallChanged(const PlumeFont &font);
    void scheduleAllFontsRebuild();
    void bringAllFontsUpToDate();
    void rebuildAllFonts();
    QVector<PlumeFont> mergeOnlineFonts(const FontsByName &localFonts);
    bool isMergedOnlineFont(const PlumeFont &font) const;
    // Afterwards the section lists the sorted fonts, in their order, and makes the rows near the view. A
    // system font's row stays if that font is still installed; all others are made anew.
    void showFonts(const FontSequence &fonts, const FontsByName &installed);
    // The one place where the rows are made.
    VOlfGalleryModelItem *makeRow(const PlumeFont &font);

    QList<PlumeFont> m_mergedOnlineFonts;
    TypeIcon m_typeIcon = NoTypeIcon;
    FontNameWalker *m_namesAhead = nullptr;
    bool m_allFontsDirty = false;
    // The rows lag behind the controller.
    bool m_allFontsStale = true;
};
