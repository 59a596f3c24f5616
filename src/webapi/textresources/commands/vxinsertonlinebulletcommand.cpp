/*
 * Builds the drop-down behind the ribbon's bullets button. Each call makes a new page widget,
 * loads the bullets route, fills in the entrance record and takes the size from the online frame
 * around the parent.
 */
#include "webapi/textresources/commands/vxinsertonlinebulletcommand.h"

#include "foundation/host/vshell/vxonlinewidget.h"
#include "foundation/identifiers.h"
#include "foundation/network/webpages.h"
#include "foundation/widgethelpers.h"
#include "webapi/textresources/bullets/vonlinebulletmenuwidget.h"
#include "webapi/textresources/commands/clonecommand.h"

VxInsertOnlineBulletCommand::VxInsertOnlineBulletCommand(VxMainWindow *window, QObject *parent)
    : VPlumeCommonCommand(window, parent)
{}

VCommand *VxInsertOnlineBulletCommand::clone(QObject *host, QObject *parent)
{
    return cloneCommandAs<VxInsertOnlineBulletCommand>(*this, host, parent);
}

QWidget *VxInsertOnlineBulletCommand::createContentWidget(QWidget *parent, Purpose)
{
    auto *widget = new VOnlineBulletMenuWidget(parent);
    widget->setProperty("handleUpdateSize", true);
    widget->init(textResourcePagePath() + "#/bullets", VOnlineBulletMenuWidget::kPageName, true,
                 nuolite::WithJsApi);

    // This is a reference into the record that the widget shares with its script object, so values
    // written after init still reach the page's side.
    VPlumeVLMData &entrance = *widget->vlmData();
    entrance.func = "plume_beautify";
    entrance.first_entry = "restab";
    entrance.second_entry = "restab_bullet";
    entrance.extra["page_name"] = "bullet_dropdown_page";
    entrance.entry_id = generateUniqueId();

    const auto *frame = nearestAncestor<VxOnlineWidget>(parent);
    // A default QSize counts as empty, so without a frame, or with a preferred width or height of
    // zero, no fixed size is set.
    if (const QSize size = frame ? frame->getPerferSize(parent) : QSize(); !size.isEmpty())
        widget->setFixedSize(size);
    return widget;
}
