#include "menulist/kit/sections/volfbatchdownloadbutton.h"

#include "foundation/account.h"
#include "foundation/icons.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/volftooltiphook.h"

#include <QScopedValueRollback>

namespace {

constexpr int kMaxRunning = 3;
constexpr int kHeight = 24;
constexpr int kIconSize = 16;
constexpr int kMargin = 4;
constexpr int kTextPixelSize = 12;

// In the order of the states.
constexpr struct
{
    const char *text;
    const char *toolTip;
    const char *icon;
    bool showsCount;
} kLooks[] = {
    {QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Batch Download"),
     QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Batch Download this font set."), nullptr, false},
    {QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Pause Download"),
     QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Paused, click to start"), "play_vd", true},
    {QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Retry Download"),
     QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Retry Download this font set."), "refresh_vd", false},
    {QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Downloading"),
     QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Downloading, please wait. click to pause."), "pause_vd",
     true},
    {QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "Downloaded"),
     QT_TRANSLATE_NOOP("VOlfBatchDownloadButton", "This fonts set downloaded, enjoy."), "successful_vd",
     false},
};

} // namespace

VOlfBatchDownloadButton::VOlfBatchDownloadButton(VOlfComponentView *section) : VOlfButton(section)
{
    setSizeType(VLiteStyle::SmallSize);
    setIconSize(VLiteStyle::dpiScaledSize(kIconSize, kIconSize));
    setIconPosition(IconBeforeText);
    setContentsMargins(VLiteStyle::dpiScaledMargins(kMargin, kMargin, kMargin, kMargin));
    setPixelFont(this, kTextPixelSize);
    setFixedHeight(scaled(kHeight));
    setDefault(true);
    setProperty("qtspyName", "VOlfBatchDownloadButton");

    if (section)
        bindSection(section);
    setState(section && isComplete() ? AllInstalled : Ready);

    // In this order: the report tells the state that the click has led to.
    connect(this, &QPushButton::clicked, this, &VOlfBatchDownloadButton::onClicked);
    connect(this, &QPushButton::clicked, this, &VOlfBatchDownloadButton::reportClick);
}

void VOlfBatchDownloadButton::setState(State state)
{
    m_state = state;
    const auto &look = kLooks[state];
    const QString count = QStringLiteral(" (%1/%2)").arg(installedCount()).arg(m_total);
    applyThemeClass(state == AllInstalled ? "VOlfBatchDownloadButton_Downloaded" : "VOlfBatchDownloadButton");
    setText(tr(look.text) + (look.showsCount ? count : QString()));
    setToolTip(tr(look.toolTip));
    setIcon(look.icon ? tintedHostIcon(look.icon) : QIcon());
}

void VOlfBatchDownloadButton::onClicked()
{
    if (m_state == AllInstalled)
        return;
    if (m_state == Downloading)
        return setState(Paused);
    if (!isLoggedIn())
        return requestLogin();

    if (m_state != Paused)
        m_nextIndex = 0;
    setState(Downloading);
    startNext();
}

void VOlfBatchDownloadButton::showEvent(QShowEvent *event)
{
    VOlfButton::showEvent(event);
    reportDisplay();
}

void VOlfBatchDownloadButton::bindSection(const VOlfComponentView *section)
{
    const VOlfGalleryModel *model = section->galleryModel();
    m_total = model->count();
    for (int index = 0; index < m_total; ++index) {
        VOlfGalleryModelItem *row = model->itemAt(index);
        Installer *installer = row ? row->installer() : nullptr;
        if (!installer)
            continue;
        if (!m_installers.contains(installer)) {
            connect(installer, &Installer::sigInstalled, this, [this, installer] { onInstalled(installer); });
            connect(installer, &Installer::sigInstallFailed, this,
                    [this, installer] { onInstallFailed(installer); });
            connect(installer, &Installer::sigUninstalled, this, &VOlfBatchDownloadButton::onUninstalled);
        }
        row->prepareBatchDownload();
        m_installers.append(installer);
    }
}

int VOlfBatchDownloadButton::installedCount() const
{
    return int(std::count_if(m_installers.cbegin(), m_installers.cend(), [](const Installer *installer) {
        return installer && installer->isInstalled();
    }));
}

void VOlfBatchDownloadButton::startNext()
{
    // An installer may tell its outcome from inside install(); the loop below then goes on by itself.
    if (m_fillingQueue)
        return;
    const QScopedValueRollback<bool> filling(m_fillingQueue, true);

    while (m_state == Downloading && m_running.size() < kMaxRunning && m_nextIndex < m_installers.size()) {
        Installer *installer = m_installers.at(m_nextIndex++);
        if (!installer || installer->isInstalled() || m_running.contains(installer))
            continue;
        m_running.append(installer);
        if (!installer->isInstalling()) {
            reportFontStart(installer);
            installer->install([](bool) {});
        }
    }
    if (m_state != Downloading || !m_running.isEmpty())
        return;
    if (isComplete())
        setState(AllInstalled);
    else
        setState(m_failureSeen ? EndedWithFailures : Ready);
}

void VOlfBatchDownloadButton::onInstalled(Installer *installer)
{
    m_running.removeOne(installer);
    startNext();
    setState(isComplete() ? AllInstalled : m_state);
}

void VOlfBatchDownloadButton::onUninstalled()
{
    setState(m_state == AllInstalled ? Ready : m_state);
}

void VOlfBatchDownloadButton::onInstallFailed(Installer *installer)
{
    m_running.removeOne(installer);
    m_failureSeen = true;
    startNext();
}

VOlfBatchDownloadButton *createBatchDownloadButton(VOlfComponentView *section)
{
    auto *button = new VOlfBatchDownloadButton(section);
    VOlfToolTipHook::install(button);
    return button;
}
