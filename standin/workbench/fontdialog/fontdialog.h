/*
 * Declares a dialog that supplies the two steps its base leaves open: updatePreview, which the
 * base calls on presenting and after a font name edit that the add-on lets pass, and apply, which
 * it calls on acceptance while the document still exists.
 */
#pragma once

#include "workbench/fontdialog/fontdialogbase.h"

class QDoubleSpinBox;

namespace workbench {

// Formats the selection. The writer's form also has a complex-script font and character spacing.
class FontDialog : public FontDialogBase
{
    Q_OBJECT
    Q_PROPERTY(VComboBoxEx *complexFontCombo MEMBER m_complex CONSTANT)
    Q_PROPERTY(QLabel *promptLabel MEMBER m_prompt CONSTANT)
    Q_PROPERTY(workbench::FontPreview *previewLabel MEMBER m_preview CONSTANT)
    Q_PROPERTY(workbench::FontPreview *spacingPreviewLabel MEMBER m_spacingPreview CONSTANT)
public:
    explicit FontDialog(DocumentWindow *window);

private:
    void apply(Document &document) override;
    void updatePreview() override;

    QWidget *createFontPage(bool withComplexFont);
    QWidget *createSpacingPage();
    VComboBoxEx *comboToApply(const QString &text) const;

    // Starts null; isChanged takes a null box as unchanged, but familyOf dereferences it.
    VComboBoxEx *m_complex = nullptr;
    QLabel *m_prompt = nullptr;
    FontPreview *m_preview = nullptr;
    QDoubleSpinBox *m_spacing = nullptr;
    FontPreview *m_spacingPreview = nullptr;
};

} // namespace workbench
