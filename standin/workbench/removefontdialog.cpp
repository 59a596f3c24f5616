/*
 * Lists the private families of the FontTable and asks the add-on to remove the current one. The
 * list is not edited in place: the constructor and the table's fontInstalled and fontRemoved
 * signals all run fill(), which rebuilds the list, the button state and the message together. That
 * is why removeChosen() itself reports nothing but a failure.
 */
#include "workbench/removefontdialog.h"

#include "host/nuo/fonttable.h"
#include "workbench/addon.h"

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace workbench {

using standin::FontTable;

RemoveFontDialog::RemoveFontDialog(QWidget *parent)
    : QDialog(parent)
    , m_message(new QLabel(this))
    , m_fonts(new QListWidget(this))
{
    // The dialog deletes itself, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Downloaded Fonts"));
    resize(360, 380);
    m_message->setTextFormat(Qt::PlainText);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The action role leaves the dialog open after a click, whereas Close arrives as rejected().
    m_remove = buttons->addButton(tr("&Remove"), QDialogButtonBox::ActionRole);
    m_remove->setObjectName("RemoveFont");
    auto *column = new QVBoxLayout(this);
    column->addWidget(m_message);
    column->addWidget(m_fonts);
    column->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_remove, &QPushButton::clicked, this, &RemoveFontDialog::removeChosen);
    connect(FontTable::instance(), &FontTable::fontInstalled, this, &RemoveFontDialog::fill);
    connect(FontTable::instance(), &FontTable::fontRemoved, this, &RemoveFontDialog::fill);
    // Comes last because it uses m_remove, which is made above.
    fill();
}

void RemoveFontDialog::fill()
{
    const QStringList names = FontTable::instance()->privateFamilies();
    m_fonts->clear();
    m_fonts->addItems(names);
    m_fonts->sortItems();
    // Done after sorting, so the top name is the chosen one. An empty list gets no current item,
    // and the disabled button then keeps removeChosen() from asking for it.
    m_fonts->setCurrentRow(0);
    m_remove->setEnabled(!names.isEmpty());
    m_message->setText(names.isEmpty() ? tr("No font has been downloaded yet.")
                                       : tr("A removed font can be downloaded again."));
}

void RemoveFontDialog::removeChosen()
{
    // Copied before the call, since a fontRemoved arriving during it rebuilds the list and deletes
    // the item.
    const QString name = m_fonts->currentItem()->text();
    if (!addon::removePrivateFont(name))
        m_message->setText(tr("%1 could not be removed.").arg(name));
}

} // namespace workbench
