/*
 * Builds the rows, titles and buttons of the dialog's font lists and handles clicks on those
 * buttons. createModel remembers which list belongs to which combo box, and recommendPoolFor uses
 * that to find the pool for the online rows, so a list must come from createModel to get them. The
 * pools are filled from the settings first and again when a newer reply arrives.
 * initRecommendPools has to run before the pools are used, since they do not exist until then.
 */
#include "fontdialog/fontdlgsections.h"

#include "controller/catalogue/cataloguerequest.h"
#include "controller/volfontcontroller.h"
#include "fontdialog/fontdlgusage.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/list/volfontlistview.h"
#include "fontdialog/volrecommentfontrefreshlogic.h"
#include "foundation/addoninfo.h"
#include "foundation/appkind.h"
#include "foundation/documentfonts.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/icons.h"
#include "foundation/widgethelpers.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

using Logic = VOlFontDlgLogic;

constexpr char kListPage[] = "font_list";
constexpr char kReplyKey[] = "recommendlist";
constexpr char kReplyTimeKey[] = "recommendupdate";
constexpr int kRecommendTimeoutMs = 5000;

// The label is what the list shows, while the font name is the real one from the document: a row
// may read "+Body Asian" and stand for whichever font the theme names there.
FontData themeRow(const QString &label, const QString &fontName)
{
    FontData row;
    row.text = label;
    row.isInstalled = true;
    row.fontData.m_fontName = fontName;
    return row;
}

// Without a dialog, or when the document yields no theme fonts, the result is empty, and
// addSection then drops the title too.
QList<FontData> themeRows(const VxShellDialog *dialog, bool eastAsian, const QString &majorLabel,
                          const QString &minorLabel)
{
    QString major;
    QString minor;
    if (!dialog || !documentThemeFonts(activeDocumentOf(dialog), major, minor, eastAsian))
        return {};
    return {themeRow(majorLabel, major), themeRow(minorLabel, minor)};
}

// The button is the context object of both connections, so they end with it even if the list lives
// on. The display is reported whenever the list is shown, not when the button is created.
void reportButton(VFontListButtonItem *button, VOlFontListModel *model, const QString &name)
{
    QObject::connect(model, &VOlFontListModel::sigShowed, button,
                     [name] { postFontWindowButtonDisplay(kListPage, name); });
    QObject::connect(button, &VFontListButtonItem::sigClicked, button,
                     [name] { postFontWindowButtonClick(kListPage, name); });
}

} // namespace

FontDlgSections::FontDlgSections(VOlFontDlgLogic &logic)
    : m_logic(logic)
    , m_settings(std::make_unique<VCCPluginsSettings>())
{
    // The group stays open until the destructor closes it, so the short keys used elsewhere in
    // this class resolve inside it. It contains the application's name, which gives each
    // application its own stored reply.
    m_settings->beginGroup(QStringLiteral("%1/%2/fontdlg").arg(kModuleName, vrt::appName()));
}

FontDlgSections::~FontDlgSections()
{
    m_settings->endGroup();
}

void FontDlgSections::initRecommendPools()
{
    // The two pools are created together, so testing one is enough.
    if (m_asianPool)
        return;
    m_asianPool = new Pool(this);
    m_asianPool->loadRecommendList(m_settings->value(kReplyKey).toByteArray());
    m_latinPool = new Pool(this);
    // Both pools start from the same fonts but are separate objects, so a refresh in a Latin list
    // does not move the Asian one on.
    m_latinPool->copyFontsOf(*m_asianPool);
    // Comes last because the reply handler fills both pools, and because the stored fonts can
    // serve until it runs.
    requestRecommendListIfStale();
}

void FontDlgSections::requestRecommendListIfStale()
{
    // A missing time reads as 0, which is a day in 1970 and therefore stale. daysTo counts changes
    // of date, not spans of 24 hours: a reply stored at 23:50 is stale at 00:10, while one stored
    // at 00:10 is still fresh at 23:50.
    const QDateTime stored = QDateTime::fromSecsSinceEpoch(m_settings->value(kReplyTimeKey).toLongLong());
    const bool isFresh = stored.daysTo(QDateTime::currentDateTime()) < 1 && m_settings->contains(kReplyKey);
    if (isFresh || !VOlFontController::instance())
        return;

    // The reply is stored as received, so the next start can pass it to the same loader. The Latin
    // pool copies from the Asian one and must be filled after it.
    const auto onReply = [this](const QByteArray &reply) {
        m_settings->setValue(kReplyKey, reply);
        m_settings->setValue(kReplyTimeKey, QDateTime::currentSecsSinceEpoch());
        m_asianPool->loadRecommendList(reply);
        m_latinPool->copyFontsOf(*m_asianPool);
    };
    CatalogueRequest::postRecommend(buildRecommendRequestBody(kFontDlgRecommendPosition))
        .withTimeout(kRecommendTimeoutMs)
        .send(this, onReply);
}

// Needs the pools, so initRecommendPools must have been called.
void FontDlgSections::removeHostOnlineFonts()
{
    m_asianPool->removeHostOnlineFonts();
    m_latinPool->removeHostOnlineFonts();
}

VOlFontListModel *FontDlgSections::createModel(Combo which)
{
    // The array has Complex elements, so Complex itself is no valid index and has to be kept out.
    // A new list takes its predecessor's place, and the old one then no longer finds a pool.
    auto *model = new VOlFontListModel(this);
    if (which != Logic::Complex)
        m_models[which] = model;
    return model;
}

FontDlgSections::Pool *FontDlgSections::recommendPoolFor(const VOlFontListModel *model) const
{
    for (const Combo which : {Logic::Asian, Logic::Latin, Logic::MinorAsian, Logic::MinorLatin}) {
        // The test for null matters: an unused or cleared entry is null too and would match a null
        // list.
        if (model && m_models[which] == model)
            return Logic::isEastAsian(which) ? m_asianPool : m_latinPool;
    }
    return nullptr;
}

void FontDlgSections::addSection(VOlFontListModel *model, void (*addTitle)(VOlFontListModel *),
                                 const QList<FontData> &rows)
{
    if (rows.isEmpty())
        return;
    addTitle(model);
    model->addFontRows(rows);
}

void FontDlgSections::addThemeTitle(VOlFontListModel *model)
{
    model->addTitleRow(VOlFontDlgLogic::tr("Theme Fonts"), nullptr);
}

void FontDlgSections::addRecentTitle(VOlFontListModel *model)
{
    model->addTitleRow(VOlFontDlgLogic::tr("Recent Fonts"), nullptr);
}

void FontDlgSections::addInstalledTitle(VOlFontListModel *model)
{
    model->addTitleRow(VOlFontDlgLogic::tr("Installed Fonts"), nullptr);
}

void FontDlgSections::addOnlineTitle(VOlFontListModel *model)
{
    const Pool *pool = recommendPoolFor(model);
    // With exactly kShownCount fonts or fewer there is nothing to change to, and the title gets no
    // button.
    const bool hasMore = pool && pool->fontCount() > Pool::kShownCount;
    model->addTitleRow(VOlFontDlgLogic::tr("Online Fonts"), hasMore ? createRefreshButton(model) : nullptr);
}

// The complex-script list has no pool and ends here with false, as does a list whose pool is
// empty.
bool FontDlgSections::addOnlineSection(VOlFontListModel *model)
{
    const Pool *pool = recommendPoolFor(model);
    const QList<FontData> rows = pool ? toFontDataList(pool->currentRecommendFonts()) : QList<FontData>();
    if (rows.isEmpty())
        return false;
    addOnlineTitle(model);
    model->addFontRows(rows);
    return true;
}

void FontDlgSections::addMoreButtonRow(VOlFontListModel *model)
{
    IVPlumeCore *core = getPlumeCore();
    // The row is left out only when the host is there to refuse it; without a core it is added.
    if (!core || core->canShowStoreEntry(m_logic.dialog()))
        model->addButtonRow(createMoreButton(model));
}

QList<FontData> FontDlgSections::asianThemeFonts() const
{
    return themeRows(m_logic.dialog(), true, VOlFontDlgLogic::tr("+Heading Asian"),
                     VOlFontDlgLogic::tr("+Body Asian"));
}

// The writer's labels name the script and the other applications' do not; the fonts come from the
// same lookup.
QList<FontData> FontDlgSections::latinThemeFonts() const
{
    return isWriterApp() ? themeRows(m_logic.dialog(), false, VOlFontDlgLogic::tr("+Heading Latin"),
                                     VOlFontDlgLogic::tr("+Body Latin"))
                         : themeRows(m_logic.dialog(), false, VOlFontDlgLogic::tr("+Heading"),
                                     VOlFontDlgLogic::tr("+Body"));
}

// The writer shows a word and the presentation application an icon; in any other the button has
// neither.
VOlFontDlgTitleButtonItem *FontDlgSections::createRefreshButton(VOlFontListModel *model)
{
    auto *button = new VOlFontDlgTitleButtonItem(model);
    if (isWriterApp())
        button->setText(VOlFontDlgLogic::tr("Refresh"));
    else if (isPresentationApp())
        button->setIcon(stateIcon("dlg_refresh_font"));
    connect(button, &VFontListButtonItem::sigClicked, this, &FontDlgSections::onRefreshClicked);
    reportButton(button, model, "more_font");
    return button;
}

VOlFontDlgMoreButtonItem *FontDlgSections::createMoreButton(VOlFontListModel *model)
{
    auto *button = new VOlFontDlgMoreButtonItem(model);
    button->setIcon(QIcon(":/icons/16x16/more_font_item_right_arrow.svg"));
    // This text is looked up in the "VOlFont" context, unlike the others here, so tr() of
    // VOlFontDlgLogic would not find the same entry.
    button->setText(QCoreApplication::translate("VOlFont", "View more Cloud fonts"));
    connect(button, &VFontListButtonItem::sigClicked, this, &FontDlgSections::openFontTaskPane);
    reportButton(button, model, "res_shop");
    return button;
}

void FontDlgSections::onRefreshClicked(VOlFontListView *view)
{
    // The cast gives null for a model of another kind, for which recommendPoolFor finds no pool.
    if (view)
        refreshOnlineRows(view, qobject_cast<VOlFontListModel *>(view->model()));
}

// Overwrites the online rows in place, which keeps the row numbers, and so the combo box's current
// index, valid.
void FontDlgSections::refreshOnlineRows(VOlFontListView *view, VOlFontListModel *model)
{
    const auto *combo = nearestAncestor<VComboBoxEx>(view);
    Pool *pool = recommendPoolFor(model);
    if (!combo || !pool)
        return;
    // The pool is asked for its next fonts only after the checks, so that a refresh without a list
    // to fill does not use them up.
    const QList<FontData> fonts = toFontDataList(pool->nextRecommendFonts());
    const QModelIndexList rows = model->findFontRows([](const FontData &row) { return row.isRecommended; });
    // Fonts and rows are paired up to the shorter list. The chosen row is skipped so that the font
    // behind the combo box's text stays: with three rows, the second of them chosen, rows one and
    // three get the first and third new fonts, and the second font is not shown.
    for (int i = 0; i < std::min(fonts.size(), rows.size()); ++i) {
        if (rows[i].row() != combo->currentIndex())
            model->setFontEntry(rows[i], fonts[i]);
    }
}

void FontDlgSections::openFontTaskPane()
{
    if (!m_logic.dialog())
        return;
    if (IVPlumeCore *core = getPlumeCore()) {
        core->openPlace({{"appType", QCoreApplication::applicationName().toLower()},
                         {"entry", "fontdlg"},
                         {"action", "task-font:font"}},
                        m_logic.dialog());
    }
    // Asked again because opening the pane runs host code, during which the dialog may have gone.
    // Rejecting closes it without accepting its settings.
    if (m_logic.dialog())
        m_logic.dialog()->reject();
}
