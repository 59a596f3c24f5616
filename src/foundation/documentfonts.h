#pragma once

#include <QSet>
#include <QStringList>

class IVDocument;
class IVShape;

namespace drawing {
class Theme;
}

// The fonts of an open writer or presentation document. Documents of other kinds, and null, give empty
// answers. GUI thread only.

QStringList documentUsedFonts(IVDocument *document);
// The fonts that the document uses and the machine lacks.
QStringList documentMissFonts(IVDocument *document);
// The names as the host's core service maps them; unchanged without that service.
QStringList coreMapFontNames(const QStringList &names);

// Appends to `fonts`, and keeps duplicates.
void collectPresentationUsedFonts(IVDocument *document, QStringList &fonts);
QStringList collectPresentationMissFonts(IVDocument *document);

// The theme's fonts for headings and for body text.
bool documentThemeFonts(IVDocument *document, QString &major, QString &minor, bool eastAsian);
bool themeFontsOf(const drawing::Theme *theme, QString &major, QString &minor, bool eastAsian);
// The start of the selection, or the word at the caret. Writer only.
QString documentSelectedText(IVDocument *document);

// A sample of the fonts of the text that is being edited.
QSet<QString> collectEditFonts();
QStringList uninstalledEditFonts();
// The fonts of the shape's first, middle and last run.
QStringList shapeFontNames(IVShape *shape);

// Both leave a document alone that has been closed.
bool replaceDocumentFont(const QString &oldName, const QString &newName, IVDocument *document);
void showDocumentMissFontDlg(IVDocument *document);
