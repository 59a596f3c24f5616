/*
 * Keeps a section for each local font set in a layout of its own and follows the font-set
 * manager's change signal. The object name, made of a prefix and the set's title, links a set to
 * its section: addFontSetSection() sets it and removeFontSetSection() searches by it. The remove
 * action in a section's menu only asks the manager; the section goes when the manager's signal
 * reaches onLocalFontsSetChanged().
 */
#include "menulist/shell/list/volfmenulistview.h"

#include "foundation/icons.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/kit/widgets/volfscrollarea.h"
#include "menulist/kit/widgets/widgetlayout.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QBoxLayout>
#include <QMenu>
#include <QTimer>

using View = VOlfMenuListView;

namespace {

constexpr QSize kMenuButtonSize(24, 24);

// The menu took the mouse, so the button has heard of neither its release nor its leaving.
void releaseButton(VOlfButton *button)
{
    button->setDown(false);
    // If the menu was closed with the cursor still over the button, the hover state is right and
    // is kept.
    if (!button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        button->setAttribute(Qt::WA_UnderMouse, false);
    button->update();
}

} // namespace

void View::buildFontSetArea()
{
    m_fontSetLayout = tightLayout<QVBoxLayout>();
    // Appending keeps the manager's order at the start; a set that is added later goes to the top
    // instead.
    for (const FontsSetData &set : m_controller->fontsSetMgr()->localFontsSets())
        addFontSetSection(set, false);
    connect(m_controller->fontsSetMgr(), &VOlfFontsSetMgr::sigLocalChanged, this,
            &View::onLocalFontsSetChanged);
}

VOlfComponentView *View::addFontSetSection(const FontsSetData &set, bool atTop)
{
    VOlfComponentView *section = createSection(sectionname::kFontSetPrefix + set.title, set.title);
    // Needed for removal, which looks the section up by object name.
    section->setObjectName(section->name());
    section->setSubTitle(QString::number(set.lstFonts.size()));
    for (const PlumeFont &font : set.lstFonts)
        addRow(section, font);
    addFontSetButtons(section, createFontSetMenuButton(section, set));
    m_fontSetLayout->insertWidget(atTop ? 0 : m_fontSetLayout->count(), section);
    section->show();
    scheduleScrollContentUpdate();
    return section;
}

VOlfButton *VOlfMenuListView::createFontSetMenuButton(VOlfComponentView *section, const FontsSetData &set)
{
    auto *button = new VOlfButton(section);
    button->setProperty("qtspyName", "FontSetMenuButton");
    button->applyThemeClass("VOlfMenuListView_Menu_Btn");
    button->setFixedSize(VLiteStyle::dpiScaledSize(kMenuButtonSize));
    button->setIcon(tintedHostIcon("more_vd"));
    button->setArrowPosition(VLiteButton::ArrowAfterText);
    button->setArrowType(VLiteButton::NoArrow);
    button->setMnemonicMode(true);
    // Makes the menu open towards the list.
    button->setLayoutDirection(Qt::RightToLeft);

    // Owned by the button, which belongs to the section, so the menu goes when the section is
    // deleted.
    auto *menu = new QMenu(button);
    QAction *remove = menu->addAction(tr("Remove this fonts set."));
    remove->setProperty("qtspyItemFlag", "FontSetRemoveButton");
    button->setMenu(menu);
    VOlfFontsSetMgr *manager = m_controller->fontsSetMgr();
    // The set is captured by value, because the reference passed in need not outlive this call and
    // the click comes much later.
    connect(remove, &QAction::triggered, manager, [this, manager, set] {
        reportFontSetRemoveClick(set.title);
        manager->removeLocalFontsSet(set);
    });
    connect(menu, &QMenu::aboutToHide, button, [button] { releaseButton(button); });
    return button;
}

void View::removeFontSetSection(const QString &title)
{
    // Sections are direct children of the content widget even though they sit in a nested layout,
    // so the search need not go into their rows.
    auto *section = m_scrollArea->widget()->findChild<QWidget *>(sectionname::kFontSetPrefix + title,
                                                                 Qt::FindDirectChildrenOnly);
    if (!section)
        return;
    // The section's own menu may be what is removing it.
    section->setObjectName({});
    // With its old name gone, the section cannot be found in place of a new one if a set of the
    // same title is added.
    discardWidget(section);
    scheduleScrollContentUpdate();
}

void View::onLocalFontsSetChanged(const FontsSetData &set, bool added)
{
    if (!added)
        return removeFontSetSection(set.title);
    VOlfComponentView *section = addFontSetSection(set, true);
    reportFontSetsDisplay();
    // Waits for the event loop before scrolling to the new section. The section is the timer's
    // context, so nothing runs if it is deleted first.
    QTimer::singleShot(0, section, [this, section] {
        updateScrollContent();
        // The new section has its real position only after the layout has run, and the scroll
        // below depends on it.
        m_scrollArea->widget()->layout()->activate();
        m_scrollArea->ensureWidgetVisible(section);
    });
}
