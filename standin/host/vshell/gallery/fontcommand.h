#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class IVDocument;
class QWidget;
class VxGalleryFontComboBox;

// A font that the user chose. For a theme font, role (1 headings, 2 body) and script (1 Latin, 3 East Asian)
// say which one; both are 0 otherwise.
struct FontChoice
{
    QString name;
    int themeRole = 0;
    int themeScript = 0;
};

// Connects font boxes to a window's document: the window says what the selection has, and hears what the
// user wants. One command may serve several boxes and must outlive them.
class FontCommand : public QObject
{
    Q_OBJECT
public:
    enum class BoxForm {
        ToolBar,        // with a preview pane
        Compact,        // recommendations only, without their title and buttons
        PdfReplace,     // "VxPdfReplaceFontComboBox": a few cloud fonts above the installed ones
        PdfReplaceMore, // "VxPdfReplaceFontMoreView": all recommended cloud fonts above them
    };

    // All empty for a document without a theme.
    struct ThemeFonts
    {
        QString headingLatin;
        QString bodyLatin;
        QString headingEastAsian;
        QString bodyEastAsian;
    };

    using DocumentFontLister = std::function<QStringList(IVDocument *)>;

    explicit FontCommand(QObject *parent = nullptr);

    // The box must lie inside its main window by the time it is shown. The two PDF forms download a cloud
    // font before they ask for it to be applied; give each a command of its own.
    VxGalleryFontComboBox *createBox(BoxForm form, QWidget *parent);

    // The font of the selection; an empty name for a mixed one.
    FontChoice currentFont() const { return m_current; }
    void setCurrentFont(const QString &name, int themeRole = 0);
    void announceCurrentFont();
    ThemeFonts themeFonts() const { return m_theme; }
    void setThemeFonts(const ThemeFonts &fonts);
    // An official document has a block of its own in the classic list.
    bool isOfficialMode() const { return m_official; }
    void setOfficialMode(bool official);
    QStringList documentFonts(IVDocument *document) const;
    void setDocumentFontLister(DocumentFontLister lister);

    // Takes the online section out of the classic lists, as a host does when the service is withdrawn.
    void dropOnlineFonts();

signals:
    // For the window. A preview may follow a preview; previewEnded always comes before applyRequested.
    void applyRequested(const FontChoice &font);
    void previewRequested(const QString &name);
    void previewEnded();
    // The user is done with the edit field (Return, Escape or the drop-down): give the focus back to the
    // document.
    void editingFinished();
    // The drop-down is about to open: the moment to bring the theme fonts and the official mode up to date.
    void aboutToShowPopup();

    // For the boxes and the add-on.
    void schemeFontChange(const QString &name, qint32 themeRole, bool isThemeFont);
    void themeFontsChanged();
    void onlineFontsDropped();

private:
    FontChoice m_current;
    ThemeFonts m_theme;
    bool m_official = false;
    DocumentFontLister m_documentFontLister;
};

Q_DECLARE_METATYPE(FontChoice)
