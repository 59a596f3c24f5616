/*
 * An editable combo box that also takes text outside its list: the text stays in the edit field
 * while the index becomes -1.
 */
#include "foundation/host/vshell/vcomboboxex.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace {

constexpr int kWidthInCharacters = 22;

} // namespace

VComboBoxEx::VComboBoxEx(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    // The other policies measure every row.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kWidthInCharacters);
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { setCurrentText(currentText()); });
}

void VComboBoxEx::setView(QAbstractItemView *view)
{
    QComboBox::setView(view);
    view->setMouseTracking(true);
}

void VComboBoxEx::setCurrentText(const QString &text)
{
    if (itemText(currentIndex()) != text) {
        const int row = findText(text);
        // For text that is not found, row is -1, which gives an invalid index without flags, so it
        // ends like an unselectable row.
        const bool isChoice = model()->index(row, 0).flags().testFlag(Qt::ItemIsSelectable);
        setCurrentIndex(isChoice ? row : -1);
    }
    // Changing the index rewrites the edit field, so the text is put back.
    if (currentText() != text)
        setEditText(text);
}
