#pragma once

#include "fontdialog/list/fontlistitemdata.h"
#include "fontdialog/volfontdlglogic.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <memory>

class VCCPluginsSettings;
class VOlFontDlgMoreButtonItem;
class VOlFontDlgTitleButtonItem;
class VOlRecommentFontRefreshLogic;

// The sections of the Font dialog's lists: theme, recent, online and installed fonts, each with its title,
// and the buttons of the online section. The online rows come from two pools of recommended cloud fonts, one
// for the East Asian combo boxes and one for the Latin ones; the complex-script box has none. The pools are
// loaded from the stored reply the first time a dialog is registered, and from the service when that reply is
// a day old; a new reply changes no row already in a list. Refresh changes the online rows of its own list.
// Its texts are translated in the context of VOlFontDlgLogic. GUI thread only.
class FontDlgSections : public QObject
{
    Q_OBJECT
public:
    using Combo = VOlFontDlgLogic::Combo;

    explicit FontDlgSections(VOlFontDlgLogic &logic);
    ~FontDlgSections() override;

    // Does its work the first time only.
    void initRecommendPools();
    // Drops from both pools the fonts that the host can use already.
    void removeHostOnlineFonts();

    // A new list for the combo box. The lists of the boxes with a pool are remembered until the next one.
    VOlFontListModel *createModel(Combo which);

    // A section without rows is left out, title and all.
    static void addSection(VOlFontListModel *model, void (*addTitle)(VOlFontListModel *),
                           const QList<FontData> &rows);
    static void addThemeTitle(VOlFontListModel *model);
    static void addRecentTitle(VOlFontListModel *model);
    static void addInstalledTitle(VOlFontListModel *model);
    // False when it was left out.
    bool addOnlineSection(VOlFontListModel *model);
    // The way to the store below the online fonts, where the host allows it.
    void addMoreButtonRow(VOlFontListModel *model);

    // Empty or two rows, the heading's font first.
    QList<FontData> asianThemeFonts() const;
    QList<FontData> latinThemeFonts() const;

private:
    using Pool = VOlRecommentFontRefreshLogic;

    void requestRecommendListIfStale();
    Pool *recommendPoolFor(const VOlFontListModel *model) const;
    void addOnlineTitle(VOlFontListModel *model);
    VOlFontDlgTitleButtonItem *createRefreshButton(VOlFontListModel *model);
    VOlFontDlgMoreButtonItem *createMoreButton(VOlFontListModel *model);
    void onRefreshClicked(VOlFontListView *view);
    void refreshOnlineRows(VOlFontListView *view, VOlFontListModel *model);
    void openFontTaskPane();

    VOlFontDlgLogic &m_logic;
    Pool *m_asianPool = nullptr;
    Pool *m_latinPool = nullptr;
    // The complex-script list has no pool, and is not kept.
    std::array<QPointer<VOlFontListModel>, VOlFontDlgLogic::Complex> m_models;
    // Where the last reply of the service is kept.
    std::unique_ptr<VCCPluginsSettings> m_settings;
};
