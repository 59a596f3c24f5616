/*
 * Shows the font and letter spacing of the selection for editing and writes back only what was
 * changed. The constructor builds the pages from the document's state, updatePreview() draws the
 * chosen values on each page that exists, and apply() merges the result into the selection as one
 * format. The complex script box and the spacing page are made for Writer documents only, so later
 * code has to check for them.
 */
#include "workbench/fontdialog/fontdialog.h"

#include "workbench/fontbinding.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QRegularExpression>
#include <QTabWidget>

namespace workbench {
namespace {

constexpr int kSpacingLimit = 20;

bool isEastAsian(const QString &text)
{
    // Compiled once and kept. A single matching character is enough, so mixed text counts as East
    // Asian.
    static const QRegularExpression script(R"([\p{Han}\p{Hiragana}\p{Katakana}\p{Hangul}])");
    return text.contains(script);
}

} // namespace

FontDialog::FontDialog(DocumentWindow *window) : FontDialogBase(window)
{
    // Or the property "promptLabel" could not be read.
    qRegisterMetaType<QLabel *>();
    setWindowTitle(tr("Font"));
    const bool isWriter = document()->kind() == DocumentKind::Writer;
    auto *pages = new QTabWidget(this);
    pages->addTab(createFontPage(isWriter), tr("Font"));
    if (isWriter)
        pages->addTab(createSpacingPage(), tr("Character Spacing"));
    // Other kinds than Writer have one page, and a lone tab is not shown.
    pages->setTabBarAutoHide(true);
    pages->setDocumentMode(true);
    setContent(pages);
    m_latin->setFocus();
}

QWidget *FontDialog::createFontPage(bool withComplexFont)
{
    const QString family = document()->currentFontFamily();
    const auto [majorLatin, minorLatin, majorAsian, minorAsian] = themeFontsOf(document());
    // The Asian box shows the current font if the selection has East Asian characters or the theme
    // names no Asian body font. For a selected "Hello" it shows the theme's font, while the Latin
    // box shows the current one.
    const bool servesAsian = minorAsian.isEmpty() || isEastAsian(document()->selectedText());

    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    column->addLayout(grid);
    m_asian =
        addFontCombo(grid, "asianFontCombo", tr("&Asian text font:"), servesAsian ? family : minorAsian);
    m_latin = addFontCombo(grid, "latinFontCombo", tr("&Latin text font:"), family);
    if (withComplexFont)
        m_complex = addFontCombo(grid, "complexFontCombo", tr("Comple&x script font:"), family);

    m_preview = new FontPreview(page);
    m_preview->setObjectName("previewLabel");
    m_prompt = new QLabel(page);
    m_prompt->setObjectName("promptLabel");
    m_prompt->setTextFormat(Qt::RichText);
    m_prompt->setWordWrap(true);
    m_prompt->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    // Fixed at two lines, so that a prompt coming or going does not move the preview: a line
    // spacing of 16 gives 34 pixels.
    m_prompt->setFixedHeight(2 * fontMetrics().lineSpacing() + 2);
    column->addSpacing(column->spacing());
    column->addWidget(new QLabel(tr("Preview:"), page));
    column->addWidget(m_preview, 1);
    column->addWidget(m_prompt);
    return page;
}

QWidget *FontDialog::createSpacingPage()
{
    auto *page = new QWidget(this);
    m_spacing = new QDoubleSpinBox(page);
    m_spacing->setRange(-kSpacingLimit, kSpacingLimit);
    m_spacing->setDecimals(1);
    m_spacing->setSingleStep(0.5);
    m_spacing->setSuffix(tr(" px"));
    // Set before the signal is connected, so filling in the value does not start a preview while
    // the page is half built.
    m_spacing->setValue(document()->currentFormat().fontLetterSpacing());
    connect(m_spacing, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &FontDialog::updatePreview);
    m_spacingPreview = new FontPreview(page);

    auto *form = new QFormLayout(page);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    form->addRow(tr("&Spacing:"), m_spacing);
    form->addRow(new QLabel(tr("Preview:"), page));
    form->addRow(m_spacingPreview);
    return page;
}

void FontDialog::updatePreview()
{
    // Both pages show the same lines; without a spacing box the spacing is 0.
    const QVector<FontPreview::Line> lines = previewLines({m_asian, m_latin});
    for (FontPreview *preview : {m_preview, m_spacingPreview}) {
        if (preview)
            preview->setLines(lines, m_spacing ? m_spacing->value() : 0);
    }
}

// A run of the stand-in's documents has one font for all scripts. It takes the one that was changed, and of
// several the one for its script.
VComboBoxEx *FontDialog::comboToApply(const QString &text) const
{
    // The box for the script of the text comes first, but only if it was changed. If only the
    // Asian box was changed and the text is Latin, the loop passes over the Latin box and takes
    // the Asian one.
    VComboBoxEx *own = text.isRightToLeft() ? m_complex : isEastAsian(text) ? m_asian : m_latin;
    for (VComboBoxEx *combo : {own, m_latin, m_asian, m_complex}) {
        if (isChanged(combo) && !familyOf(combo).isEmpty())
            return combo;
    }
    // No box has a usable change, so apply() leaves the family alone.
    return nullptr;
}

void FontDialog::apply(Document &document)
{
    QTextCharFormat format;
    if (const VComboBoxEx *combo = comboToApply(document.selectedText()))
        format.setFontFamily(familyOf(combo));
    if (m_spacing && m_spacing->value() != document.currentFormat().fontLetterSpacing()) {
        // Without this type the number would be read as a percentage of the normal spacing, not as
        // pixels.
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(m_spacing->value());
    }
    // An empty format is not merged, so confirming without a change leaves the document untouched.
    if (format.propertyCount() > 0)
        document.mergeFormat(format);
}

} // namespace workbench
