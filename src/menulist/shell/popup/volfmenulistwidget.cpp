/*
 * Holds the base panel and, once it is needed, the side panel beside it, and animates its width as
 * the controller opens or closes the side panel. Work for the side panel, such as scrolling to a
 * tag, is kept until the resize has ended and the panel is visible. Each show also asks the
 * controller for its configuration and, if the conditions allow it, to classify the current
 * document. An official document then opens the side panel by itself, unless the base panel
 * already has a section with that title.
 */
#include "menulist/shell/popup/volfmenulistwidget.h"

#include "foundation/host/nuolite/vrtlhelper.h"
#include "foundation/host/vrt/vcc.h"
#include "foundation/host/vrt/vcmc.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/remoteswitches.h"
#include "foundation/settings.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/kit/fontnames/volfsubsetfontdrawer.h"
#include "menulist/shell/fontsets/volfmenulistfontssetpanel.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/popup/volfmenulistbasepanel.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QBoxLayout>
#include <QDateTime>
#include <QPropertyAnimation>
#include <QScreen>

using Controller = VOlfMenuListController;
using Widget = VOlfMenuListWidget;

namespace {

constexpr int kMinimumHeight = 400;
constexpr int kPreferredHeight = 680;
constexpr int kWidthAnimationMs = 100;

// When the side panel last opened by itself. It is kept in two stores, so that losing one does no harm.
QString sceneStampKey()
{
    return pluginCacheKeyPrefix() + "ClassifyDocumentSceneBubbleTime";
}

// A store without a stamp gives 0, a time in 1970, which counts as long ago. With an interval of 7
// days, a stamp 8 days old passes and one 6 days old does not.
bool isLongAgo(const QVariant &stamp)
{
    const int days = menulistconfig::classifyDocumentSceneIntervalDays();
    return QDateTime::fromSecsSinceEpoch(stamp.toLongLong()).addDays(days) < QDateTime::currentDateTime();
}

// Both stamps must be old. If one store is lost it reads as 0 and passes, and the other still
// decides. The guide bubble goes first: while it may still be shown, no scene is suggested.
bool maySuggestScene()
{
    return !vrt::ventrycontrol::isEntryNeedHide("entry/plume/FontClassifyDocumentScene")
           && menulistconfig::enableClassifyDocumentScene()
           && isLongAgo(vrt::vcc::flushRead(sceneStampKey(), 0))
           && isLongAgo(pluginSettingValue(sceneStampKey(), 0))
           && !VOlfConfigRequester::canShowBubble(BubbleType::Guide);
}

void stampSceneSuggestion()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    vrt::vcc::flushWrite(sceneStampKey(), now);
    setPluginSettingValue(sceneStampKey(), now);
}

} // namespace

Widget::VOlfMenuListWidget(QWidget *parent)
    : VLiteWidget(parent)
    , m_basePanel(new VOlfMenuListBasePanel(this))
    , m_widthAnimation(new QPropertyAnimation(this, "fixedWidth", this))
{
    setProperty("qtspyName", "VOlfMenuListWidget");
    if (const VApplication *application = VApplication::instance())
        application->skin()->regIconColorGroupObject(this, "VOlfMenuListWidget", false);
    setMinimumHeight(scaled(kMinimumHeight));
    tightLayout<QHBoxLayout>(this)->addWidget(m_basePanel);

    m_widthAnimation->setDuration(kWidthAnimationMs);
    m_widthAnimation->setEasingCurve(QEasingCurve::OutQuad);
    connect(m_widthAnimation, &QPropertyAnimation::finished, this, &Widget::onResizeFinished);

    const Controller *controller = Controller::instance();
    if (!controller)
        return;
    connect(controller, &Controller::sigFontSetBtnClick, this, &Widget::onFontSetBtnClick);
    connect(controller, &Controller::sigScrollToFontSetByTag, this, &Widget::onScrollToFontSetByTag);
    connect(controller, &Controller::sigClassifyDocuemntSceneType, this,
            &Widget::onClassifyDocumentSceneType);
    connect(this, &Widget::sigDisplay, controller, &Controller::onMenuListDisplayed);
    if (controller->isFontSetBtnChecked()) {
        ensureFontsSetPanel();
        m_fontsSetPanel->show();
    }
}

bool Widget::isListPageShown() const
{
    return m_basePanel->isListPageShown();
}

void Widget::updateFontListBySystemFontsChange()
{
    m_basePanel->listView()->setAllFontsDirty(true);
}

// isHidden, unlike isVisible, does not depend on the drop-down being on show, so the side panel
// counts before the first show too. As for the height, a preferred 680 and 900 below the font box
// give 900, while 500 below it gives 680.
QSize Widget::sizeHint() const
{
    const bool sideBySide = m_fontsSetPanel && !m_fontsSetPanel->isHidden();
    return {m_basePanel->width() + (sideBySide ? m_fontsSetPanel->width() : 0),
            qMax(scaled(kPreferredHeight), roomBelowFontBox())};
}

int Widget::roomBelowFontBox() const
{
    const auto *box = nearestAncestor<VxGalleryFontComboBox>(this);
    if (!box)
        return 0;
    const QPoint corner = box->mapToGlobal(box->rect().bottomLeft());
    const QScreen *screen = QGuiApplication::screenAt(corner);
    return screen ? screen->availableGeometry().bottom() - corner.y() : 0;
}

void Widget::showEvent(QShowEvent *event)
{
    emit sigDisplay();
    VLiteWidget::showEvent(event);
    if (Controller *controller = Controller::instance())
        controller->requestServerConfig();
    tryClassifyDocumentScene();
}

void Widget::hideEvent(QHideEvent *event)
{
    VLiteWidget::hideEvent(event);
    emit sigHide();
    if (VOlfSubsetFontDrawer *drawer = VOlfSubsetFontDrawer::instance())
        drawer->clearPixmapCache();
}

void Widget::ensureFontsSetPanel()
{
    if (m_fontsSetPanel)
        return;
    m_fontsSetPanel = new VOlfMenuListFontsSetPanel(this);
    // Hidden before it joins the layout, which would otherwise show it as soon as the drop-down is
    // visible.
    m_fontsSetPanel->hide();
    auto *row = static_cast<QHBoxLayout *>(layout());
    row->addWidget(m_fontsSetPanel);
    row->addStretch();
}

void Widget::runWhenFontsSetPanelShown(PendingActions::Action action)
{
    ensureFontsSetPanel();
    m_pendingActions.runOrKeep(m_fontsSetPanel->isVisible(), std::move(action));
}

void Widget::onFontSetBtnClick(bool open)
{
    ensureFontsSetPanel();
    m_fontsSetPanel->hide();
    const int target = m_basePanel->width() + (open ? m_fontsSetPanel->width() : 0);
    // A stop midway does not emit finished, so a quick second click turns round from the present
    // width: with 274 for the base panel, an opening stopped at 400 goes back from 400 to 274.
    m_widthAnimation->stop();
    // No animation runs here, so its finished handler is called by hand; without it the side panel
    // would stay hidden.
    if (VRTLHelper::isRightToLeft() || !isVisible()) {
        setFixedWidth(target);
        onResizeFinished();
        return;
    }
    m_widthAnimation->setStartValue(width());
    m_widthAnimation->setEndValue(target);
    m_widthAnimation->start();
}

void Widget::onResizeFinished()
{
    const Controller *controller = Controller::instance();
    m_fontsSetPanel->setVisible(controller && controller->isFontSetBtnChecked());
    // False while the drop-down itself is hidden, even if the side panel is set to show; the
    // actions then stay kept.
    if (m_fontsSetPanel->isVisible())
        m_pendingActions.runAll();
}

void Widget::onScrollToFontSetByTag(const QString &tag)
{
    runWhenFontsSetPanelShown([this, tag] { m_fontsSetPanel->scrollToFontsSetByTag(tag); });
}

void Widget::tryClassifyDocumentScene()
{
    Controller *controller = Controller::instance();
    if (controller && maySuggestScene())
        controller->classifyCurrentDocument();
}

void VOlfMenuListWidget::onClassifyDocumentSceneType(PlumeDocumentClassifyType type)
{
    const QString title = tr("Official");
    if (!isVisible() || type != PlumeDocumentClassifyType::Official
        || findSectionByTitlePart(m_basePanel, title))
        return;
    Controller::instance()->setFontSetBtnChecked(true);
    runWhenFontsSetPanelShown([this, title] { m_fontsSetPanel->showFontsSetByTitle(title); });
    // Stamped only here, so a document of another type does not use up the interval, and the next
    // show may try again.
    stampSceneSuggestion();
}
