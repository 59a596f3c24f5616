/*
 * Edits the four theme fonts of a document on one page. The constructor fills the boxes from the
 * current theme and hands the page to the base, which calls updatePreview as names change and
 * apply on acceptance.
 */
#include "workbench/fontdialog/themefontsdialog.h"

#include "workbench/fontbinding.h"

#include <QGridLayout>

namespace workbench {

ThemeFontsDialog::ThemeFontsDialog(DocumentWindow *window) : FontDialogBase(window)
{
    setWindowTitle(tr("Theme Fonts"));
    const auto [majorLatin, minorLatin, majorAsian, minorAsian] = themeFontsOf(document());

    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    auto *grid = new QGridLayout;
    column->addLayout(grid);
    // The order of these calls sets the places in the grid: Asian left, Latin right, headings
    // above body text.
    m_asian = addFontCombo(grid, "asianFontCombo", tr("Heading font (&Asian):"), majorAsian);
    m_latin = addFontCombo(grid, "latinFontCombo", tr("Heading font (&Latin):"), majorLatin);
    m_minorAsian = addFontCombo(grid, "minorAsianFontComboBox", tr("Body font (A&sian):"), minorAsian);
    m_minorLatin = addFontCombo(grid, "minorLatinFontComboBox", tr("Body font (La&tin):"), minorLatin);

    m_preview = new FontPreview(page);
    column->addSpacing(column->spacing());
    column->addWidget(new QLabel(tr("Preview:"), page));
    column->addWidget(m_preview, 1);
    setContent(page);
}

void ThemeFontsDialog::updatePreview()
{
    m_preview->setLines(previewLines({m_asian, m_latin, m_minorAsian, m_minorLatin}), 0);
}

void ThemeFontsDialog::apply(Document &document)
{
    // Labels are resolved first, so "+Body" in a heading box is passed on as the present body
    // font's name.
    document.setThemeFonts(
        {{familyOf(m_latin), familyOf(m_asian), {}}, {familyOf(m_minorLatin), familyOf(m_minorAsian), {}}});
}

} // namespace workbench
