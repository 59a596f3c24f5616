/*
 * Opens, keeps or closes one popup beside the drop-down as the pointer moves over the list. Each
 * hover first asks the handlers whether the open popup already covers the row, then lets the first
 * one that handles the row build the content. The popup carries its handler's address as a
 * property, by which isShownBy tells whose popup is open. The class also serves as a handler
 * itself and shows the weights of a family.
 */
#include "gallery/secondpopup/secondpopups.h"

#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/hostobjects.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "gallery/secondpopup/vfontweightwidget.h"
#include "gallery/section/volfont.h"

#include <algorithm>

using OnlineRow = VOlFontGalleryModelFontItem;

namespace {

constexpr char kHandlerProperty[] = "VOlFontSecondPopupHandler";

} // namespace

// The list starts with this object, so a family row is taken here before a handler added later is
// asked.
SecondPopups::SecondPopups(VOlFont &section) : m_section(section), m_handlers{this} {}

bool SecondPopups::isVisible() const
{
    return m_popup && m_popup->isVisible();
}

bool SecondPopups::isShownBy(const VOlFontSecondPopupHandler *handler) const
{
    return isVisible() && handler && m_popup->property(kHandlerProperty).toLongLong() == addressOf(handler);
}

void SecondPopups::close()
{
    if (m_popup)
        m_popup->close();
}

void SecondPopups::onIndexHovered(int index)
{
    // A negative index leaves an open popup as it is.
    if (index < 0)
        return;
    m_section.startPreviewTimer();
    const VGalleryAbstractModel *model = m_section.galleryModel();
    VGalleryModelAbstractItem *item = model ? model->element(index) : nullptr;
    if (!item)
        return;

    // Iterating over a copy keeps the iterators valid if a handler is added or removed during the
    // calls below.
    const QList<VOlFontSecondPopupHandler *> handlers = m_handlers;
    if (std::any_of(handlers.begin(), handlers.end(), [item](auto *each) { return each->isPopupItem(item); }))
        return;
    const auto handler = std::find_if(handlers.begin(), handlers.end(),
                                      [item](auto *each) { return each->handlesItem(item); });
    if (handler != handlers.end() && isShownBy(*handler) && m_popupRow == item)
        return;
    // This also runs when no handler takes the row, so moving on to a plain row closes the popup.
    close();
    if (handler != handlers.end())
        open(*handler, item);
}

void SecondPopups::open(VOlFontSecondPopupHandler *handler, VGalleryModelAbstractItem *item)
{
    VxGalleryFontComboBox *combo = m_section.comboBox();
    QWidget *content = handler->createSecondPopupContent(combo->popupWidget(), item);
    if (!content)
        return;
    m_popupRow = item;
    m_popup = new VPopupWidgetEx(combo, 0, Qt::Popup, true);
    m_popup->setDrawBorder(false);
    m_popup->setThemeSurface(false);
    // Closing deletes the popup and so clears the QPointer, which is why isVisible and close test
    // it first.
    m_popup->setAttribute(Qt::WA_DeleteOnClose);
    m_popup->setContentWidget(content);
    m_popup->setProperty("qtspyName", "subFontsPopupWidget");
    m_popup->setProperty(kHandlerProperty, addressOf(handler));
    m_popup->setProperty("HoverMenuItem", addressOf(item));
    showBeside(item);
}

// Right of the list; where the screen has no room there, left of the drop-down.
void SecondPopups::showBeside(const VGalleryModelAbstractItem *item)
{
    const VGalleryView *view = m_section.galleryView();
    // The geometry counts from the top of the whole list. A row at 500 with the list scrolled by
    // 300 is drawn at 200.
    const QRect row = view->itemGemetry(view->model()->indexOf(item)).translated(0, -view->viewPort());
    const QPoint corner(m_section.scrollView()->mapToGlobal(m_section.scrollView()->rect().topRight()).x()
                            + 1,
                        view->mapToGlobal(row.topLeft()).y());
    const int dropDownWidth = m_section.comboBox()->popupWidget()->width();
    m_popup->show(QRect(corner.x() - dropDownWidth, corner.y(), dropDownWidth, 1), corner);
}

bool SecondPopups::isPopupItem(VGalleryModelAbstractItem *item) const
{
    const auto *row = qobject_cast<OnlineRow *>(item);
    const auto *shown = qobject_cast<OnlineRow *>(m_popupRow);
    // Rows of one family share a popup, so moving between them does not reopen it.
    return row && shown && isVisible() && row->m_fontFamily == shown->m_fontFamily;
}

bool SecondPopups::handlesItem(VGalleryModelAbstractItem *item) const
{
    const auto *row = qobject_cast<OnlineRow *>(item);
    return row && row->isFamilyRow();
}

QWidget *SecondPopups::createSecondPopupContent(QWidget *parent, VGalleryModelAbstractItem *item)
{
    const auto *row = qobject_cast<OnlineRow *>(item);
    return row ? new VFontWeightWidget(row->ownerModel(), m_section.galleryModel(), parent) : nullptr;
}
