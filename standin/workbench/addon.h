#pragma once

#include "host/vshell/application/addoncalls.h"

#include <QObject>
#include <QVariantMap>

#include <functional>

class VComboBoxEx;
class VxShellDialog;

// The workbench's way to the add-on, which it knows only by names. Without the add-on all of it is harmless.
namespace workbench::addon {

// Loads the library for the rest of the process. A library that is there but does not load is warned of.
bool load();

using ::addon::bridge;

// Tells the add-on that the fonts which the active document lacks have changed.
void notifyMissingFontsChanged();

// Has the add-on load its missing-fonts page, hidden, for the current main window.
void preloadMissingFontsPage();

// Opens the store at its page for the fonts that the active document lacks.
void showMissingFontsInStore(const QStringList &names);

// Tells the add-on which font of the catalogue a name stands for.
void announceFont(const QString &name, qint64 id);

// Has the classic drop-downs take in the fonts that were downloaded elsewhere.
void refreshFontLists();

// Whether the user may use an online font.
bool isFontAccessible(const QString &name);

// Removes a downloaded font, through the add-on when it is there.
bool removePrivateFont(const QString &name);

// Has the add-on fetch its recommendations ahead, without which the first Font dialog offers no online fonts.
void prepareFontDialog();

// What a Font dialog tells and asks the add-on. Without it no name is blocked and all fonts may be applied.
void registerFontDialog(VxShellDialog *dialog, const QVariantMap &options);
bool isFontNameBlocked(VxShellDialog *dialog, VComboBoxEx *combo, const QString &name);
bool canFontDialogApply(VxShellDialog *dialog, const QVariantMap &options);
// The same question for fonts given as names and ids. The answer may come later, and more than once.
void canFontsApply(const QVariantMap &fonts, const std::function<void(bool)> &answer);

} // namespace workbench::addon
