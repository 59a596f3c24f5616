#include "workbench/missingfontsbar.h"

#include "foundation/host/vshell/vcommand.h"
#include "host/documents/document.h"
#include "workbench/documentwindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace workbench {
namespace {

constexpr char kDismissedProperty[] = "missingFontsBarDismissed";

} // namespace

MissingFontsBar::MissingFontsBar(DocumentWindow *window)
    : QFrame(window)
    , m_window(window)
    , m_message(new QLabel(this))
{
    setObjectName("MissingFontsBar");
    m_message->setTextFormat(Qt::PlainText);
    m_message->setMinimumWidth(1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 5, 8, 5);
    row->addWidget(m_message);
    row->addStretch();

    const auto addButton = [this, row](const QString &name, const QString &text) {
        auto *button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(text);
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
        return button;
    };
    const auto addCommand = [&](const QString &id, const QString &name, const QString &text) {
        if (VCommand *command = window->commands()->command(id))
            connect(addButton(name, text), &QToolButton::clicked, command, &VCommand::trigger);
    };
    addCommand("TpOnlineFont", "ShowMissingFonts", tr("Get the Fonts"));
    addCommand("ReplaceOnlineFonts", "GetMissingFonts", tr("Find in the Store…"));
    connect(addButton("ReplaceMissingFonts", tr("Replace…")), &QToolButton::clicked, window,
            [window] { window->coreApplication()->executeCommand(IVApplication::MissFontDialogCommand); });
    connect(addButton("CloseMissingFontsBar", QChar(0x00D7)), &QToolButton::clicked, this,
            &MissingFontsBar::dismiss);
    connect(window, &DocumentWindow::documentStateChanged, this, &MissingFontsBar::follow);
}

void MissingFontsBar::follow()
{
    Document *document = m_window->document();
    const bool isWanted =
        document && !document->property(kDismissedProperty).toBool() && !m_window->isSlideShow();
    const QStringList missing = isWanted ? document->missingFonts() : QStringList();
    m_message->setText(tr("Missing fonts: %1").arg(missing.join(", ")));
    setVisible(!missing.isEmpty());
}

void MissingFontsBar::dismiss()
{
    m_window->document()->setProperty(kDismissedProperty, true);
    follow();
}

} // namespace workbench
