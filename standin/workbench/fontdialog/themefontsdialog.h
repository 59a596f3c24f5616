#pragma once

#include "workbench/fontdialog/fontdialogbase.h"

namespace workbench {

// The custom form of the Font dialog: the fonts that the document's theme gives to headings and to body text.
class ThemeFontsDialog : public FontDialogBase
{
    Q_OBJECT
    Q_PROPERTY(VComboBoxEx *minorAsianFontComboBox MEMBER m_minorAsian CONSTANT)
    Q_PROPERTY(VComboBoxEx *minorLatinFontComboBox MEMBER m_minorLatin CONSTANT)
    Q_PROPERTY(bool isCustomFontsDlg READ isCustomFontsDlg CONSTANT)
public:
    explicit ThemeFontsDialog(DocumentWindow *window);

private:
    static bool isCustomFontsDlg() { return true; }
    void apply(Document &document) override;
    void updatePreview() override;

    VComboBoxEx *m_minorAsian = nullptr;
    VComboBoxEx *m_minorLatin = nullptr;
    FontPreview *m_preview = nullptr;
};

} // namespace workbench
