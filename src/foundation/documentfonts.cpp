/*
 * Answers questions about the fonts of a host document by first telling writer documents from
 * presentations, since the two are read in different ways. Writer work goes to VOlFontUtil, while
 * a presentation's used fonts are fetched here as BSTRs, and other kinds fall through to an empty
 * result. The functions for text being edited start from the current view instead of a document
 * argument and feed a set of names to the installation check. No state is kept between calls, so
 * each answer reflects the document as it is at that moment.
 */
#include "foundation/documentfonts.h"

#include "foundation/appkind.h"
#include "foundation/host/documents/ivdocument.h"
#include "foundation/host/documents/ivfonttable.h"
#include "foundation/host/documents/ivpresentation.h"
#include "foundation/host/nuo/theme.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxonlinefontcontroller.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "missingfonts/volfontutil.h"

#include <set>

namespace {

// Tries the font that the theme names for the script, then its general East Asian font, then its
// Latin font. The result can still be empty when the theme names none of them, unlike that of
// latinThemeFont, which ends at Arial.
QString eastAsianThemeFont(const drawing::FontCollection &fonts, const QString &script)
{
    const QString forScript = script.isEmpty() ? QString() : fonts.typefaceFor(script);
    if (!forScript.isEmpty())
        return forScript;
    return fonts.eastAsianFont().isEmpty() ? fonts.latinFont() : fonts.eastAsianFont();
}

QString latinThemeFont(const drawing::FontCollection &fonts)
{
    return fonts.latinFont().isEmpty() ? QStringLiteral("Arial") : fonts.latinFont();
}

} // namespace

QStringList documentUsedFonts(IVDocument *document)
{
    QStringList fonts;
    if (isWriterDocument(document))
        fonts = VOlFontUtil::writerUsedFonts(document);
    else if (isPresentationDocument(document))
        collectPresentationUsedFonts(document, fonts);
    // The mapping is applied to the result of either branch, so callers get names in the core's
    // form and not always as the document spells them.
    return coreMapFontNames(fonts);
}

QStringList documentMissFonts(IVDocument *document)
{
    if (isWriterDocument(document))
        return VOlFontUtil::writerMissFonts(document);
    return isPresentationDocument(document) ? VOlFontUtil::presentationMissFonts(document) : QStringList();
}

QStringList coreMapFontNames(const QStringList &names)
{
    IVPlumeCore *core = getPlumeCore();
    return core ? core->mapFontNames(names) : names;
}

void collectPresentationUsedFonts(IVDocument *document, QStringList &fonts)
{
    const IVPresentation *presentation = document ? document->presentation() : nullptr;
    const int count = presentation ? presentation->usedFontCount() : 0;
    if (count < 1)
        return;
    // Every slot starts as null, so a slot that the host leaves unfilled is recognised and skipped
    // below instead of being read as a wild pointer.
    std::vector<BSTR> names(count, nullptr);
    presentation->usedFontNames(names.data(), count);
    for (BSTR name : names) {
        if (!name)
            continue;
        // The conversion has to come before SysFreeString, which ends the life of the BSTR. This
        // function owns the names it was handed and frees each one.
        fonts << stringFromBstr(name);
        SysFreeString(name);
    }
}

// Joins two sources: the font table says which fonts were substituted, the used list says which of
// them the presentation really uses. With A, B and A in use and substituted entries for A, A and
// C, the result is A alone. The names are compared as the host gives them, without
// coreMapFontNames.
QStringList collectPresentationMissFonts(IVDocument *document)
{
    QStringList used;
    collectPresentationUsedFonts(document, used);
    const IVFontTable *table = document ? document->fontTable() : nullptr;

    QStringList missing;
    for (int index = 0; table && index < table->count(); ++index) {
        FontTableEntry entry = {};
        // An entry that cannot be read ends the walk, and the names found up to then are still
        // returned.
        if (FAILED(table->copyEntry(index, &entry)))
            break;
        const QString name = entry.name();
        if (entry.substituted && used.contains(name) && !missing.contains(name))
            missing << name;
    }
    return missing;
}

// Writes both names or neither: without a theme or a font scheme it answers false and leaves major
// and minor as the caller set them.
bool themeFontsOf(const drawing::Theme *theme, QString &major, QString &minor, bool eastAsian)
{
    const drawing::ThemeFontScheme *scheme = theme ? theme->fontScheme() : nullptr;
    if (!scheme)
        return false;
    if (eastAsian) {
        // The script comes from the current view, not from the theme passed in, so the same theme
        // can give different East Asian fonts at different times.
        const QString script = GetCurrentEastAsianScript(currentView());
        major = eastAsianThemeFont(scheme->majorFont(), script);
        minor = eastAsianThemeFont(scheme->minorFont(), script);
    } else {
        major = latinThemeFont(scheme->majorFont());
        minor = latinThemeFont(scheme->minorFont());
    }
    return true;
}

bool documentThemeFonts(IVDocument *document, QString &major, QString &minor, bool eastAsian)
{
    // The kind is tested first, so theme() is reached only for a document that passed as writer or
    // presentation.
    return (isWriterDocument(document) || isPresentationDocument(document))
           && themeFontsOf(document->theme(), major, minor, eastAsian);
}

QString documentSelectedText(IVDocument *document)
{
    return isWriterDocument(document) ? VOlFontUtil::writerSelectedText(document) : QString();
}

// Gives an empty set unless text is being edited and the selection is text or text in a shape.
// Returning a set merges the repeated names that shapeFontNames may deliver.
QSet<QString> collectEditFonts()
{
    const IVView *view = currentView();
    IVDocument *document = view ? view->document() : nullptr;
    if (!document || document->editState() != IVDocument::EditingText)
        return {};
    const IVSelection *selection = document->selection();
    if (!selection || (selection->kind() != IVSelection::Text && selection->kind() != IVSelection::ShapeText))
        return {};
    // There is no test for a presentation here: whatever is not a writer document is read through
    // the selection's shape, and shapeFontNames answers a null shape with an empty list.
    const QStringList names = isWriterDocument(document) ? VOlFontUtil::writerEditFonts(document)
                                                         : shapeFontNames(selection->shape(1));
    return {names.begin(), names.end()};
}

QStringList uninstalledEditFonts()
{
    QStringList uninstalled;
    for (const QString &name : collectEditFonts()) {
        if (VxOnlineFontController::indexOfFont(name) == -1)
            uninstalled << name;
    }
    return uninstalled;
}

// Samples at most three runs, so the cost stays the same for long texts, but a font used only in
// between is missed. Each sampled run contributes its Latin and its East Asian name, and a name
// may appear more than once.
QStringList shapeFontNames(IVShape *shape)
{
    const IVTextFrame *text = shape ? shape->textFrame() : nullptr;
    const int count = text ? text->runCount() : 0;
    if (count < 1)
        return {};
    QStringList names;
    // Run indexes start at 0. Five runs give 0, 2 and 4; two runs give 0, 1 and 1, which the set
    // reduces to 0 and 1; a single run is read once.
    for (const int run : std::set<int>{0, count / 2, count - 1})
        names << text->runFontName(run, FontSlot::Latin) << text->runFontName(run, FontSlot::EastAsian);
    // Qt treats null and empty strings as equal, so this drops both.
    names.removeAll(QString());
    return names;
}

bool replaceDocumentFont(const QString &oldName, const QString &newName, IVDocument *document)
{
    // The pointer may outlive its document, so this check has to stay ahead of the kind tests and
    // the replacement.
    if (!isDocumentOpen(document))
        return false;
    if (isWriterDocument(document))
        return VOlFontUtil::replaceWriterFont(oldName, newName, document);
    return isPresentationDocument(document)
           && VOlFontUtil::replacePresentationFont(oldName, newName, document);
}

void showDocumentMissFontDlg(IVDocument *document)
{
    if (!isDocumentOpen(document))
        return;
    if (isWriterDocument(document))
        VOlFontUtil::showWriterMissFontDlg(document);
    else if (isPresentationDocument(document))
        VOlFontUtil::showPresentationMissFontDlg(document);
}
