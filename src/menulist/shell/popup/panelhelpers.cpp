/*
 * Small helpers shared by the popup's panels: actions that wait for readiness, bare scroll areas,
 * adding and removing font rows, and showing bubbles. They hold no state apart from the queue in
 * PendingActions and a flag that requestBubble keeps on the owner widget. The row helpers work
 * through a section's gallery model and take care that a running download outlives its place in
 * the list.
 */
#include "menulist/shell/popup/panelhelpers.h"

#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vshellevents.h"
#include "foundation/vcommonevent.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/bubbles/vbubblewidgetbase.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/kit/rows/volfgallerymodel.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "menulist/kit/sections/volfbatchdownloadbutton.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/tooltips/vmouseforpopupoutwidgethook.h"
#include "menulist/kit/widgets/volfscrollarea.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QBoxLayout>

// An empty action is dropped. A ready one runs at once, ahead of anything still queued.
void PendingActions::runOrKeep(bool ready, Action action)
{
    if (action && ready)
        action();
    else if (action)
        m_actions.push_back(std::move(action));
}

void PendingActions::runAll()
{
    // The queue is emptied before the first action runs. An action that queues another therefore
    // does not disturb this loop, and the new one waits for the next runAll.
    for (const Action &action : std::exchange(m_actions, {}))
        action();
}

VOlfScrollArea *createBareScrollArea(QWidget *parent, const char *spyName)
{
    auto *area = new VOlfScrollArea(parent);
    area->setProperty("qtspyName", spyName);
    area->setContentsMargins(QMargins());
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    return area;
}

void setBareContent(VOlfScrollArea *area, QWidget *content)
{
    area->setWidget(content);
    // Has to follow setWidget, because QScrollArea turns the content's background filling on
    // there.
    content->setAutoFillBackground(false);
}

VOlfGalleryModelItem *addFontRow(VOlfMenuListController &controller, VOlfComponentView *section,
                                 const PlumeFont &font, TypeIcon typeIcon, int index)
{
    VOlfGalleryModel *model = section->galleryModel();
    VOlfGalleryModelItem *row = controller.createGalleryModelItem(model, font);
    row->setTypeIcon(typeIcon);
    // An index past the end appends: with 3 rows, index 10 becomes 3.
    model->insertElement(qMin(index, model->count()), row);
    return row;
}

// Removes a row, but one with a running download is only taken out of the model and lives on until
// the download ends.
void removeFontRow(VOlfComponentView *section, int index)
{
    using Installer = VOlfPlumeFontInstaller;
    VOlfGalleryModel *model = section->galleryModel();
    const VOlfGalleryModelItem *row = model->itemAt(index);
    const Installer *installer = row->isDownloading() ? row->installer() : nullptr;
    if (!installer)
        return model->removeElement(index, false);

    model->takeAt(index);
    // From here no model holds the row, so success and failure must both free it. deleteLater
    // waits until the signal has been delivered, as the row may still be in use during it.
    QObject::connect(installer, &Installer::sigDownloadSucceeded, row, &QObject::deleteLater);
    QObject::connect(installer, &Installer::sigInstallFailed, row, &QObject::deleteLater);
}

void removeFontRows(VOlfComponentView *section)
{
    // Goes from the back so that the indexes still to come stay valid. Going forward over 3 rows,
    // removing 0 would move the others down and index 1 would then skip one.
    for (int index = section->galleryModel()->count() - 1; index >= 0; --index)
        removeFontRow(section, index);
}

VOlfBatchDownloadButton *addFontSetButtons(VOlfComponentView *section, QWidget *lastButton)
{
    VOlfBatchDownloadButton *batchButton = createBatchDownloadButton(section);
    auto *buttons = new QWidget(section);
    auto *row = tightLayout<QHBoxLayout>(buttons);
    row->addWidget(batchButton);
    row->addSpacing(scaled(2));
    // The layout moves the button into the new container, whatever parent it had before.
    row->addWidget(lastButton);
    section->setTitleRightWidget(buttons, false);
    return batchButton;
}

// Ignores case and returns the first match in findChildren order, or null. An empty text matches
// the first section found.
VOlfComponentView *findSectionByTitlePart(const QWidget *root, const QString &text)
{
    for (VOlfComponentView *section : root->findChildren<VOlfComponentView *>()) {
        if (section->title().contains(text, Qt::CaseInsensitive))
            return section;
    }
    return nullptr;
}

void closeDropDown(QWidget *widget)
{
    VCommonEvent close(VCommonEvent::ClosePopup);
    sendPropagatedEvent(widget, &close, false);
}

// Allows one open request per owner, whatever the bubble type; a second one meanwhile is dropped,
// not queued.
void requestBubble(QWidget *owner, BubbleType type, std::function<void(const BubbleConfig &)> onAnswer)
{
    static constexpr char kRequesting[] = "BubbleRequesting";
    if (owner->property(kRequesting).toBool() || !VOlfConfigRequester::canShowBubble(type))
        return;
    owner->setProperty(kRequesting, true);
    VOlfConfigRequester::requestBubbleConfig(
        owner, type, [owner, type, onAnswer](const BubbleConfig &config) {
            // Cleared before onAnswer runs, so that the answer may itself start another request.
            owner->setProperty(kRequesting, false);
            // Tested again because the owner may have been hidden, or the bubble ruled out, while
            // the request was under way.
            if (owner->isVisible() && VOlfConfigRequester::canShowBubble(type))
                onAnswer(config);
        });
}

void showBubble(VBubbleWidgetBase *bubble, QWidget *anchor)
{
    bubble->showAt(anchor);
    // The hook gets the popup around the anchor, not the anchor itself.
    VMouseForPopupOutWidgetHook::install(bubble)->setAnchorWidget(nearestAncestor<VPopupWidgetEx>(anchor));
    bubble->show();
}
