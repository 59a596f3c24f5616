/*
 * Ties a font command to the active document of its window. Changes of the document reach the
 * command through follow(), while applying and previewing a font go from the command to the
 * document. The helper themeFontsOf() reads the four theme fonts, for the command as well as for
 * the Font dialog.
 */
#include "workbench/fontbinding.h"

#include "host/documents/document.h"
#include "host/vshell/gallery/fontcommand.h"
#include "workbench/documentwindow.h"

#include <QPointer>

namespace workbench {
namespace {

// A child of the command, so it never outlives it; the window deletes the command in its own
// destructor, which keeps both plain pointers valid. Connections by function pointer let it do
// without Q_OBJECT.
class FontBinding : public QObject
{
public:
    FontBinding(DocumentWindow *window, FontCommand *command)
        : QObject(command)
        , m_window(window)
        , m_command(command)
    {
        connect(window, &DocumentWindow::documentStateChanged, this, &FontBinding::follow);
        // Also brought up to date just before the popup opens, without waiting for the next change
        // of the document.
        connect(command, &FontCommand::aboutToShowPopup, this, &FontBinding::follow);
        connect(command, &FontCommand::applyRequested, this, &FontBinding::apply);
        connect(command, &FontCommand::previewRequested, this, &FontBinding::preview);
        connect(command, &FontCommand::previewEnded, this, &FontBinding::endPreview);
        connect(command, &FontCommand::editingFinished, this, [window] { window->focusDocument(); });
    }

private:
    void follow()
    {
        const Document *document = m_window->document();
        m_command->setThemeFonts(themeFontsOf(document));
        m_command->setOfficialMode(document && document->isOfficial());
        const QString family = document ? document->currentFontFamily() : QString();
        // The document does not record that a font came from its theme, so an unchanged name keeps its role.
        if (family != m_command->currentFont().name)
            m_command->setCurrentFont(family);
    }

    void apply(const FontChoice &font)
    {
        Document *document = m_window->document();
        // A change announced during applyFont() makes follow() set the bare name. Setting the font
        // afterwards restores its theme role, and later calls of follow() leave it alone because
        // the name is equal. After a refusal the command goes back to the document's font.
        if (document && document->applyFont(font.name))
            m_command->setCurrentFont(font.name, font.themeRole);
        else
            m_command->setCurrentFont(document ? document->currentFontFamily() : QString());
    }

    void preview(const QString &name)
    {
        // If another document became active during a preview, the old one is restored first.
        // Moving through fonts within one document does not end the preview in between.
        if (m_previewed != m_window->document())
            endPreview();
        m_previewed = m_window->document();
        if (m_previewed)
            m_previewed->previewFont(name);
    }

    void endPreview()
    {
        if (m_previewed)
            m_previewed->endPreview();
        m_previewed = nullptr;
    }

    DocumentWindow *m_window;
    FontCommand *m_command;
    // The document may be closed during its preview; the pointer is then null and there is nothing
    // to end.
    QPointer<Document> m_previewed;
};

} // namespace

FontCommand::ThemeFonts themeFontsOf(const Document *document)
{
    const drawing::Theme *theme = document ? document->theme() : nullptr;
    const drawing::ThemeFontScheme *scheme = theme ? theme->fontScheme() : nullptr;
    if (!scheme)
        return {};
    const QString script = GetCurrentEastAsianScript(document->activeView());
    // Prefers the font given for the script, then the general East Asian one, then the Latin one,
    // so the result is empty only if all three are.
    const auto eastAsian = [&script](const drawing::FontCollection &fonts) {
        for (const QString &name : {fonts.typefaceFor(script), fonts.eastAsianFont()}) {
            if (!name.isEmpty())
                return name;
        }
        return fonts.latinFont();
    };
    // The order is major Latin, minor Latin, major Asian, minor Asian. The Font dialog unpacks the
    // value by position and depends on it.
    return {scheme->major.latinFont(), scheme->minor.latinFont(), eastAsian(scheme->major),
            eastAsian(scheme->minor)};
}

FontCommand *createFontCommand(DocumentWindow *window)
{
    auto *command = new FontCommand(window);
    command->setDocumentFontLister([](IVDocument *asked) {
        const Document *document = Document::from(asked);
        return document ? document->usedFonts() : QStringList();
    });
    new FontBinding(window, command);
    return command;
}

} // namespace workbench
