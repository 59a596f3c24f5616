#include "webapi/vplumecommoncommand.h"

#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/widgethelpers.h"
#include "webapi/vplumecommonindependwidget.h"

#include <QLabel>

CBridgeReduceMemory::CBridgeReduceMemory(IReduceMemoryImpl *receiver) : m_receiver(receiver)
{
    if (const VxApplication *application = VxApplication::instance())
        connect(application, &VxApplication::signalReduceMemory, this,
                &CBridgeReduceMemory::doCommonReduceMemory);
}

void CBridgeReduceMemory::doCommonReduceMemory()
{
    m_receiver->reduceMemory();
}

template <typename Base>
VPlumeCommonCommand<Base>::VPlumeCommonCommand(QObject *host, QObject *parent)
    : Base(host, parent)
    , m_memoryBridge(std::make_unique<CBridgeReduceMemory>(this))
{}

template <typename Base>
VPlumeCommonCommand<Base>::~VPlumeCommonCommand()
{
    m_memoryBridge.reset();
    for (const auto &widget : qAsConst(m_widgets))
        delete widget.data();
}

template <typename Base>
QWidget *VPlumeCommonCommand<Base>::createExtendedWidget(QWidget *parent)
{
    const auto *popup = nearestAncestor<VPopupWidget>(parent);
    VPlumeCommonIndependWidget *holder = popup ? independentWidgetFor(parent) : nullptr;
    if (!holder)
        return nullptr;
    if (!holder->isIndependent())
        holder->attachToPopup(parent);
    parent->adjustSize();

    QObject::connect(popup, &VPopupWidget::aboutToDestory, holder, &VPlumeCommonIndependWidget::onPopupQuit,
                     Qt::DirectConnection);
    // By name, because content that sizes itself may be of any class.
    const QWidget *content = holder->contentWidget();
    const QWidget *sizer = content && content->property("handleUpdateSize").toBool() ? content : holder;
    QObject::connect(popup, SIGNAL(updateContentWidgetSize()), sizer, SLOT(onUpdateWidgetSize()),
                     Qt::DirectConnection);
    return holder;
}

template <typename Base>
VPlumeCommonIndependWidget *VPlumeCommonCommand<Base>::independentWidgetFor(QWidget *parent)
{
    m_widgets.removeAll(nullptr);
    for (const auto &widget : qAsConst(m_widgets)) {
        if (!widget->parentWidget())
            return widget;
    }

    auto *holder = new VPlumeCommonIndependWidget(parent);
    QWidget *content = createContentWidget(holder, Purpose::DropDown);
    if (!content) {
        holder->deleteLater();
        return nullptr;
    }
    holder->setContentWidget(content);
    m_widgets.append(holder);
    return holder;
}

template <typename Base>
QWidget *VPlumeCommonCommand<Base>::createContentWidget(QWidget *parent, Purpose)
{
    auto *label = new QLabel(QCoreApplication::translate("VPlumeCommonCommand", "Undefined Widget"), parent);
    label->setProperty("InvalidWidget", true);
    return label;
}

template <typename Base>
void VPlumeCommonCommand<Base>::reduceMemory()
{
    for (const auto &widget : qAsConst(m_widgets)) {
        if (widget && !widget->parentWidget())
            delete widget.data();
    }
    m_widgets.removeAll(nullptr);
}

template class VPlumeCommonCommand<VTriggerCommand>;
