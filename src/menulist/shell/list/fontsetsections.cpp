/*
 * Builds a section for each local font set at construction, then lets the font set manager's
 * change signal drive every later addition and removal. The menu action only asks the manager to
 * remove its set; the widget is taken down when the change comes back to onLocalFontsSetChanged().
 * No table of sections is kept: a section is found again by its object name, made of a prefix and
 * the set's title.
 */
#include "menulist/shell/list/fontsetsections.h"

#include "foundation/icons.h"
#include "foundation/widgethelpers.h"
#include "menulist/data/volffontssetmgr.h"
#include "menulist/kit/sections/volfcomponentview.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/kit/widgets/volfscrollarea.h"
#include "menulist/kit/widgets/widgetlayout.h"
#include "menulist/shell/list/listusage.h"
#include "menulist/shell/list/volfmenulistview.h"
#include "menulist/shell/popup/panelhelpers.h"
#include "menulist/shell/sectionnames.h"
#include "menulist/shell/volfmenulistcontroller.h"

#include <QBoxLayout>
#include <QMenu>
#include <QTimer>

using Sets = FontSetSections;

namespace {

constexpr QSize kMenuButtonSize(24, 24);

// The menu took the mouse, so the button has heard of neither its release nor its leaving.
void releaseButton(VOlfButton *button)
{
    button->setDown(false);
    // If the menu closes with the cursor still over the button, the hover state is right and
    // stays.
    if (!button->rect().contains(button->mapFromGlobal(QCursor::pos())))
        button->setAttribute(Qt::WA_UnderMouse, false);
    button->update();
}

} // namespace

Sets::FontSetSections(VOlfMenuListView &view, ListUsage &usage)
    : m_view(view)
    , m_usage(usage)
    , m_fontSetLayout(tightLayout<QVBoxLayout>())
{
    buildFontSetArea();
}

void Sets::buildFontSetArea()
{
    VOlfFontsSetMgr *manager = m_view.controller()->fontsSetMgr();
    // These sets go in before the signal is connected and are appended in the manager's order,
    // without the scrolling and the usage event that a later addition brings.
    for (const FontsSetData &set : manager->localFontsSets())
        addFontSetSection(set, false);
    connect(manager, &VOlfFontsSetMgr::sigLocalChanged, this, &Sets::onLocalFontsSetChanged);
}

VOlfComponentView *Sets::addFontSetSection(const FontsSetData &set, bool atTop)
{
    VOlfComponentView *section = m_view.createSection(sectionname::kFontSetPrefix + set.title, set.title);
    // removeFontSetSection() searches by this name, so both places must build it from the same
    // prefix and title.
    section->setObjectName(section->name());
    section->setSubTitle(QString::number(set.lstFonts.size()));
    for (const PlumeFont &font : set.lstFonts)
        m_view.addRow(section, font);
    addFontSetButtons(section, createFontSetMenuButton(section, set));
    m_fontSetLayout->insertWidget(atTop ? 0 : m_fontSetLayout->count(), section);
    section->show();
    m_view.scheduleScrollContentUpdate();
    return section;
}

VOlfButton *Sets::createFontSetMenuButton(VOlfComponentView *section, const FontsSetData &set)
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

    auto *menu = new QMenu(button);
    QAction *remove = menu->addAction(VOlfMenuListView::tr("Remove this fonts set."));
    remove->setProperty("qtspyItemFlag", "FontSetRemoveButton");
    button->setMenu(menu);
    VOlfFontsSetMgr *manager = m_view.controller()->fontsSetMgr();
    // The set is captured by value, because the reference passed in need not live until the click.
    connect(remove, &QAction::triggered, manager, [this, manager, set] {
        m_usage.reportFontSetRemoveClick(set.title);
        manager->removeLocalFontsSet(set);
    });
    connect(menu, &QMenu::aboutToHide, button, [button] { releaseButton(button); });
    return button;
}

void Sets::removeFontSetSection(const QString &title)
{
    auto *section = m_view.scrollArea()->widget()->findChild<QWidget *>(sectionname::kFontSetPrefix + title,
                                                                        Qt::FindDirectChildrenOnly);
    if (!section)
        return;
    // The section's own menu may be what is removing it.
    section->setObjectName({});
    // With its name cleared, the section can't be found by title any more, even if the widget
    // outlives this call.
    discardWidget(section);
    m_view.scheduleScrollContentUpdate();
}

void Sets::onLocalFontsSetChanged(const FontsSetData &set, bool added)
{
    if (!added)
        return removeFontSetSection(set.title);
    VOlfComponentView *section = addFontSetSection(set, true);
    m_usage.reportFontSetsDisplay();
    // A section just inserted has no final geometry yet. The scroll therefore waits for the event
    // loop, and the layout is activated before the area is asked to reveal the section. As the
    // section is the timer's context, the call is dropped if the section is deleted first.
    QTimer::singleShot(0, section, [this, section] {
        m_view.updateScrollContent();
        VOlfScrollArea *area = m_view.scrollArea();
        area->widget()->layout()->activate();
        area->ensureWidgetVisible(section);
    });
}
