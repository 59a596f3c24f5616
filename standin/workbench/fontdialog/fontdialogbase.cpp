/*
 * Carries a font dialog from its fields to the applied result. A derived constructor adds boxes
 * with addFontCombo and passes its page to setContent; present relies on both. Each edit that the
 * add-on lets pass goes to showFont, which resolves the text to a family and keeps it in m_fields,
 * and then to updatePreview, for which previewLines pairs that family with any glyph subset the
 * add-on has put into m_subsets.
 */
#include "workbench/fontdialog/fontdialogbase.h"

#include "foundation/host/vshell/vdrawhelper.h"
#include "host/nuo/fonttable.h"
#include "workbench/addon.h"
#include "workbench/documentwindow.h"
#include "workbench/fontbinding.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLineEdit>

namespace workbench {
namespace {

// The add-on's subsets hold no more of the selection than this.
constexpr int kSampleLength = 20;

bool covers(const QRawFont &font, const QString &text)
{
    // Glyph 0 stands for a missing character, so one gap rejects the whole text; an empty text
    // passes with a valid font.
    return font.isValid() && !font.glyphIndexesForString(text).contains(0);
}

} // namespace

FontDialogBase::FontDialogBase(DocumentWindow *window) : VxShellDialog(window), m_document(window->document())
{
    setAttribute(Qt::WA_DeleteOnClose);
}

void FontDialogBase::present(const QVariantMap &options)
{
    m_options = options;
    // The add-on measures the room for its lists, so every widget needs its place before the dialog shows.
    ensurePolished();
    // layout() is null until setContent has run, so a derived constructor must call that before
    // present.
    layout()->activate();
    // The picture is dropped; rendering makes Qt deliver the resize events still pending for a
    // hidden dialog.
    grab();
    addon::registerFontDialog(this, options);

    // Connected after the registration, so text set during it does not reach onFontNameChanged;
    // showFont reads it here instead. Each box found must come from addFontCombo, because showFont
    // dereferences the mark stored there.
    for (VComboBoxEx *combo : findChildren<VComboBoxEx *>()) {
        showFont(combo);
        connect(combo, &QComboBox::editTextChanged, this,
                [this, combo](const QString &name) { onFontNameChanged(combo, name); });
    }
    updatePreview();
    open();
}

QObject *FontDialogBase::dialogHostObject() const
{
    return m_document;
}

void FontDialogBase::accept()
{
    // The dialog may be deleted during the add-on's check, so the guard is tested before a member
    // is used again. A refusal leaves the dialog open.
    const QPointer<FontDialogBase> alive(this);
    if (!addon::canFontDialogApply(this, m_options) || !alive)
        return;
    if (m_document)
        apply(*m_document);
    VxShellDialog::accept();
}

void FontDialogBase::clonePreviewFontTable()
{
    m_subsets.clear();
}

void FontDialogBase::addPreviewPrivateFont(const QString &file, const QString &fontName)
{
    m_subsets.insert(fontName, QRawFont(file, FontPreview::kPixelSize, QFont::PreferNoHinting));
}

void FontDialogBase::removePreviewPrivateFont()
{
    m_subsets.clear();
}

void FontDialogBase::removeError(QWidget *combo)
{
    if (QAction *mark = m_fields.value(combo).errorMark)
        mark->setVisible(false);
}

VComboBoxEx *FontDialogBase::addFontCombo(QGridLayout *grid, const char *name, const QString &label,
                                          const QString &family)
{
    auto *combo = new VComboBoxEx(this);
    combo->setObjectName(name);
    combo->addItems(standin::FontTable::instance()->families());
    combo->setCurrentText(family);

    QAction *mark = combo->lineEdit()->addAction(VDrawHelper::loadIcon("reminder_surface_information_l_24"),
                                                 QLineEdit::TrailingPosition);
    mark->setObjectName("errorMark");
    mark->setToolTip(tr("This font is not installed."));
    m_fields.insert(combo, {family, family, mark});

    auto *caption = new QLabel(label, this);
    caption->setBuddy(combo);
    // Each earlier box added two items, its caption and itself, so the grid must hold nothing
    // else. With 6 items the position is 3: caption in row 2, box in row 3, column 1.
    const int position = grid->count() / 2;
    grid->addWidget(caption, position / 2 * 2, position % 2);
    grid->addWidget(combo, position / 2 * 2 + 1, position % 2);
    return combo;
}

void FontDialogBase::setContent(QWidget *content)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *column = new QVBoxLayout(this);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(content);
    column->addWidget(buttons);
}

QString FontDialogBase::familyOf(const VComboBoxEx *combo) const
{
    const QString text = combo->currentText().trimmed();
    // The second test stops endless recursion when the Asian box itself holds this text.
    if (text == tr("(using asian font)") && combo != m_asian)
        return familyOf(m_asian);

    const auto [majorLatin, minorLatin, majorAsian, minorAsian] = themeFontsOf(m_document);
    const QHash<QString, QString> themeFonts{
        {tr("+Heading"), majorLatin},       {tr("+Body"), minorLatin},
        {tr("+Heading Latin"), majorLatin}, {tr("+Body Latin"), minorLatin},
        {tr("+Heading Asian"), majorAsian}, {tr("+Body Asian"), minorAsian}};
    return themeFonts.value(text, text);
}

bool FontDialogBase::isChanged(const VComboBoxEx *combo) const
{
    return combo && combo->currentText() != m_fields[combo].initialText;
}

QVector<FontPreview::Line> FontDialogBase::previewLines(const QList<VComboBoxEx *> &combos) const
{
    const QString sample = tr("Sample text in this font");
    const QString selection = m_document ? m_document->selectedText().left(kSampleLength).simplified() : "";

    QVector<FontPreview::Line> lines;
    for (const VComboBoxEx *combo : combos) {
        FontPreview::Line line{selection.isEmpty() ? sample : selection, m_fields[combo].previewedFamily, {}};
        const QRawFont subset = m_subsets.value(line.family);
        // A subset may lack the selection's characters. The sample then replaces them if the
        // subset has it; otherwise the line keeps its text and no subset, and is drawn with the
        // host's font.
        if (!covers(subset, line.text) && covers(subset, sample))
            line.text = sample;
        if (covers(subset, line.text))
            line.subset = subset;
        lines << line;
    }
    return lines;
}

void FontDialogBase::onFontNameChanged(VComboBoxEx *combo, const QString &name)
{
    // A blocked name leaves the earlier family and mark in place.
    if (addon::isFontNameBlocked(this, combo, name))
        return;
    showFont(combo);
    // The Latin font may be told to follow the Asian one.
    if (combo == m_asian && familyOf(m_latin) == familyOf(m_asian))
        showFont(m_latin);
    updatePreview();
}

void FontDialogBase::showFont(const VComboBoxEx *combo)
{
    Field &field = m_fields[combo];
    field.previewedFamily = familyOf(combo);
    field.errorMark->setVisible(!field.previewedFamily.isEmpty()
                                && !standin::FontTable::instance()->contains(field.previewedFamily));
}

} // namespace workbench
