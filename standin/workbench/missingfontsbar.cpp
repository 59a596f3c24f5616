/*
 * Builds a one-row bar that names the fonts a window's document lacks and offers ways to get or
 * replace them. The constructor adds the buttons for which the window has commands and connects
 * the window's documentStateChanged to follow(), which sets the text and the visibility together.
 * The dismissal is stored as a property on the document, not on the bar, so it travels with that
 * document when the window shows another one.
 */
#include "workbench/missingfontsbar.h"

#include "foundation/host/vshell/vcommand.h"
#include "foundation/host/vshell/vxapplication.h"
#include "host/documents/document.h"
#include "workbench/addon.h"
#include "workbench/documentwindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStylePainter>
#include <QToolButton>

namespace workbench {
namespace {

constexpr int kWidthForAllButtons = 480;
constexpr char kDismissedProperty[] = "missingFontsBarDismissed";
// The caller for which the font pane opens on its missing-fonts view.
constexpr char kMissingFontsCaller[] = "tabrec2";

// One line of plain text that ends in an ellipsis where there is no room for it.
class ElidedLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Draws the text here instead of in QLabel, so text() keeps the full string and each paint
    // shortens it afresh for the current width.
    void paintEvent(QPaintEvent *) override
    {
        const QRect area = contentsRect();
        QStylePainter(this).drawItemText(
            area, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(), isEnabled(),
            fontMetrics().elidedText(text(), Qt::ElideRight, area.width()), foregroundRole());
    }
};

} // namespace

MissingFontsBar::MissingFontsBar(DocumentWindow *window)
    : QFrame(window)
    , m_window(window)
    , m_message(new ElidedLabel(this))
{
    setObjectName("MissingFontsBar");
    // Or a task pane would push a narrow window off the screen.
    setMinimumWidth(1);
    m_message->setTextFormat(Qt::PlainText);
    // A label's minimum follows its text, so without this the layout would not make it narrow
    // enough for the ellipsis to be used.
    m_message->setMinimumWidth(1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 5, 8, 5);
    row->addWidget(m_message, 1);

    const auto addButton = [this, row](const QString &name, const QString &text) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        return button;
    };
    // Without the add-on there is no pane and no store, and the pane lists nothing for a spreadsheet.
    VCommand *pane = window->commands()->command("TpOnlineFont");
    if (pane && window->getApplication()->getAppType() != VShellAppsMgr::Spreadsheet) {
        connect(addButton("ShowMissingFonts", tr("Get the Fonts")), &QToolButton::clicked, pane, [pane] {
            // Set on each click ahead of trigger(), so that whatever runs on the trigger already
            // finds the caller.
            pane->setProperty("_Caller_", kMissingFontsCaller);
            pane->trigger();
        });
    }
    // The command is only looked up as a condition for the button; the click calls the add-on
    // directly and does not trigger it.
    if (window->commands()->command("ReplaceOnlineFonts")) {
        connect(addButton("GetMissingFonts", tr("Find in the Store…")), &QToolButton::clicked, window,
                [window] { addon::showMissingFontsInStore(window->document()->missingFonts()); });
    }
    connect(addButton("ReplaceMissingFonts", tr("Replace…")), &QToolButton::clicked, window,
            [window] { window->coreApplication()->executeCommand(IVApplication::MissFontDialogCommand); });
    // Children are found in the order they were made, so mid(1) leaves out the first way to the
    // fonts. With all three buttons the list holds the store and the replace button; with the
    // replace button alone it is empty. It is taken before the close button is added, which
    // therefore stays visible at every width.
    m_furtherButtons = findChildren<QToolButton *>().mid(1);
    connect(addButton("CloseMissingFontsBar", QChar(0x00D7)), &QToolButton::clicked, this,
            &MissingFontsBar::dismiss);
    connect(window, &DocumentWindow::documentStateChanged, this, &MissingFontsBar::follow);
}

void MissingFontsBar::resizeEvent(QResizeEvent *)
{
    // At 480 pixels the further buttons show, at 479 they hide.
    for (QToolButton *button : qAsConst(m_furtherButtons))
        button->setVisible(width() >= kWidthForAllButtons);
}

void MissingFontsBar::follow()
{
    Document *document = m_window->document();
    const bool isWanted =
        document && !document->property(kDismissedProperty).toBool() && !m_window->isSlideShow();
    // An unwanted bar gets an empty list, so the test for missing fonts below hides it too.
    const QStringList missing = isWanted ? document->missingFonts() : QStringList();
    m_message->setText(tr("Missing fonts: %1").arg(missing.join(", ")));
    setVisible(!missing.isEmpty());
}

void MissingFontsBar::dismiss()
{
    m_window->document()->setProperty(kDismissedProperty, true);
    // Called directly so that the bar hides at once, without waiting for the next
    // documentStateChanged.
    follow();
}

} // namespace workbench
