/*
 * Drives the font drop-down with simulated clicks, wheel turns and hovering, and checks how its
 * sections, scroll bar and tool tip respond. Each slot begins with openList, which starts the
 * program, opens the font box and waits until the recommended section has rows. The slots then
 * look widgets up by class name or visible text and wait for the state they expect.
 */
#include "support/journey/journey.h"

#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/host/vrt/vcc.h"

#include <QDir>
#include <QPointer>

// The parts of the drop-down that depend on a real pointer.
class SectionJourney : public Journey
{
    Q_OBJECT

    void openList()
    {
        start();
        for (const QString bubble : {"guidebubble", "downloadbubble"})
            vrt::vcc::flushWrite("zedadedor/plugins/glyphora/v2/" + bubble, false);
        openFontBox();
        QWidget *recommended = ui::find("VOlfComponentView_ViewOnline");
        ui::waitUntil([&] { return !ui::rowTexts(recommended).isEmpty(); }, "the recommended fonts");
    }

private slots:
    void sectionsCollapseAndFilter()
    {
        openList();
        EVENTUALLY(!QDir(VOlFontPath::getFontCachePath() + "subset").entryList({"*.subset"}).isEmpty());
        QWidget *recommended = ui::find("VOlfComponentView_ViewOnline");
        // The click goes to a point inside the title bar, 30 across and 12 down, and must hide the
        // gallery below it.
        user::click({ui::find("VOlfComponentTitleBar", recommended), {30, 12}});
        EVENTUALLY(!ui::isShown("VOlfGalleryView", recommended));

        QWidget *allFonts = ui::find("VOlfComponentView_ViewAll");
        user::click(ui::findText("Cloud Downloaded", allFonts));
        // Filtering by downloaded fonts has to end in the no-match widget, and going back to "All"
        // has to bring the gallery back.
        ui::find("VOlfLoadingStatusWidget_NoMatch", allFonts);
        ui::screenshot("no-match");
        user::click(ui::findText("All", allFonts));
        ui::find("VOlfGalleryView", allFonts);
    }

    void wheelBringsTheBar()
    {
        openList();
        QWidget *list = ui::find("VOlfMenuListView");
        QVERIFY(!ui::isShown("VOlfVerticalScrollBar", list));
        user::scroll(list, 1);
        QWidget *bar = ui::find("VOlfVerticalScrollBar", list);
        user::hover(bar);
        EVENTUALLY_EQUAL(bar->width(), 10);
        ui::screenshot("scroll-bar");
        user::hover(list);
        // Under the pointer the bar is 10 wide. Once the pointer is back on the list, it must both
        // shrink to 6 and hide.
        EVENTUALLY(bar->width() == 6 && !bar->isVisible());
    }

    void toolTipLeavesTheListOpen()
    {
        openList();
        user::click(ui::find("FontSetButton"));
        // The panel rebuilds its sections when the server answers, perhaps under the resting pointer.
        QPointer<const QWidget> hovered;
        // Runs once per poll and finds the button anew each time, as a rebuild may have replaced
        // it. The pointer moves only if the button is a different object or isn't under the mouse;
        // otherwise it rests, since moving it at each poll could keep the tool tip from appearing.
        // A destroyed button turns the QPointer null, so its successor is hovered even if it has
        // the same address.
        const auto toolTipShows = [&hovered] {
            if (ui::showsText("Batch Download this font set."))
                return true;
            const QWidget *batch = ui::find("VOlfBatchDownloadButton");
            if (batch != hovered || !batch->underMouse()) {
                hovered = batch;
                user::hover(batch->mapToGlobal(batch->rect().center()));
            }
            return false;
        };
        EVENTUALLY(toolTipShows());
        user::hover(ui::find("SearchLineEdit"));
        EVENTUALLY(!ui::showsText("Batch Download this font set."));
        // The button sits in the list, so seeing it after the tool tip has gone shows that the
        // list stayed open.
        QVERIFY(ui::isShown("VOlfBatchDownloadButton"));
    }
};

GLYPHORA_JOURNEY_MAIN(SectionJourney)
#include "sectionjourney.moc"
