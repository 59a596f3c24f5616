#pragma once

#include "fontdialog/list/fontlistitemdata.h"

#include <QAbstractListModel>

#include <deque>
#include <functional>

class QComboBox;

// The sectioned list of one font combo box. The add... operations tell no view: fill the model first.
class VOlFontListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ItemDataRole = 258, FontIdRole = 259 };

    using QAbstractListModel::QAbstractListModel;

    void addTitleRow(const QString &title, const QPointer<VOlFontDlgTitleButtonItem> &button = {});
    void addFontRow(const FontData &font);
    void addFontRows(const QList<FontData> &fonts);
    void addButtonRow(const QPointer<VFontListButtonItem> &button);

    void setFontEntry(const QModelIndex &index, const FontData &font);
    QModelIndexList findFontRows(const std::function<bool(const FontData &)> &predicate) const;

    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // On the GUI thread, each time the list pops up: relayed from the view, for the buttons.
    void sigShowed();

private:
    bool hasRow(const QModelIndex &index) const;

    // Indexes point at the records, which therefore must not move.
    std::deque<FontListItemData> m_rows;
};

// An empty record for an invalid index, and for a row of any other kind of list.
FontListItemData itemDataAt(const QModelIndex &index);
// Invalid without a combo box.
QModelIndex comboModelIndex(const QComboBox *combo, int row);
QModelIndex currentComboIndex(const QComboBox *combo);
