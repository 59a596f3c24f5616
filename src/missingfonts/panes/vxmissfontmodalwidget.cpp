#include "missingfonts/panes/vxmissfontmodalwidget.h"

#include "foundation/fonts/fontlists.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/theme.h"
#include "foundation/widgethelpers.h"
#include "missingfonts/panes/vxmissfontshadowborder.h"
#include "missingfonts/panes/vxmissfontwebwidget.h"
#include "missingfonts/uievents.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QStackedLayout>

namespace {

constexpr QSize kSmallest(960, 648);
constexpr QSize kLargest(1152, 756);
constexpr double kShareOfScreen = 0.7;
constexpr int kWideScreen = 1920;

QSize roomUnderCursor()
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    return screen ? screen->availableSize() : QSize();
}

void notifyFontServiceOfModal(bool shown)
{
    if (const ComPtr<IVPlumeFontService> service = hostFontService())
        service->setMissFontModalHidden(!shown);
}

} // namespace

VxMissFontModalWidget::VxMissFontModalWidget(QWidget *parent, const QString &route) : QDialog(parent)
{
    initUi();
    loadRoute(route);
    centreOverMainWindow();
}

VxMissFontModalWidget::~VxMissFontModalWidget()
{
    pushUiEvent("missFontModalWidgetClose");
}

QSize VxMissFontModalWidget::logicalSizeFor(const QSize &available)
{
    if (available.isEmpty())
        return kSmallest;
    const int divisor = qMax(1, int(VLiteStyle::dpi()));
    const auto share = [divisor](int length) { return int(kShareOfScreen * (length / divisor)); };
    const bool isWide = available.width() >= scaled(kWideScreen);
    const QSize wanted(share(available.width()), isWide ? kLargest.height() : share(available.height()));
    return wanted.expandedTo(kSmallest).boundedTo(kLargest);
}

void VxMissFontModalWidget::initUi()
{
    setAttribute(Qt::WA_ShowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    resize(popupSizeForScreen(this, VLiteStyle::dpiScaledSize(logicalSizeFor(roomUnderCursor()))));
    m_stack = new QStackedLayout(row);
    m_shadow = new VxMissFontShadowBorder(this);
}

void VxMissFontModalWidget::loadRoute(const QString &route)
{
    auto *view = new VxMissFontWebWidget(this);
    connect(view, &VCefViewWidget::sigClose, this, &QWidget::close);
    connect(view, &VCefViewWidget::sigHide, this, &QWidget::close);
    view->loadPage(missFontPageUrl(route), VxMissFontWebWidget::kViewName, true, true, true);
    m_stack->addWidget(view);
    m_stack->setCurrentWidget(view);
}

void VxMissFontModalWidget::centreOverMainWindow()
{
    if (const VxMainWindow *window = relatedMainWindow(this))
        move(window->mapToGlobal({(window->width() - width()) / 2, (window->height() - height()) / 2}));
}

void VxMissFontModalWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(VDrawHelper::getColorFromTheme("VPopupWidgetEx", "border"));
    painter.setBrush(themePaletteColor("vd-color-background-middle"));
    painter.drawRect(rect());
}

void VxMissFontModalWidget::moveEvent(QMoveEvent *)
{
    m_shadow->update();
}

void VxMissFontModalWidget::showEvent(QShowEvent *event)
{
    notifyFontServiceOfModal(true);
    QDialog::showEvent(event);
}

void VxMissFontModalWidget::hideEvent(QHideEvent *event)
{
    notifyFontServiceOfModal(false);
    QDialog::hideEvent(event);
}
