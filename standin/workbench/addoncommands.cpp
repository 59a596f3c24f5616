/*
 * Creates the add-on's commands for a document window from one table and finds them again by their
 * place in the user interface. createAddonCommands() goes through the rows, skips those for other
 * applications and has the factory make the rest. The window's command list is the only record of
 * what was made, so addonCommands() looks each row's id up there. The order of the rows is the
 * order in which callers get the commands.
 */
#include "workbench/addoncommands.h"

#include "foundation/host/vrt/vrt.h"
#include "foundation/host/vshell/vcommandfactory.h"
#include "foundation/host/vshell/vxtaskpanecontainer.h"
#include "workbench/chrome.h"
#include "workbench/documentwindow.h"

#include <QCoreApplication>

namespace workbench {
namespace {

// One way to make a command. Several rows may share an id when the class differs between
// applications.
struct CommandRow
{
    // The key in the window's command list, by which a command counts as already made.
    const char *id;
    const char *className;
    // Application names with spaces between them, searched as plain text for the name of the
    // running one.
    QString applications;
    Place place;
    // The untranslated text. The table only marks it for translation, and create() translates it
    // when the command is made.
    const char *text;
    const char *icon;
    // Extra properties for the command. The default lets a row leave them out.
    QVariantMap markup = {};
};

const QVariantMap kTextBoxPanel = {{"FzType", "TextBox"}, {"nuoCmd", "ShapeStyle"}};
const QVariantMap kWordArtPanel = {{"FzType", "WordArt"}, {"nuoCmd", "ShapeStyle"}};

// Of the rows with one id, the first that applies is used.
// clang-format off
const CommandRow kCommands[] = {
    {"MoreOnlineFonts", "VxMoreOnlineFontsCommand", "orb sld tbl pdf", Place::FontsMenu,
     QT_TRANSLATE_NOOP("AddonCommands", "More Online Fonts…"), "cloud_vd"},
    {"ReplaceOnlineFonts", "VxReplaceOnlineFontsCommand", "orb sld tbl pdf", Place::FontsMenu,
     QT_TRANSLATE_NOOP("AddonCommands", "Get Missing Fonts…"), ""},
    {"TpOnlineFont", "VxTpOnlineFontCommand", "orb sld tbl pdf", Place::TaskPane,
     QT_TRANSLATE_NOOP("AddonCommands", "Document Fonts"), "font_vd"},
    {"TpPlumeTextBox", "VxSldTpPlumeTextCommand", "sld", Place::TaskPane,
     QT_TRANSLATE_NOOP("AddonCommands", "Text Boxes"), "text_box_vd", {{"wordType", "TextBox"}}},
    {"TpPlumeTextBox", "VxTpPlumeTextCommand", "orb sld tbl", Place::TaskPane,
     QT_TRANSLATE_NOOP("AddonCommands", "Text Boxes"), "text_box_vd", {{"wordType", "TextBox"}}},
    {"TpPlumeWordArt", "VxTpPlumeTextCommand", "orb sld tbl", Place::TaskPane,
     QT_TRANSLATE_NOOP("AddonCommands", "Word Art"), "word_art_vd", {{"wordType", "WordArt"}}},
    {"TpPlumeOnlineBullet", "VxTpPlumeTextCommand", "orb sld tbl", Place::TaskPane,
     QT_TRANSLATE_NOOP("AddonCommands", "Online Bullets"), "bullets_vd", {{"wordType", "OnlineBullet"}}},
    {"InsertOnlineBullet", "VxInsertOnlineBulletCommand", "orb sld tbl", Place::HomeTab,
     QT_TRANSLATE_NOOP("AddonCommands", "Bullets"), "bullets_vd", {{"popupSize", QSize(316, 236)}}},
    {"FzTextBox", "VxOrbOlFontFzbCommand", "orb", Place::TextToolsTab,
     QT_TRANSLATE_NOOP("AddonCommands", "Text Box Styles"), "text_box_vd", kTextBoxPanel},
    {"FzTextBox", "VxSldOlFontFzbCommand", "sld", Place::TextToolsTab,
     QT_TRANSLATE_NOOP("AddonCommands", "Text Box Styles"), "text_box_vd", kTextBoxPanel},
    {"FzTextBox", "VxTblOlFontFzbCommand", "tbl", Place::TextToolsTab,
     QT_TRANSLATE_NOOP("AddonCommands", "Text Box Styles"), "text_box_vd", kTextBoxPanel},
    {"FzWordArt", "VOlFontFzbCommand", "orb sld tbl", Place::TextToolsTab,
     QT_TRANSLATE_NOOP("AddonCommands", "Word Art Styles"), "word_art_vd", kWordArtPanel},
};
// clang-format on

void create(const CommandRow &row, DocumentWindow *window)
{
    // The factory may not know the class. Nothing is added then, so the id stays free and a later
    // row with the same id gets its turn.
    VCommand *command = VCommandFactory::createCommand(row.className, window, window->commands());
    if (!command)
        return;
    window->commands()->addCommand(row.id, command);
    // The context has to be the one the table marks its texts with, or no translation is found.
    command->setText(QCoreApplication::translate("AddonCommands", row.text));
    command->setProperty("icon", row.icon);
    // Each key becomes a property name: a row with {"wordType", "TextBox"} gives the command a
    // property wordType with the value "TextBox".
    for (auto entry = row.markup.begin(); entry != row.markup.end(); ++entry)
        command->setProperty(qPrintable(entry.key()), entry.value());
    // The pane comes last, when the command already has its text, icon and properties.
    if (row.place == Place::TaskPane)
        window->taskpaneContainer()->addPane(command, chrome::icon(row.icon));
}

} // namespace

void createAddonCommands(DocumentWindow *window)
{
    for (const CommandRow &row : kCommands) {
        // The second test makes the first suitable row win. In "sld", TpPlumeTextBox comes from
        // VxSldTpPlumeTextCommand, and the general row after it finds the id taken. In "orb" the
        // first row does not apply, so the general one is used. It also keeps a second call for
        // the same window from making a command twice.
        if (row.applications.contains(vrt::appName()) && !window->commands()->command(row.id))
            create(row, window);
    }
}

QList<VCommand *> addonCommands(const DocumentWindow *window, Place place)
{
    QList<VCommand *> found;
    for (const CommandRow &row : kCommands) {
        // Rows of another place, and rows whose command was never made, both end up as null here
        // and are passed over.
        VCommand *command = row.place == place ? window->commands()->command(row.id) : nullptr;
        // Rows that share an id lead to the same command. FzTextBox has three, and without this
        // test its command would be listed three times.
        if (command && !found.contains(command))
            found << command;
    }
    return found;
}

} // namespace workbench
