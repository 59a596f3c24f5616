#pragma once

#include "foundation/host/vshell/vcomboboxex.h"
#include "foundation/host/vshell/vxshelldialog.h"
#include "host/documents/document.h"
#include "workbench/fontdialog/fontpreview.h"

#include <QPointer>

class QGridLayout;

namespace workbench {

class DocumentWindow;

// What the forms of the Font dialog share: font combo boxes, the preview of their fonts, and the dealings
// with the add-on, which finds its way by properties and invokable methods. Deletes itself when it closes.
class FontDialogBase : public VxShellDialog
{
    Q_OBJECT
    Q_PROPERTY(VComboBoxEx *asianFontCombo MEMBER m_asian CONSTANT)
    Q_PROPERTY(VComboBoxEx *latinFontCombo MEMBER m_latin CONSTANT)
public:
    // Registers with the add-on and shows the dialog. The options are the add-on's: "FindAndReplace" and
    // "ForceCheck".
    void present(const QVariantMap &options = {});

    QObject *dialogHostObject() const override;
    // Applies the fonts and closes, if the add-on agrees.
    void accept() override;

    // The preview starts from the host's fonts alone.
    Q_INVOKABLE void clonePreviewFontTable();
    Q_INVOKABLE void addPreviewPrivateFont(const QString &file, const QString &fontName);
    Q_INVOKABLE void removePreviewPrivateFont();
    // Takes the mark of an unknown name off a combo box, which may be null.
    Q_INVOKABLE void removeError(QWidget *combo);

protected:
    // The window must have a document.
    explicit FontDialogBase(DocumentWindow *window);

    virtual void apply(Document &document) = 0;
    virtual void updatePreview() = 0;

    // Puts a labelled combo box into a grid of two columns, after those that are there.
    VComboBoxEx *addFontCombo(QGridLayout *grid, const char *name, const QString &label,
                              const QString &family);
    // Lays the dialog out as the content above its buttons.
    void setContent(QWidget *content);

    Document *document() const { return m_document; }
    // The family that a combo box's text stands for, which may be the label of a theme font.
    QString familyOf(const VComboBoxEx *combo) const;
    bool isChanged(const VComboBoxEx *combo) const;
    QVector<FontPreview::Line> previewLines(const QList<VComboBoxEx *> &combos) const;

    VComboBoxEx *m_asian = nullptr;
    VComboBoxEx *m_latin = nullptr;

private:
    struct Field
    {
        QString initialText;
        QString previewedFamily;
        QAction *errorMark = nullptr;
    };

    void onFontNameChanged(VComboBoxEx *combo, const QString &name);
    void showFont(const VComboBoxEx *combo);

    QPointer<Document> m_document;
    QVariantMap m_options;
    QHash<const QWidget *, Field> m_fields;
    QHash<QString, QRawFont> m_subsets;
};

} // namespace workbench
