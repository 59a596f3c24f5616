#pragma once

#include "menulist/kit/rows/volfgallerymodelitem.h"

#include <QCompleter>
#include <QListView>
#include <QPointer>

class QStringListModel;
class VOlFontSearchNativeWidget;
class VxGalleryFontComboBox;

// The completer's popup. It lists nothing of its own: it is a panel around a search page, which searches for
// what is typed into the font box. Like every completer's popup it has no parent.
class VOlfCompleterListView : public QListView
{
    Q_OBJECT
public:
    explicit VOlfCompleterListView(VxGalleryFontComboBox *comboBox);

    // Null once the box is gone.
    VxGalleryFontComboBox *comboBox() const;
    VOlFontSearchNativeWidget *searchPage() const { return m_searchPage; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void initUi();
    void onEditTextChanged(const QString &text);
    void onTypeIconChanged(TypeIcon type);
    void updateHeight();
    int roomBelowComboBox() const;
    void tellHostOfPopup(bool shown);
    void hideAndFocusDocument();

    VOlFontSearchNativeWidget *m_searchPage = nullptr;
    QPointer<VxGalleryFontComboBox> m_comboBox;
    QList<QMetaObject::Connection> m_connectionsWhileShown;
};

// Opens a search page below a font box for whatever is typed into it. It completes nothing: its one row only
// keeps the popup open.
class VOlfCompleter : public QCompleter
{
    Q_OBJECT
public:
    explicit VOlfCompleter(VxGalleryFontComboBox *comboBox);

    QStringList splitPath(const QString &path) const override;
    QString pathFromIndex(const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<VOlfCompleterListView> m_popup;
    QStringListModel *m_model;
};
