#include "gallery/section/volfont.h"

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vshellevents.h"
#include "foundation/host/vshell/vskin.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "gallery/section/documentfontcheck.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/vxmenuwidgetcontainer.h"
#include "menulist/kit/fontnames/volfontsubsetfontdrawhelper.h"
#include "search/classic/volfontsearchwidget.h"

#include <QBoxLayout>
#include <QCoreApplication>

namespace {

// Another window holds the mouse, but the pointer is on the gallery.
void deliverCarriedMouseEvent(VGalleryView *view, const QMouseEvent &carried)
{
    QMouseEvent event(carried.type(), view->mapFromGlobal(carried.globalPos()), carried.button(),
                      carried.buttons(), carried.modifiers());
    QCoreApplication::sendEvent(view, &event);
}

} // namespace

void VOlFont::fillPopup()
{
    auto *container = new VxMenuWidgetContainer(m_model, m_popup);
    auto *layout = new QVBoxLayout(container);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(0, 0, 0, 4));
    layout->setSpacing(0);

    auto *searchWidget = new VOlFontSearchWidget(m_popup, this);
    connect(searchWidget, &VOlFontSearchWidget::sigSearchPageChanged, this, &VOlFont::onSearchPageChanged);
    layout->addWidget(searchWidget);
    m_searchWidget = searchWidget;

    auto *gap = new QHBoxLayout;
    gap->setContentsMargins(VLiteStyle::dpiScaledMargins(2, 2, 2, 12));
    gap->setSpacing(0);
    layout->addLayout(gap);
    layout->addWidget(scrollView());
    m_combo->popupWidget()->setContentWidget(container);
    scrollView()->show();
}

bool VOlFont::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == m_popup) {
        if (type == QEvent::Leave)
            startPreviewTimer();
        else if (type == QEvent::Show)
            onPopupShown();
        else if (type == QEvent::Hide)
            onPopupHidden();
    } else if (type == VSkin::SkinChangeEvent) {
        updateTitleButtonIcons();
    } else if (type == VShellEvent::CarriedMouse && watched == galleryView()) {
        deliverCarriedMouseEvent(galleryView(), static_cast<VCarriedMouseEvent *>(event)->mouseEvent);
    } else if ((type == QEvent::Destroy || type == QEvent::Close) && qobject_cast<VxMainWindow *>(watched)) {
        m_documentCheck->onMainWindowClosing();
    }
    return QObject::eventFilter(watched, event);
}

void VOlFont::onPopupShown()
{
    m_sinceShown.start();
    reportSectionDisplay();
    emit sigFontPopupDisplay();
    const auto restoreSearchPage = [this] {
        if (m_searchPage && m_popup && m_popup->isVisible() && !m_searchPage->isVisible())
            onSearchPageChanged(m_searchPage);
    };
    QMetaObject::invokeMethod(this, restoreSearchPage, Qt::QueuedConnection);
}

void VOlFont::onPopupHidden()
{
    if (VOlFontSubsetFontDrawHelper *names = VOlFontSubsetFontDrawHelper::instance())
        names->onSkinChanged();
    m_events->reportStay(m_sinceShown.isValid() ? m_sinceShown.elapsed() : 0);
    emit sigFontPopupHide();
    if (m_searchPage)
        m_searchPage->hide();
}

void VOlFont::onSearchPageChanged(QWidget *page)
{
    if (!page || !m_popup)
        return;
    page->setGeometry(m_popup->geometry());
    // The page's request to be hidden may arrive after the drop-down has closed and taken it along.
    const bool show = !page->isVisible() && m_popup->isVisible();
    m_searchPage = show ? page : nullptr;
    page->setVisible(show);
    (show ? page : m_popup.data())->raise();
}
