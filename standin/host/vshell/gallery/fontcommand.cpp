/*
 * Holds the font state that a window reports and passes changes on to the font boxes by signals.
 * setCurrentFont and setThemeFonts store the new value before they emit, so a slot that reads it
 * back is up to date.
 */
#include "host/vshell/gallery/fontcommand.h"

#include "host/vshell/gallery/replacefontboxes.h"

FontCommand::FontCommand(QObject *parent) : QObject(parent)
{
    // Needed for passing a FontChoice through queued connections.
    qRegisterMetaType<FontChoice>();
}

VxGalleryFontComboBox *FontCommand::createBox(BoxForm form, QWidget *parent)
{
    switch (form) {
    case BoxForm::Compact:
        return new CompactFontComboBox(this, parent);
    case BoxForm::PdfReplace:
        return new VxPdfReplaceFontComboBox(this, parent);
    case BoxForm::PdfReplaceMore:
        return new VxPdfReplaceFontMoreView(this, parent);
    case BoxForm::ToolBar:
        break;
    }
    return new VxGalleryFontPreviewComboBox(this, parent);
}

void FontCommand::setCurrentFont(const QString &name, int themeRole)
{
    // The script is not given here and stays 0.
    m_current = {name, themeRole};
    announceCurrentFont();
}

void FontCommand::announceCurrentFont()
{
    // Role 0 stands for an ordinary font, so the last argument is false for it.
    emit schemeFontChange(m_current.name, m_current.themeRole, m_current.themeRole != 0);
}

void FontCommand::setThemeFonts(const ThemeFonts &fonts)
{
    m_theme = fonts;
    emit themeFontsChanged();
}

void FontCommand::setOfficialMode(bool official)
{
    // Sends no signal, so a change is noticed when isOfficialMode is next read.
    m_official = official;
}

QStringList FontCommand::documentFonts(IVDocument *document) const
{
    // Calling an empty std::function would throw; with no lister set the result is an empty list.
    return m_documentFontLister ? m_documentFontLister(document) : QStringList();
}

void FontCommand::setDocumentFontLister(DocumentFontLister lister)
{
    m_documentFontLister = std::move(lister);
}

void FontCommand::dropOnlineFonts()
{
    emit onlineFontsDropped();
}
