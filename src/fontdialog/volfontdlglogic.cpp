/*
 * Takes over a registered Font dialog: checks that it has the expected widgets, builds a sectioned
 * model for each font combo box and installs it with a new view. Afterwards it routes the combo
 * boxes' and completers' signals to the preview part and the dialog's apply requests to the apply
 * gate. The widgets are looked up anew at each use through the guarded m_dialog pointer, so a
 * closed dialog yields null widgets. The setup code uses them without further checks, so
 * isSupportedFontDlg must have passed first.
 */
#include "fontdialog/volfontdlglogic.h"

#include "controller/fontapply.h"
#include "fontdialog/fontdlgapplygate.h"
#include "fontdialog/fontdlgpreview.h"
#include "fontdialog/fontdlgsections.h"
#include "fontdialog/fontdlgusage.h"
#include "fontdialog/fontrows.h"
#include "fontdialog/list/listmetrics.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/list/volfontlistview.h"
#include "foundation/account.h"
#include "foundation/appkind.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "foundation/widgethelpers.h"

#include <QCompleter>
#include <QLabel>
#include <QLineEdit>

namespace {

// Goes by the size hint, not by the current height: a widget whose top is at y 300 with a hint of
// 24 ends at 324.
int globalBottom(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint()).y() + widget->sizeHint().height();
}

} // namespace

// The parts receive a reference to an object still under construction: when FontDlgSections is
// created, m_preview and m_apply do not exist yet. Their constructors must not call back into
// them.
VOlFontDlgLogic::VOlFontDlgLogic(QObject *parent)
    : QObject(parent)
    , m_sections(std::make_unique<FontDlgSections>(*this))
    , m_preview(std::make_unique<FontDlgPreview>(*this))
    , m_apply(std::make_unique<FontDlgApplyGate>(*this))
{
    // The slot is named by a string, so renaming onUserInfoChanged without changing it here still
    // compiles, but the notification is lost.
    if (IVPlumeAccount *account = hostAccount())
        account->addObserver(this, SLOT(onUserInfoChanged()));
}

// Defined here, where the three parts are complete types; the header only declares them, and
// unique_ptr can't delete an incomplete type.
VOlFontDlgLogic::~VOlFontDlgLogic() = default;

void VOlFontDlgLogic::registerFontDlg(VxShellDialog *dialog, const QVariantMap &options)
{
    // Runs ahead of the early returns, so the pools are requested even for a dialog that is then
    // left alone.
    m_sections->initRecommendPools();
    if (!dialog || options.value("FindAndReplace").toBool())
        return;

    m_dialog = dialog;
    m_options = options;
    m_preview->reset();
    QMetaObject::invokeMethod(dialog, "clonePreviewFontTable", Qt::DirectConnection);
    if (!isSupportedFontDlg())
        return;

    // Comes before the setup, which collects the installed fonts for the new lists.
    m_sections->removeHostOnlineFonts();
    if (isCustomFontsDlg())
        setupCustomFontDlg();
    else
        setupStandardFontDlg();
}

VxShellDialog *VOlFontDlgLogic::dialog() const
{
    return m_dialog;
}

// A missing property, or one that holds another type of object, gives null just like a dialog that
// is gone. The names are plain strings, so a misspelt one shows up as an unsupported dialog and
// not as a compile error.
template <typename Widget>
Widget *VOlFontDlgLogic::dialogWidget(const char *property) const
{
    return m_dialog ? qobject_cast<Widget *>(m_dialog->property(property).value<QObject *>()) : nullptr;
}

VComboBoxEx *VOlFontDlgLogic::asianFontCombo() const
{
    return dialogWidget<VComboBoxEx>("asianFontCombo");
}

VComboBoxEx *VOlFontDlgLogic::latinFontCombo() const
{
    return dialogWidget<VComboBoxEx>("latinFontCombo");
}

VComboBoxEx *VOlFontDlgLogic::minorAsianFontCombo() const
{
    return dialogWidget<VComboBoxEx>("minorAsianFontComboBox");
}

VComboBoxEx *VOlFontDlgLogic::minorLatinFontCombo() const
{
    return dialogWidget<VComboBoxEx>("minorLatinFontComboBox");
}

VComboBoxEx *VOlFontDlgLogic::complexFontCombo() const
{
    return dialogWidget<VComboBoxEx>("complexFontCombo");
}

VComboBoxEx *VOlFontDlgLogic::fontCombo(Combo which) const
{
    using Logic = VOlFontDlgLogic;
    // The order must match the enum Combo, whose values are the positions here: Complex is 4 and
    // picks the fifth accessor. ComboCount is no valid argument.
    static constexpr std::array kAccessors{&Logic::asianFontCombo, &Logic::latinFontCombo,
                                           &Logic::minorAsianFontCombo, &Logic::minorLatinFontCombo,
                                           &Logic::complexFontCombo};
    return (this->*kAccessors[which])();
}

QLabel *VOlFontDlgLogic::promptLabel() const
{
    return dialogWidget<QLabel>("promptLabel");
}

QString VOlFontDlgLogic::categoryOf(Combo which)
{
    if (which == Complex)
        return {};
    return isEastAsian(which) ? "chinese" : "english";
}

bool VOlFontDlgLogic::canFontDlgApplyContinue(VxShellDialog *dialog, const QVariantMap &options)
{
    m_options = options;
    // A dialog that is not the registered one is never held up.
    if (!m_dialog || dialog != m_dialog)
        return true;
    return m_apply->canApplyDialogFonts(options.value("ForceCheck").toBool());
}

void VOlFontDlgLogic::canFontsApplyContinue(const QVariantMap &fonts,
                                            const std::function<void(bool)> &callback)
{
    m_apply->canApplyFonts(fonts, callback);
}

bool VOlFontDlgLogic::isBlockFontDlgSetFontName(VxShellDialog *, VComboBoxEx *combo,
                                                const QString &name) const
{
    return m_preview->isPreviewPending(combo, name);
}

void VOlFontDlgLogic::onComboBoxCurrentIndexChanged(int row)
{
    // sender() names the combo box, so this works as a slot only; a direct call finds no sender
    // and does nothing.
    if (auto *combo = qobject_cast<VComboBoxEx *>(sender()))
        m_preview->onCurrentIndexChanged(combo, comboModelIndex(combo, row));
}

void VOlFontDlgLogic::onComboBoxCompleterHighLighted(const QModelIndex &index)
{
    // The update waits for the event loop. By then the completer may have rebuilt its matches, so
    // the index is kept as a persistent one, which turns invalid instead of pointing at a row that
    // has gone.
    QMetaObject::invokeMethod(
        this, [this, index = QPersistentModelIndex(index)] { onUpdatePromptLabel(index); },
        Qt::QueuedConnection);
}

void VOlFontDlgLogic::onUpdatePromptLabel(const QModelIndex &index)
{
    m_preview->updatePromptLabel(index);
}

void VOlFontDlgLogic::onUserInfoChanged()
{
    m_preview->onUserInfoChanged();
}

bool VOlFontDlgLogic::isCustomFontsDlg() const
{
    return m_dialog && m_dialog->property("isCustomFontsDlg").toBool();
}

// Guards what the setup dereferences. A custom fonts dialog needs the four Asian and Latin combo
// boxes. A standard one needs the two major ones, the prompt and a host object, and in Writer also
// the complex combo box and two preview labels. In Presentation the complex combo box may be
// absent; other applications are refused.
bool VOlFontDlgLogic::isSupportedFontDlg() const
{
    if (!asianFontCombo() || !latinFontCombo())
        return false;
    if (isCustomFontsDlg())
        return minorAsianFontCombo() && minorLatinFontCombo();
    if (!promptLabel() || !m_dialog->dialogHostObject())
        return false;
    if (isWriterApp())
        return complexFontCombo() && dialogWidget<QLabel>("previewLabel")
               && dialogWidget<QLabel>("spacingPreviewLabel");
    return isPresentationApp();
}

void VOlFontDlgLogic::setupCustomFontDlg()
{
    QList<FontData> latin, eastAsian, all;
    collectInstalledFonts(latin, eastAsian, all);
    for (const Combo which : {Asian, MinorAsian, Latin, MinorLatin})
        setupCustomCombo(which, isEastAsian(which) ? eastAsian : latin);
}

void VOlFontDlgLogic::setupCustomCombo(Combo which, const QList<FontData> &installed)
{
    using Sections = FontDlgSections;
    // The model is filled completely before installFontList shows it to a view, because adding
    // rows sends no signal.
    VOlFontListModel *model = m_sections->createModel(which);
    Sections::addSection(model, Sections::addRecentTitle,
                         recentFontsIn(collectRecentCloudFonts(), installed));
    m_sections->addOnlineSection(model);
    Sections::addSection(model, Sections::addInstalledTitle, installed);
    installFontList(which, model);
}

void VOlFontDlgLogic::setupStandardFontDlg()
{
    using Sections = FontDlgSections;
    QList<FontData> latin, eastAsian, all;
    collectInstalledFonts(latin, eastAsian, all);
    const QList<FontData> recent = collectRecentCloudFonts();

    for (const Combo which : {Asian, Latin}) {
        const bool isAsian = which == Asian;
        VOlFontListModel *model = m_sections->createModel(which);
        const QList<FontData> theme = isAsian ? m_sections->asianThemeFonts() : m_sections->latinThemeFonts();
        // The Latin list opens with a row that stands for the Asian choice, provided there are
        // theme fonts. It is marked as installed so that choosing it counts as an available font
        // in isComboFontAvailable.
        if (!isAsian && !theme.isEmpty()) {
            FontData sameAsAsian;
            sameAsAsian.text = tr("(using asian font)");
            sameAsAsian.isInstalled = true;
            model->addFontRow(sameAsAsian);
        }
        Sections::addSection(model, Sections::addThemeTitle, theme);
        Sections::addSection(model, Sections::addRecentTitle,
                             isAsian ? recentFontsIn(recent, eastAsian) : recent);
        // The row with the link for more fonts follows an online section only, so it is left out
        // when no such section was added.
        if (m_sections->addOnlineSection(model))
            m_sections->addMoreButtonRow(model);
        Sections::addSection(model, Sections::addInstalledTitle, isAsian ? eastAsian : latin);
        installFontList(which, model);
    }
    if (complexFontCombo()) {
        VOlFontListModel *model = m_sections->createModel(Complex);
        Sections::addSection(model, Sections::addRecentTitle, recent);
        Sections::addSection(model, Sections::addInstalledTitle, all);
        installFontList(Complex, model);
    }
    // Must follow installFontList: it reads the current rows as records, which a combo box has
    // only once our model is in place.
    setupInitialPrompt();
}

void VOlFontDlgLogic::setupInitialPrompt()
{
    const bool available = isComboFontAvailable(asianFontCombo()) && isComboFontAvailable(latinFontCombo())
                           && isComboFontAvailable(complexFontCombo());
    promptLabel()->setText(
        available ? FontDlgPreview::trueTypePrompt()
                  : tr("This font is not install in your system, previewing with substitute font."));
}

// An absent combo box counts as available, so it can't spoil the result for the others. Without a
// current row the typed text decides, and an empty field answers false. With one, the row must be
// a font that is installed: a cloud font not yet downloaded gives false.
bool VOlFontDlgLogic::isComboFontAvailable(const VComboBoxEx *combo)
{
    if (!combo)
        return true;
    const QModelIndex index = currentComboIndex(combo);
    if (!index.isValid())
        return !combo->currentText().isEmpty() && isHostOnlineFont(combo->currentText());
    const FontListItemData row = itemDataAt(index);
    return row.isFont && row.font.isInstalled;
}

void VOlFontDlgLogic::installFontList(Combo which, VOlFontListModel *model)
{
    VComboBoxEx *combo = fontCombo(which);
    auto *view = new VOlFontListView;
    // The view owns the model and the combo box takes over the view, so both go when the list is
    // replaced or the combo box is destroyed.
    model->setParent(view);
    if (const int height = popupHeight(combo); height > 0)
        view->setFixedHeight(height);

    // Setting a model makes the combo box pick a current row of its own, so the text is saved
    // before and put back after. The same text is what the apply gate remembers as the initial
    // one.
    const QString text = combo->currentText();
    combo->setView(view);
    combo->setModel(model);
    combo->setCurrentText(text);
    m_apply->rememberInitialText(which, text);

    // Connected after the text is restored, so that a first installation is not taken for a choice
    // by the user. A dialog may be registered again with the same combo boxes, hence the unique
    // connections.
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VOlFontDlgLogic::onComboBoxCurrentIndexChanged, Qt::UniqueConnection);
    if (const QCompleter *completer = combo->completer())
        connect(completer, qOverload<const QModelIndex &>(&QCompleter::highlighted), this,
                &VOlFontDlgLogic::onComboBoxCompleterHighLighted, Qt::UniqueConnection);
    connectDisplayEvents(view, model, categoryOf(which));
}

void VOlFontDlgLogic::connectDisplayEvents(VOlFontListView *view, VOlFontListModel *model,
                                           const QString &category)
{
    connect(view, &VOlFontListView::sigShowed, model, &VOlFontListModel::sigShowed);
    // The event fields are worked out once, at connection time. The model is held through a
    // QPointer, so the handler does not keep a dangling pointer.
    connect(view, &VOlFontListView::sigShowed, this,
            [model = QPointer(model), fields = fontListEventFields(category)] {
                postListDisplayEvent(fields);
                postCardDisplayEvent(model, fields);
            });
}

// The whole rows that fit between the combo box and the bottom of the dialog.
int VOlFontDlgLogic::popupHeight(const VComboBoxEx *combo) const
{
    const QWidget *field = combo->lineEdit() ? combo->lineEdit() : static_cast<const QWidget *>(combo);
    const int room = globalBottom(m_dialog) - globalBottom(field);
    // With rows of 20, a room of 187 gives 180, nine rows. A room of 15 gives 0 and one of -25
    // gives -20; the caller then leaves the view's height alone.
    return room - room % scaled(fontlist::kRowHeight);
}
