/*
 * Compares the list's height with a configured limit and, when the list is no taller, posts a
 * record with the geometry of the list, its main window and the screens.
 */
#include "menulist/shell/list/heightmonitor.h"

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/vappesstoolbox/sremonitor.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/remoteswitches.h"
#include "foundation/widgethelpers.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

constexpr qreal kPlainDpi = 96;

QString rectText(const QRect &rect)
{
    return QStringLiteral("( %1, %2, %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

QString screenText(const QScreen *screen)
{
    if (!screen)
        return "(unkown)";
    // A logical DPI of 144 gives 144 / 96 = 1.5, so a 1920x1080 screen at the origin reads "<( 0,
    // 0, 1920x1080),1.5>".
    const qreal scale = screen->logicalDotsPerInch() / kPlainDpi;
    return QStringLiteral("<%1,%2>").arg(rectText(screen->geometry()),
                                         QString::number(scale, 'g', QLocale::FloatingPointShortest));
}

SREMonitorRecord heightRecord(const QWidget *list, bool firstReport)
{
    QVariantList screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screenText(screen));
    const QRect rect = globalRectOf(list);
    // The list's top left corner alone decides the current screen. If it lies on no screen, the
    // pointer is null and the field stays empty.
    const QScreen *current = QGuiApplication::screenAt(rect.topLeft());

    SREMonitorRecord record;
    record.application = "sre_app_glyphora_menulist";
    record.event = "HeightMonitor";
    record.fields = {{"first_show", firstReport ? "true" : "false"},
                     {"self_geom", rectText(rect)},
                     {"mainwindow_geom", rectText(globalRectOf(relatedMainWindow(list)))},
                     {"current_screen", current ? screenText(current) : QString()},
                     {"screens_num", QString::number(screens.size())},
                     {"screens", JsonHelper::convertVariantToString(screens)}};
    return record;
}

} // namespace

bool reportSmallHeight(const QWidget *list, bool firstReport)
{
    if (!menulistconfig::enableSREMonitorViewSmallHeight()
        || list->height() > scaled(menulistconfig::sreMonitorViewMinimiumSmallHeight()))
        return false;
    // The result is true here though nothing is posted: it tells that the list is small, not that
    // a record went out.
    if (VDcInfoCDetail::isFirebasePlatform())
        return true;
    // Looked up once, at the first report that gets this far; a null result is kept as well and
    // not retried.
    static const SREMonitorPostFn post = resolveMonitorPost();
    if (post) {
        const SREMonitorRecord record = heightRecord(list, firstReport);
        post(&record);
    }
    return true;
}
