#pragma once

#include "menulist/data/bubbles/bubbleconfig.h"
#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QMargins>

#include <climits>
#include <functional>
#include <vector>

class QWidget;
class VBubbleWidgetBase;
class VOlfBatchDownloadButton;
class VOlfComponentView;
class VOlfMenuListController;
class VOlfScrollArea;

// What the panels of the drop-down have in common.

// Actions that wait for something to be on show. They run in the order in which they came.
class PendingActions
{
public:
    using Action = std::function<void()>;

    void runOrKeep(bool ready, Action action);
    void runAll();

private:
    std::vector<Action> m_actions;
};

// A box layout without margins or spacing.
template <typename Layout>
Layout *tightLayout(QWidget *owner = nullptr)
{
    auto *layout = owner ? new Layout(owner) : new Layout;
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    return layout;
}

// Without frame, background or scroll bars.
VOlfScrollArea *createBareScrollArea(QWidget *parent, const char *spyName);
// Like setWidget, which would give the content a background.
void setBareContent(VOlfScrollArea *area, QWidget *content);

// A row made and wired by the controller. By default it goes to the end of the section. A section that adds
// many rows looks the controller up once for all of them.
VOlfGalleryModelItem *addFontRow(VOlfMenuListController &controller, VOlfComponentView *section,
                                 const PlumeFont &font, TypeIcon typeIcon, int index = INT_MAX);
// A row that is downloading leaves the section too, but lives on until it has applied its font.
void removeFontRow(VOlfComponentView *section, int index);
void removeFontRows(VOlfComponentView *section);
// Puts a batch button for the rows that the section has now, and one more button, into its title bar.
VOlfBatchDownloadButton *addFontSetButtons(VOlfComponentView *section, QWidget *lastButton);

// The first section below the widget whose title holds the text, in any letter case.
VOlfComponentView *findSectionByTitlePart(const QWidget *root, const QString &text);

// Asks the host to close the drop-down that the widget lies in.
void closeDropDown(QWidget *widget);

// Fetches the texts of a bubble that may still be shown, one request at a time. The answer is passed on only
// while the owner is visible and the bubble may still be shown.
void requestBubble(QWidget *owner, BubbleType type, std::function<void(const BubbleConfig &)> onAnswer);
// Shows the bubble below the anchor, until the drop-down closes.
void showBubble(VBubbleWidgetBase *bubble, QWidget *anchor);
