/*
 * Lists the font families that a document lacks beside those drawn in their place, and swaps the
 * selected one for an installed family. The constructor builds the widgets and calls fill(), which
 * reads the document's state; replace() changes the content and calls fill() again, so the list,
 * the summary and the button follow the result.
 */
#include "host/documents/missfontdialog.h"

#include "foundation/host/vshell/vxview.h"
#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/nuo/fonttable.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

void MissFontDialog::showFor(Document *document)
{
    if (document && document->content())
        (new MissFontDialog(document))->open();
}

MissFontDialog::MissFontDialog(Document *document)
    : QDialog(document->widget())
    , m_document(document)
    , m_summary(new QLabel)
    , m_fonts(new QTreeWidget)
    , m_replacement(new QComboBox)
    , m_replace(new QPushButton(tr("Replace")))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Missing Fonts"));
    m_fonts->setHeaderLabels({tr("Missing font"), tr("Shown as")});
    m_fonts->setRootIsDecorated(false);
    m_fonts->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_replacement->addItems(standin::FontTable::instance()->families());
    // Set after the items are added: a combo box that is not editable selects only a text it
    // already lists, and otherwise keeps its current item.
    m_replacement->setCurrentText(DocumentFontTable::defaultFamily());

    auto *choice = new QHBoxLayout;
    choice->addWidget(new QLabel(tr("Replace with:")));
    choice->addWidget(m_replacement, 1);
    choice->addWidget(m_replace);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_fonts);
    layout->addLayout(choice);
    layout->addWidget(buttons);
    resize(480, 340);

    connect(m_replace, &QPushButton::clicked, this, &MissFontDialog::replace);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    fill();
}

void MissFontDialog::fill()
{
    const QStringList missing = m_document->missingFonts();
    m_fonts->clear();
    // The tree owns each item from its construction. Column 0 must stay the missing family, since
    // replace() reads it from there.
    for (const QString &family : missing)
        new QTreeWidgetItem(m_fonts, {family, m_document->drawnFamily(family)});
    // With nothing missing, topLevelItem(0) is null and no item is current, which replace() checks
    // for.
    m_fonts->setCurrentItem(m_fonts->topLevelItem(0));
    m_summary->setText(missing.isEmpty() ? tr("This document has all its fonts.")
                                         : tr("This document uses fonts that are not installed."));
    // The edit state is read only here, so the button reflects it as of the last fill().
    m_replace->setEnabled(!missing.isEmpty() && m_document->editState() == IVDocument::EditingText);
}

void MissFontDialog::replace()
{
    if (m_document->content() && m_fonts->currentItem())
        m_document->content()->replaceFonts(
            {{m_fonts->currentItem()->text(0), m_replacement->currentText()}});
    fill();
}
