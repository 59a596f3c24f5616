#pragma once

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/host/nuolite/vlitewidget.h"

#include <memory>

class QLineEdit;
class QMenu;

// A framed one-line editor: a prefix icon, a QLineEdit and a clear button in a row. The line edit holds the
// focus, but its focus, key-press and context-menu events pass through this widget's handlers.
class VLiteLineEditor : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VLiteLineEditor(QWidget *parent = nullptr, bool framed = true,
                             VLiteStyle::SizeType sizeType = VLiteStyle::MediumSize);
    ~VLiteLineEditor() override;

    QLineEdit *lineEdit() const;
    // The row, a QHBoxLayout. Added widgets follow the clear button.
    QLayout *innerLayout() const;

    QString text() const;
    void setText(const QString &text);
    void clear();
    void insert(const QString &text);
    bool hasSelectedText() const;
    bool isReadOnly() const;
    void setPlaceholderText(const QString &text);
    void setPrefixIcon(const QIcon &icon);
    // An enabled clear button shows while there is text.
    void setClearButtonEnabled(bool on);
    // The caller owns the menu.
    QMenu *createStandardContextMenu();

    QSize sizeHint() const override;

signals:
    // Each time the text changes, by typing or by a call such as setText() or clear().
    void textChanged(const QString &text);
    // Return or Enter was pressed in the line edit.
    void returnPressed();
    // Comes after the text was cleared.
    void clearButtonClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    class Field;
    struct Private;
    std::unique_ptr<Private> d;
};
