/*
 * Keeps titles, fonts and buttons as records of one flat list and serves them to views and combo
 * boxes. The add operations append records whose flags tell their kind, and those flags decide
 * which text a row shows and whether it can be chosen. Readers get whole records as copies through
 * ItemDataRole, so a change has to go through setFontEntry.
 */
#include "fontdialog/list/volfontlistmodel.h"

#include <QComboBox>

void VOlFontListModel::addTitleRow(const QString &title, const QPointer<VOlFontDlgTitleButtonItem> &button)
{
    FontListItemData &row = m_rows.emplace_back();
    row.isTitle = true;
    row.title = title;
    row.titleButton = button;
}

void VOlFontListModel::addFontRow(const FontData &font)
{
    FontListItemData &row = m_rows.emplace_back();
    row.isFont = true;
    row.font = font;
}

void VOlFontListModel::addFontRows(const QList<FontData> &fonts)
{
    for (const FontData &font : fonts)
        addFontRow(font);
}

void VOlFontListModel::addButtonRow(const QPointer<VFontListButtonItem> &button)
{
    FontListItemData &row = m_rows.emplace_back();
    row.isButton = true;
    row.button = button;
}

// Overwrites the font inside the existing record, so indexes stay valid and views learn of it
// through dataChanged. The row's kind is left as it was.
void VOlFontListModel::setFontEntry(const QModelIndex &index, const FontData &font)
{
    if (!hasRow(index))
        return;
    m_rows[index.row()].font = font;
    emit dataChanged(index, index);
}

// The predicate sees font rows alone. The indexes come back in list order.
QModelIndexList VOlFontListModel::findFontRows(const std::function<bool(const FontData &)> &predicate) const
{
    QModelIndexList found;
    for (int row = 0; row < rowCount(); ++row) {
        if (m_rows[row].isFont && predicate(m_rows[row].font))
            found << index(row);
    }
    return found;
}

QModelIndex VOlFontListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!hasIndex(row, column, parent))
        return {};
    return createIndex(row, column, const_cast<FontListItemData *>(&m_rows[row]));
}

int VOlFontListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant VOlFontListModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return {};
    const FontListItemData &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return row.isFont ? row.font.text : row.title;
    case ItemDataRole:
        return QVariant::fromValue(row);
    case FontIdRole:
        return row.font.fontData.m_fontID;
    default:
        return {};
    }
}

Qt::ItemFlags VOlFontListModel::flags(const QModelIndex &index) const
{
    const Qt::ItemFlags usual = QAbstractListModel::flags(index);
    const bool isFont = hasRow(index) && m_rows[index.row()].isFont;
    // Titles and buttons can't become the current choice; the delegate also reads the missing
    // enabled flag to recognise them.
    return isFont ? usual : usual & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
}

bool VOlFontListModel::hasRow(const QModelIndex &index) const
{
    // An index of another model, such as a completer's, may have a fitting row number yet mean a
    // different row, so the model is compared too.
    return index.isValid() && index.model() == this && index.row() < rowCount();
}

FontListItemData itemDataAt(const QModelIndex &index)
{
    return index.data(VOlFontListModel::ItemDataRole).value<FontListItemData>();
}

// Row -1, a combo box's "no current item", gives an invalid index.
QModelIndex comboModelIndex(const QComboBox *combo, int row)
{
    return combo && combo->model() ? combo->model()->index(row, 0) : QModelIndex();
}

QModelIndex currentComboIndex(const QComboBox *combo)
{
    return combo ? comboModelIndex(combo, combo->currentIndex()) : QModelIndex();
}
