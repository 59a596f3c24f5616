/*
 * Fills menus with entries that open the font dialogs or apply a ready pair of heading and body
 * fonts. The entries are made by addDocumentAction(), which enables them only while there is a
 * document other than a PDF, so their functions use the active document without a check. A font
 * style is first put to the add-on, and the document changes only when the answer is yes.
 */
#include "workbench/fontdialog/fontactions.h"

#include "host/documents/document.h"
#include "workbench/addon.h"
#include "workbench/documentwindow.h"
#include "workbench/fontdialog/fontdialog.h"
#include "workbench/fontdialog/themefontsdialog.h"

#include <QCoreApplication>
#include <QMenu>

namespace workbench {
namespace {

// Gives the free functions here a tr(). Its context has to be the one named in the table below, or
// the style names would not be translated.
struct FontActions
{
    Q_DECLARE_TR_FUNCTIONS(FontActions)
};

// A suite ships its styles with the ids that the catalogue gives their fonts.
constexpr struct FontStyle
{
    const char *name;
    struct
    {
        const char *family;
        qint64 id;
    } heading, body;
} kFontStyles[] = {
    {QT_TRANSLATE_NOOP("FontActions", "Classic"), {"Vollkorn", 283969423}, {"Lato", 927979925}},
    {QT_TRANSLATE_NOOP("FontActions", "Handwritten"), {"Dancing Script", 500316777}, {"Cabin", 207501949}},
    {QT_TRANSLATE_NOOP("FontActions", "Rounded"), {"Comfortaa", 575957802}, {"Lato", 927979925}},
};

void applyFontStyle(Document *document, const FontStyle &style)
{
    // The map goes from family to id. "Classic" asks for Vollkorn with 283969423 and Lato with
    // 927979925.
    const QVariantMap fonts{{style.heading.family, style.heading.id}, {style.body.family, style.body.id}};
    // A refusal may be followed by an agreement, when the user retries a download.
    addon::canFontsApply(fonts, [document = QPointer(document), style](bool agreed) {
        // The document may be closed before an answer comes, which leaves the pointer null. The
        // style is held by value, so it is there for each answer.
        if (agreed && document)
            document->applyFontStyle(style.heading.family, style.body.family);
    });
}

// Enabled while the window has a document with text to format.
QAction *addDocumentAction(QMenu *menu, const QString &text, DocumentWindow *window,
                           const std::function<void()> &run)
{
    QAction *action = menu->addAction(text, window, run);
    const auto follow = [=] {
        action->setEnabled(window->document() && window->document()->kind() != DocumentKind::Pdf);
    };
    // The action is the context, so the connection ends when its menu deletes it.
    QObject::connect(window, &DocumentWindow::documentStateChanged, action, follow);
    // Sets the first state by hand, since the signal only comes with the next change.
    follow();
    return action;
}

} // namespace

void addFontActions(QMenu *menu, DocumentWindow *window)
{
    addDocumentAction(menu, FontActions::tr("&Font…"), window, [=] {
        (new FontDialog(window))->present();
    })->setShortcut(QKeySequence("Ctrl+D"));
    addDocumentAction(menu, FontActions::tr("&Theme Fonts…"), window,
                      [=] { (new ThemeFontsDialog(window))->present(); });

    QMenu *styles = menu->addMenu(FontActions::tr("Apply Font &Style"));
    for (const FontStyle &style : kFontStyles) {
        // The function copies the style behind the loop's reference, as it runs long after the
        // loop.
        addDocumentAction(styles, FontActions::tr(style.name), window,
                          [=] { applyFontStyle(window->document(), style); });
    }
}

void addFontDialogVariants(QMenu *menu, DocumentWindow *window)
{
    const auto add = [=](const QString &text, const QString &option) {
        // The option becomes the single key of the map: the second entry below passes "ForceCheck"
        // set to true.
        addDocumentAction(menu, text, window, [=] { (new FontDialog(window))->present({{option, true}}); });
    };
    add(FontActions::tr("Font Dialog of Find and Replace…"), "FindAndReplace");
    add(FontActions::tr("Font Dialog with Forced Check…"), "ForceCheck");
}

} // namespace workbench
