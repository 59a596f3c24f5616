/*
 * Keeps a small button beside the selected shape of a view and opens the style panel of the
 * command that suits the shape. The window's documentStateChanged and the view's viewportChanged
 * both lead to followShape(), which places or hides the button, and a click leads to openPanel().
 * Neither keeps the command: both ask command() again, so it fits the selection of that moment.
 */
#include "workbench/shapebutton.h"

#include "foundation/host/vshell/vcommand.h"
#include "host/documents/document.h"
#include "host/documents/documentview.h"
#include "host/documents/shapeinfo.h"
#include "workbench/chrome.h"
#include "workbench/commanddropdown.h"
#include "workbench/documentwindow.h"

namespace workbench {
namespace {

constexpr int kSide = 28;
constexpr int kGap = 6;

} // namespace

ShapeButton::ShapeButton(DocumentWindow *window, DocumentView *view)
    : QToolButton(view)
    , m_window(window)
    , m_view(view)
{
    setObjectName("ShapeButton");
    setFixedSize(kSide, kSide);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    hide();
    // Queued, because the commands learn of the same change.
    connect(window, &DocumentWindow::documentStateChanged, this, &ShapeButton::followShape,
            Qt::QueuedConnection);
    connect(view, &DocumentView::viewportChanged, this, &ShapeButton::followShape, Qt::QueuedConnection);
    connect(this, &QToolButton::clicked, this, &ShapeButton::openPanel);
}

VCommand *ShapeButton::command() const
{
    const QString description = selectedShapeInfoOf(Document::from(m_view->document())).description;
    // The description is hexadecimal text and must be decoded before the search. One without the
    // quoted word, an empty one included, counts as a text box.
    const bool isWordArt = QByteArray::fromHex(description.toLatin1()).contains("\"wordart\"");
    return m_window->commands()->command(isWordArt ? "FzWordArt" : "FzTextBox");
}

void ShapeButton::followShape()
{
    const QRect shape = m_view->selectedShapeRect();
    // The cheap tests come first, so command() is not asked without a selected shape or during a
    // slide show.
    const VCommand *offered = shape.isEmpty() || m_window->isSlideShow() ? nullptr : command();
    if (!offered || !offered->isEnabled()) {
        hide();
        return;
    }
    setIcon(chrome::icon(offered->property("icon").toString()));
    setToolTip(offered->text());
    // In a view 800 wide, a shape whose right edge is at 500 puts the button at 506. With the edge
    // at 790 it goes to 772, not 796, and overlaps the shape instead of leaving the view.
    move(qMin(shape.right() + kGap, m_view->width() - kSide), shape.top());
    show();
}

void ShapeButton::openPanel()
{
    if (VCommand *offered = command()) {
        offered->trigger();
        dropDown(offered, this);
    }
}

} // namespace workbench
