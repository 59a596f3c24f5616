/*
 * Works out where a preview card goes on the screen and moves it there. place() chooses a strategy
 * by m_placement; each strategy derives a corner in global coordinates from the host widget, the
 * task pane or the cursor, and passes it through clampToScreen() before move(). The card's current
 * width() and height() enter these sums, so it needs its final size before place() is called. A
 * result of false means that the card was not moved.
 */
#include "gallery/previewcard/vplumecommonpreviewdlg.h"

#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "foundation/hostobjects.h"
#include "foundation/widgethelpers.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// QRect::right() and bottom() name the last pixel; these name the edge behind it.
int rightEdge(const QRect &rect)
{
    // A rectangle with left 100 and width 50 gives 150, where right() would give 149.
    return rect.left() + rect.width();
}

int bottomEdge(const QRect &rect)
{
    return rect.top() + rect.height();
}

// The part of the task-pane area beside which a card opens.
struct PaneAnchor
{
    int left;
    int width;
    bool isSubPanel = false;
};

PaneAnchor paneAnchor(const VxMainWindow &window, const VxTaskPaneContainer &container,
                      const QString &commandId)
{
    // An unlocked container is measured by its task pane; a locked one by the command's visible
    // sub-panel, or else by the container itself.
    if (!container.isLock()) {
        const QWidget *pane = container.getTaskPane();
        return {window.mapToGlobal(pane->pos()).x(), pane->width()};
    }
    const QWidget *subPanel = container.subPanelContainer(window.commands()->command(commandId));
    if (subPanel && subPanel->isVisible())
        return {subPanel->x(), container.width(), true};
    return {container.isFloating() ? container.x() : window.mapToGlobal(container.pos()).x(),
            container.width()};
}

} // namespace

QRect VPlumeCommonPreviewDlg::globalRect(const QWidget *widget)
{
    return globalRectOf(widget);
}

QRect VPlumeCommonPreviewDlg::availableGeometryAt(const QPoint &position)
{
    const QScreen *screen = QGuiApplication::screenAt(position);
    // A point in a gap between screens belongs to none of them. Without any screen the result is
    // an empty rectangle, which clampToScreen() takes as no limit.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

int VPlumeCommonPreviewDlg::horizontalGap() const
{
    return scaled(m_resourceType == "cover" || m_resourceType == "icon" ? 10 : 18);
}

int VPlumeCommonPreviewDlg::topCentredOnCursor() const
{
    return QCursor::pos().y() - height() / 2;
}

// The left and top edges win when the card is larger than the screen.
QPoint VPlumeCommonPreviewDlg::clampToScreen(const QPoint &position, const QRect &available) const
{
    if (!available.isValid() || size().isEmpty())
        return position;
    // On a screen from 0 to 1920, a card 300 wide at x = 1800 moves to 1620. A card 2000 wide
    // gives -80 in qMin(), which qMax() lifts back to 0.
    return {qMax(available.left(), qMin(position.x(), rightEdge(available) - width())),
            qMax(available.top(), qMin(position.y(), bottomEdge(available) - height()))};
}

bool VPlumeCommonPreviewDlg::place()
{
    switch (m_placement) {
    case BesideTaskPane:
        return placeBesideTaskPane();
    case BesideHost:
        return placeBesideHost();
    case BesideHostFixedGap:
        return placeBesideHostFixedGap();
    case BelowOrAboveHost:
        return placeBelowOrAboveHost();
    default:
        return false;
    }
}

bool VPlumeCommonPreviewDlg::placeBesideHost()
{
    if (!m_hostWidget)
        return false;
    const QRect host = globalRect(m_hostWidget);
    const QRect available = availableGeometryAt(host.topLeft());
    const int gap = horizontalGap();
    const bool fitsRight = rightEdge(host) + gap + width() <= rightEdge(available);
    const int x = fitsRight ? rightEdge(host) + gap : host.left() - gap - width();
    // Before clamping, the card's bottom is kept from passing the host's bottom, so a card taller
    // than the host reaches above it.
    move(clampToScreen({x, qMin(topCentredOnCursor(), bottomEdge(host) - height())}, available));
    return true;
}

bool VPlumeCommonPreviewDlg::placeBesideHostFixedGap()
{
    if (!m_hostWidget || !relatedMainWindow(m_hostWidget))
        return false;
    const QRect host = globalRect(m_hostWidget);
    const QRect available = availableGeometryAt(host.topLeft());
    const int gap = scaled(10);
    const bool fitsRight = rightEdge(host) + width() <= rightEdge(available);
    const int x = fitsRight ? rightEdge(host) + gap : host.left() - gap - width();
    move(clampToScreen({x, topCentredOnCursor()}, available));
    return true;
}

bool VPlumeCommonPreviewDlg::placeBelowOrAboveHost()
{
    if (!m_hostWidget)
        return false;
    const QRect host = globalRect(m_hostWidget);
    const QRect available = availableGeometryAt(host.topLeft());
    const int below = bottomEdge(host) + scaled(2);
    const int above = host.top() - scaled(2) - height();
    const bool fitsBelow = below + height() <= bottomEdge(available);

    QPoint position(QCursor::pos().x() - width() / 2, fitsBelow ? below : above);
    // With a screen from 0 to 1000, a host from 100 to 900, a card 300 high and a scale of 1, the
    // card would end at 1202 below the host and start at -202 above it, so it goes beside the
    // host.
    if (!fitsBelow && above < available.top()) {
        const int gap = horizontalGap();
        const bool fitsRight = rightEdge(host) + gap + width() <= rightEdge(available);
        position = {fitsRight ? rightEdge(host) + gap : host.left() - gap - width(), topCentredOnCursor()};
    }
    move(clampToScreen(position, available));
    return true;
}

bool VPlumeCommonPreviewDlg::placeBesideTaskPane()
{
    if (!m_hostWidget)
        return false;
    const VxMainWindow *window = relatedMainWindow(m_hostWidget);
    if (!window)
        window = relatedMainWindow(this);
    const VxTaskPaneContainer *container = window ? window->taskpaneContainer() : nullptr;
    if (!container)
        return false;

    const PaneAnchor pane = paneAnchor(*window, *container, m_taskPaneCommand);
    const QRect available = availableGeometryAt(QCursor::pos());
    int x = pane.left - width();
    if (x < available.left()) {
        // To the right of the pane, over a tab bar on that side.
        const QWidget *tabs = container->taskTabbar();
        // With a pane at 0, 340 wide, and a tab bar 40 wide at 300, this is false and x becomes
        // 300, so the card covers the tabs. With the tab bar at 0 it is true and x is 340.
        const bool tabsLead = pane.left >= container->mapToGlobal(tabs->pos()).x() && !pane.isSubPanel;
        x = pane.left + pane.width - (tabsLead ? 0 : tabs->width());
    }
    move(clampToScreen({x, topCentredOnCursor()}, available));
    return true;
}
