#pragma once

#include "foundation/platform/oletypes.h"

#include <QStringList>
#include <QVariantList>

class IVDocument;
class IVWriterDocument;

// The thin layer over the document models of the writer and the presentation application. A document that
// is null or of the other kind gives an empty answer. foundation/documentfonts.h chooses by kind.
namespace VOlFontUtil {

QStringList presentationMissFonts(IVDocument *document);
QStringList presentationUsedFonts(IVDocument *document);
bool replacePresentationFont(const QString &oldName, const QString &newName, IVDocument *document);
void showPresentationMissFontDlg(IVDocument *document);

// In the order of the font table, with any duplicates.
QStringList writerMissFonts(IVDocument *document);
QStringList writerUsedFonts(IVDocument *document);
// Appends one page number for each range that the document finds under that name.
HRESULT writerFontPageNumbers(IVDocument *document, const QString &name, QVariantList &pages);
// Appends the number of the page on which the range ends, if the writer can tell.
void appendRangePageNumber(IVWriterDocument *writer, int start, int end, QVariantList &pages);
// The first 20 characters of the selection, or of the word at the caret.
QString writerSelectedText(IVDocument *document);
// The fonts at the start of the selection and at two places after it.
QStringList writerEditFonts(IVDocument *document);
bool replaceWriterFont(const QString &oldName, const QString &newName, IVDocument *document);
// Only for the active document.
void showWriterMissFontDlg(IVDocument *document);

bool bstrEquals(BSTR bstr, const char16_t *text);
// Takes null too. Always answers 0.
int releaseInterface(IUnknown *object);

} // namespace VOlFontUtil
