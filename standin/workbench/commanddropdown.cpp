#include "workbench/commanddropdown.h"

#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vxonlinewidget.h"

#include <QVBoxLayout>

namespace workbench {

// The popup lives for one showing, as in the suite; the add-on may keep its content for the next.
void dropDown(VCommand *command, QWidget *opener)
{
    auto *popup = new VCefPopupWidgetExTr(opener);
    popup->setDrawBorder(true);
    auto *frame = new VxOnlineWidget(popup, command->property("popupSize").toSize());
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins({});
    popup->setContentWidget(frame);
    QWidget *content = command->createExtendedWidget(frame);
    if (!content) {
        delete popup;
        return;
    }
    layout->addWidget(content);
    content->show();
    QObject::connect(popup, &VPopupWidget::aboutToHide, popup, &QObject::deleteLater);
    popup->showBelow(opener);
}

} // namespace workbench
