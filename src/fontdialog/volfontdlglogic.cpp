#include "fontdialog/volfontdlglogic.h"

#include "controller/catalogue/cataloguerequest.h"
#include "controller/fontapply.h"
#include "controller/volfontcontroller.h"
#include "fontdialog/download/volfontdownloaddlg.h"
#include "fontdialog/fontdlgusage.h"
#include "fontdialog/list/listmetrics.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/list/volfontlistview.h"
#include "fontdialog/volrecommentfontrefreshlogic.h"
#include "foundation/account.h"
#include "foundation/addoninfo.h"
#include "foundation/appkind.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "foundation/widgethelpers.h"

#include <QCompleter>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr char kReplyKey[] = "recommendlist";
constexpr char kReplyTimeKey[] = "recommendupdate";
constexpr int kRecommendTimeoutMs = 5000;

int globalBottom(const QWidget *widget)
{
    return widget->mapToGlobal(QPoint()).y() + widget->sizeHint().height();
}

} // namespace

VOlFontDlgLogic::VOlFontDlgLogic(QObject *parent)
    : QObject(parent)
    , m_settings(std::make_unique<VCCPluginsSettings>())
{
    m_settings->beginGroup(QStringLiteral("%1/%2/fontdlg").arg(kModuleName, vrt::appName()));
    if (IVPlumeAccount *account = hostAccount())
        account->addObserver(this, SLOT(onUserInfoChanged()));
}

VOlFontDlgLogic::~VOlFontDlgLogic()
{
    m_settings->endGroup();
    delete m_downloadDialog;
}

void VOlFontDlgLogic::registerFontDlg(VxShellDialog *dialog, const QVariantMap &options)
{
    initRecommendPools();
    if (!dialog || options.value("FindAndReplace").toBool())
        return;

    m_dialog = dialog;
    m_options = options;
    m_previewFiles.clear();
    m_promptIndex = QModelIndex();
    QMetaObject::invokeMethod(dialog, "clonePreviewFontTable", Qt::DirectConnection);
    if (!isSupportedFontDlg())
        return;

    m_asianPool->removeHostOnlineFonts();
    m_latinPool->removeHostOnlineFonts();
    if (isCustomFontsDlg())
        setupCustomFontDlg();
    else
        setupStandardFontDlg();
}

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

bool VOlFontDlgLogic::isCustomFontsDlg() const
{
    return m_dialog && m_dialog->property("isCustomFontsDlg").toBool();
}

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
    VOlFontListModel *model = createModel(which);
    addSection(model, addRecentTitle, recentFontsIn(collectRecentCloudFonts(), installed));
    addOnlineSection(model);
    addSection(model, addInstalledTitle, installed);
    installFontList(which, model);
}

void VOlFontDlgLogic::setupStandardFontDlg()
{
    QList<FontData> latin, eastAsian, all;
    collectInstalledFonts(latin, eastAsian, all);
    const QList<FontData> recent = collectRecentCloudFonts();

    for (const Combo which : {Asian, Latin}) {
        const bool isAsian = which == Asian;
        VOlFontListModel *model = createModel(which);
        const QList<FontData> theme = isAsian ? asianThemeFonts() : latinThemeFonts();
        if (!isAsian && !theme.isEmpty()) {
            FontData sameAsAsian;
            sameAsAsian.text = tr("(using asian font)");
            sameAsAsian.isInstalled = true;
            model->addFontRow(sameAsAsian);
        }
        addSection(model, addThemeTitle, theme);
        addSection(model, addRecentTitle, isAsian ? recentFontsIn(recent, eastAsian) : recent);
        if (addOnlineSection(model))
            addMoreButtonRow(model);
        addSection(model, addInstalledTitle, isAsian ? eastAsian : latin);
        installFontList(which, model);
    }
    if (complexFontCombo()) {
        VOlFontListModel *model = createModel(Complex);
        addSection(model, addRecentTitle, recent);
        addSection(model, addInstalledTitle, all);
        installFontList(Complex, model);
    }
    setupInitialPrompt();
}

void VOlFontDlgLogic::setupInitialPrompt()
{
    const bool available = isComboFontAvailable(asianFontCombo()) && isComboFontAvailable(latinFontCombo())
                           && isComboFontAvailable(complexFontCombo());
    promptLabel()->setText(
        available ? trueTypePrompt()
                  : tr("This font is not install in your system, previewing with substitute font."));
}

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

VOlFontListModel *VOlFontDlgLogic::createModel(Combo which)
{
    auto *model = new VOlFontListModel(this);
    if (which != Complex)
        m_models[which] = model;
    return model;
}

void VOlFontDlgLogic::installFontList(Combo which, VOlFontListModel *model)
{
    VComboBoxEx *combo = fontCombo(which);
    auto *view = new VOlFontListView;
    model->setParent(view);
    if (const int height = popupHeight(combo); height > 0)
        view->setFixedHeight(height);

    const QString text = combo->currentText();
    combo->setView(view);
    combo->setModel(model);
    combo->setCurrentText(text);
    m_initialTexts[which] = text;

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
    return room - room % scaled(fontlist::kRowHeight);
}

void VOlFontDlgLogic::initRecommendPools()
{
    if (m_asianPool)
        return;
    m_asianPool = new Pool(this);
    m_asianPool->loadRecommendList(m_settings->value(kReplyKey).toByteArray());
    m_latinPool = new Pool(this);
    m_latinPool->copyFontsOf(*m_asianPool);
    requestRecommendListIfStale();
}

void VOlFontDlgLogic::requestRecommendListIfStale()
{
    const QDateTime stored = QDateTime::fromSecsSinceEpoch(m_settings->value(kReplyTimeKey).toLongLong());
    const bool isFresh = stored.daysTo(QDateTime::currentDateTime()) < 1 && m_settings->contains(kReplyKey);
    if (isFresh || !VOlFontController::instance())
        return;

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

VOlFontDlgLogic::Pool *VOlFontDlgLogic::recommendPoolFor(const VOlFontListModel *model) const
{
    for (const Combo which : {Asian, Latin, MinorAsian, MinorLatin}) {
        if (model && m_models[which] == model)
            return isEastAsian(which) ? m_asianPool : m_latinPool;
    }
    return nullptr;
}
