/*
 * Chooses which of two notice bars, for missing fonts or for logging in, stands in the font
 * gallery, and keeps a placeholder row in the model to make room for it. setUp() inserts the rows
 * and creates the bars; updateReminders() then takes a candidate from barToShow(), and showOnly()
 * shows it, hides the other and switches the row. A click on a bar's text or close button ends in
 * dismiss(), which keeps both away while the popup stays open. A reminder passed to
 * watchReminder() gets the lower placeholder.
 */
#include "gallery/reminders/volfontreminderslogic.h"

#include "controller/volfontcontroller.h"
#include "foundation/account.h"
#include "foundation/appkind.h"
#include "foundation/hostobjects.h"
#include "gallery/reminders/volfontmissfontreminder.h"
#include "gallery/section/foldstate.h"
#include "gallery/section/onlineblock.h"
#include "gallery/section/sectionusage.h"
#include "gallery/section/volfont.h"
#include "gallery/section/vxgalleryfontitemslocator.h"

using Logic = VOlFontRemindersLogic;

namespace {

// Inserts an anchor before the first row of that type from `begin` up to `end`; null when there is none.
template <typename Row>
VOlFontPlaceHolderItem *insertAnchorBefore(VGalleryAbstractModel *model, int begin, int end)
{
    for (int index = begin; index < end; ++index) {
        if (qobject_cast<Row *>(model->element(index))) {
            auto *anchor = new VOlFontPlaceHolderItem(model);
            model->insertElement(index, anchor);
            return anchor;
        }
    }
    return nullptr;
}

} // namespace

Logic::VOlFontRemindersLogic(VOlFont &section, SectionUsage &events)
    : QObject(&section)
    , m_section(section)
    , m_events(events)
{
    connect(&section, &VOlFont::sigFontPopupHide, this, [this] { m_dismissed = false; });
}

void Logic::setUp()
{
    // The flag is set before the model is looked at, so a second call never adds more rows or
    // bars.
    if (std::exchange(m_setUp, true) || !m_section.galleryModel())
        return;
    insertAnchors();
    // Without room of their own, the bars would cover a font.
    if (!m_topAnchor)
        return;

    m_missFontBar = new VOlFontMissFontReminder(m_section.galleryView());
    // Slots run in the order of connection, so these come before the report and the dismiss() that
    // addBar() connects.
    connect(m_missFontBar, &VOlFontReminder::closed, this, &Logic::closeMissFontBar);
    connect(m_missFontBar, &VOlFontReminder::textAreaClicked, this, [this] {
        closeMissFontBar();
        openMissingFontsPage(this, "cjtips");
    });
    addBar(m_missFontBar, "unsettle",
           VOlFont::tr("The document contains fonts that you have not installed. Click to see"));

    m_loginBar = new VOlFontLoginReminder(m_section.galleryView());
    connect(m_loginBar, &VOlFontReminder::closed, this, [] { recordLoginAdAction(true); });
    connect(m_loginBar, &VOlFontReminder::textAreaClicked, this, [] {
        requestLoginFromGallery();
        recordLoginAdAction(false);
    });
    addBar(m_loginBar, "login", VOlFont::tr("Click to login"));
}

void Logic::insertAnchors()
{
    VGalleryAbstractModel *model = m_section.galleryModel();
    const int cloudTitle = m_section.itemsLocator()->locateCloudFontsTitle();
    const int allFontsTitle = m_section.itemsLocator()->locateAllFontsTitle();
    if (cloudTitle < 0)
        return;
    // A negative index for the all-fonts title leaves this range empty, so the method returns
    // before that index could start the second search.
    m_topAnchor = insertAnchorBefore<VOlFontGalleryModelFontItem>(model, cloudTitle, allFontsTitle);
    if (!m_topAnchor)
        return;
    m_topAnchor->setEnabled(false);
    m_bottomAnchor = insertAnchorBefore<VxGalleryModelFontItem>(model, allFontsTitle, model->count());
}

void Logic::addBar(VOlFontReminder *bar, const QString &name, const QString &text)
{
    // An explicit hide keeps the bar from appearing along with its parent view.
    bar->hide();
    bar->setReminderText(text);
    bar->setAnchorItem(m_topAnchor);
    bar->setProperty("reminder_name", name);
    connect(bar, &VOlFontReminder::sigResize, m_topAnchor, &VOlFontPlaceHolderItem::onResize);
    connect(bar, &VOlFontReminder::showed, this, [this, name] { m_events.reportReminderDisplay(name); });
    connect(bar, &VOlFontReminder::textAreaClicked, this, [this, name] {
        m_events.reportReminderClick(name, name);
        dismiss();
    });
    connect(bar, &VOlFontReminder::closed, this, [this, name] {
        m_events.reportReminderClick(name, "close");
        dismiss();
    });
}

void Logic::updateReminders()
{
    showOnly(barToShow());
}

void Logic::hideAll()
{
    showOnly(nullptr);
}

bool Logic::isAnyShown() const
{
    return (m_missFontBar && m_missFontBar->isVisibleRequested())
           || (m_loginBar && m_loginBar->isVisibleRequested());
}

// Missing fonts go first, unless the bar was closed for this document or the document is a PDF;
// otherwise the login bar can come up, for a user who is not logged in. The result is also null
// when setUp() made no bars.
VOlFontReminder *Logic::barToShow() const
{
    if (m_dismissed || !areRecommendationsShown())
        return nullptr;
    const VOlFontController *controller = VOlFontController::instance();
    IVDocument *document = activeDocumentOf(this);
    if (!controller->isDocMissFontsEmpty(document) && !controller->isMissFontReminderClosed(document)
        && !isPdfDocument(document))
        return m_missFontBar;
    return shouldShowLoginAd() && !isLoggedIn() ? m_loginBar : nullptr;
}

// The anchor shows first, so that the bar finds its row as it shows.
void Logic::showOnly(const VOlFontReminder *shown)
{
    if (m_topAnchor && shown)
        m_topAnchor->setVisible(true);
    for (VOlFontReminder *bar : {m_missFontBar, m_loginBar}) {
        // The request is compared, not isVisible(), so a bar scrolled out of sight still counts as
        // shown. With a null argument, each requested bar is hidden.
        if (bar && bar->isVisibleRequested() != (bar == shown))
            bar->setVisible(bar == shown);
    }
    if (m_topAnchor && !isAnyShown())
        m_topAnchor->setVisible(false);
}

void Logic::closeMissFontBar()
{
    // This mark belongs to the document, so barToShow() passes over the bar even after m_dismissed
    // is reset.
    if (VOlFontController *controller = VOlFontController::instance())
        controller->setMissFontReminderClosed(activeDocumentOf(this), true);
}

void Logic::dismiss()
{
    // A click may have closed the drop-down already, and must not count against its next opening.
    m_dismissed = m_section.galleryView()->isVisible();
    hideAll();
    // hideAll() may have taken the placeholder row away, so the gallery is rendered again.
    m_section.renderGalleryView();
}

void Logic::watchReminder(VOlFontReminder *reminder)
{
    const auto place = [this, reminder] { placeDownloadReminder(reminder); };
    connect(reminder, &VOlFontReminder::showed, this, place);
    connect(reminder, &VOlFontReminder::sigHided, this, place);
}

void Logic::placeDownloadReminder(VOlFontReminder *reminder)
{
    if (!m_bottomAnchor)
        return;
    reminder->setAnchorItem(m_bottomAnchor);
    // sigHided() also comes when the bar merely scrolls out; the request is still true then, so
    // the row keeps its room.
    m_bottomAnchor->setVisible(reminder->isVisibleRequested());
    m_section.renderGalleryView();
}
