// The sections of the lists, and what their buttons do.

#include "fontdialog/volfontdlglogic.h"

#include "fontdialog/fontdlgusage.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/list/volfontlistview.h"
#include "fontdialog/volrecommentfontrefreshlogic.h"
#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/icons.h"
#include "foundation/widgethelpers.h"

#include <QCoreApplication>

namespace {

constexpr char kListPage[] = "font_list";

FontData themeRow(const QString &label, const QString &fontName)
{
    FontData row;
    row.text = label;
    row.isInstalled = true;
    row.fontData.m_fontName = fontName;
    return row;
}

QList<FontData> themeRows(const VxShellDialog *dialog, bool eastAsian, const QString &majorLabel,
                          const QString &minorLabel)
{
    QString major;
    QString minor;
    if (!dialog || !documentThemeFonts(activeDocumentOf(dialog), major, minor, eastAsian))
        return {};
    return {themeRow(majorLabel, major), themeRow(minorLabel, minor)};
}

void reportButton(VFontListButtonItem *button, VOlFontListModel *model, const QString &name)
{
    QObject::connect(model, &VOlFontListModel::sigShowed, button,
                     [name] { postFontWindowButtonDisplay(kListPage, name); });
    QObject::connect(button, &VFontListButtonItem::sigClicked, button,
                     [name] { postFontWindowButtonClick(kListPage, name); });
}

} // namespace

void VOlFontDlgLogic::addSection(VOlFontListModel *model, void (*addTitle)(VOlFontListModel *),
                                 const QList<FontData> &rows)
{
    if (rows.isEmpty())
        return;
    addTitle(model);
    model->addFontRows(rows);
}

void VOlFontDlgLogic::addThemeTitle(VOlFontListModel *model)
{
    model->addTitleRow(tr("Theme Fonts"), nullptr);
}

void VOlFontDlgLogic::addRecentTitle(VOlFontListModel *model)
{
    model->addTitleRow(tr("Recent Fonts"), nullptr);
}

void VOlFontDlgLogic::addInstalledTitle(VOlFontListModel *model)
{
    model->addTitleRow(tr("Installed Fonts"), nullptr);
}

void VOlFontDlgLogic::addOnlineTitle(VOlFontListModel *model)
{
    const Pool *pool = recommendPoolFor(model);
    const bool hasMore = pool && pool->fontCount() > Pool::kShownCount;
    model->addTitleRow(tr("Online Fonts"), hasMore ? createRefreshButton(model) : nullptr);
}

bool VOlFontDlgLogic::addOnlineSection(VOlFontListModel *model)
{
    const Pool *pool = recommendPoolFor(model);
    const QList<FontData> rows = pool ? toFontDataList(pool->currentRecommendFonts()) : QList<FontData>();
    if (rows.isEmpty())
        return false;
    addOnlineTitle(model);
    model->addFontRows(rows);
    return true;
}

void VOlFontDlgLogic::addMoreButtonRow(VOlFontListModel *model)
{
    IVPlumeCore *core = getPlumeCore();
    if (!core || core->canShowStoreEntry(m_dialog))
        model->addButtonRow(createMoreButton(model));
}

QList<FontData> VOlFontDlgLogic::asianThemeFonts() const
{
    return themeRows(m_dialog, true, tr("+Heading Asian"), tr("+Body Asian"));
}

QList<FontData> VOlFontDlgLogic::latinThemeFonts() const
{
    return isWriterApp() ? themeRows(m_dialog, false, tr("+Heading Latin"), tr("+Body Latin"))
                         : themeRows(m_dialog, false, tr("+Heading"), tr("+Body"));
}

VOlFontDlgTitleButtonItem *VOlFontDlgLogic::createRefreshButton(VOlFontListModel *model)
{
    auto *button = new VOlFontDlgTitleButtonItem(model);
    if (isWriterApp())
        button->setText(tr("Refresh"));
    else if (isPresentationApp())
        button->setIcon(stateIcon("dlg_refresh_font"));
    connect(button, &VFontListButtonItem::sigClicked, this, &VOlFontDlgLogic::onRefreshClicked);
    reportButton(button, model, "more_font");
    return button;
}

VOlFontDlgMoreButtonItem *VOlFontDlgLogic::createMoreButton(VOlFontListModel *model)
{
    auto *button = new VOlFontDlgMoreButtonItem(model);
    button->setIcon(QIcon(":/icons/16x16/more_font_item_right_arrow.svg"));
    button->setText(QCoreApplication::translate("VOlFont", "View more Cloud fonts"));
    connect(button, &VFontListButtonItem::sigClicked, this, &VOlFontDlgLogic::openFontTaskPane);
    reportButton(button, model, "res_shop");
    return button;
}

void VOlFontDlgLogic::onRefreshClicked(VOlFontListView *view)
{
    if (view)
        refreshOnlineRows(view, qobject_cast<VOlFontListModel *>(view->model()));
}

void VOlFontDlgLogic::refreshOnlineRows(VOlFontListView *view, VOlFontListModel *model)
{
    const auto *combo = nearestAncestor<VComboBoxEx>(view);
    Pool *pool = recommendPoolFor(model);
    if (!combo || !pool)
        return;
    const QList<FontData> fonts = toFontDataList(pool->nextRecommendFonts());
    const QModelIndexList rows = model->findFontRows([](const FontData &row) { return row.isRecommended; });
    for (int i = 0; i < std::min(fonts.size(), rows.size()); ++i) {
        if (rows[i].row() != combo->currentIndex())
            model->setFontEntry(rows[i], fonts[i]);
    }
}

void VOlFontDlgLogic::openFontTaskPane()
{
    if (!m_dialog)
        return;
    if (IVPlumeCore *core = getPlumeCore()) {
        core->openPlace({{"appType", QCoreApplication::applicationName().toLower()},
                         {"entry", "fontdlg"},
                         {"action", "task-font:font"}},
                        m_dialog);
    }
    if (m_dialog)
        m_dialog->reject();
}
