/*
 * Checks mouse, keyboard and focus handling of the font box with the add-on switched off. Each
 * test starts through startWithoutAddon() and uses documentHasFocus() to see that the keyboard is
 * back in the document once the list has closed.
 */
#include "support/journey/journey.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>

// The host's font box by itself, under a real window manager.
class FontBoxJourney : public Journey
{
    Q_OBJECT

    void startWithoutAddon()
    {
        options.loadAddon = false;
        start();
        // Selects the whole text, so that a font chosen later applies to it and is reported as the
        // current one.
        user::press("Ctrl+A");
    }

    bool documentHasFocus() const
    {
        // Both halves are needed: the main window can be active while the cursor is still in the
        // line edit of the box.
        return QApplication::activeWindow() == window() && !fontBox()->lineEdit()->hasFocus();
    }

private slots:
    void dropDownClosesEveryWayAndReturnsTheFocus()
    {
        startWithoutAddon();
        // Escape, the arrow at the right end of the box (6 pixels from its edge) and a click into
        // the document. The loop opens the list afresh for each.
        const std::function<void()> ways[] = {
            [] { user::press("Escape"); },
            [this] {
                user::click({fontBox(), QPoint(fontBox()->width() - 6, 10)});
            },
            [this] {
                user::click({window(), window()->rect().bottomRight() - QPoint(100, 100)});
            },
        };
        for (const auto &close : ways) {
            QWidget *popup = openFontBox();
            EVENTUALLY(QApplication::activeWindow() == popup);
            close();
            EVENTUALLY(!popup->isVisible() && documentHasFocus());
        }
    }

    void fontIsChosenByKeyboard()
    {
        startWithoutAddon();
        user::click(fontBox()->lineEdit());
        user::type("dejavu sans m");
        EVENTUALLY(fontBox()->lineEdit()->completer()->popup()->isVisible());
        user::press("Down");
        user::press("Return");
        EVENTUALLY_EQUAL(document()->currentFontFamily(), "DejaVu Sans Mono");
        EVENTUALLY(documentHasFocus());

        user::click(fontBox()->lineEdit());
        user::press("Down");
        EVENTUALLY(ui::isShown("VPopupWidget") && QApplication::activeWindow() != window());
        // Must land on the last row. Its text is read while the list is still open, because Return
        // closes it.
        user::press("Up");
        ui::screenshot("font-box-keyboard");
        const QString lastFont = ui::rowTexts().last();
        user::press("Return");
        EVENTUALLY_EQUAL(document()->currentFontFamily(), lastFont);
        EVENTUALLY(documentHasFocus());
    }
};

GLYPHORA_JOURNEY_MAIN(FontBoxJourney)
#include "fontboxjourney.moc"
