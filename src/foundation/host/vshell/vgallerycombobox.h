#pragma once

#include <QWidget>

#include <memory>

class QCompleter;
class QLineEdit;
class VGalleryAbstractModel;
class VGalleryModelAbstractItem;
class VGalleryViewBase;
class VPopupWidget;

// An editable combo box whose popup shows a gallery. The model and the popup are its children.
class VGalleryComboBox : public QWidget
{
    Q_OBJECT
public:
    // The name of a row property. True marks a copy of a row that is listed elsewhere.
    static constexpr const char *VGALLERY_COMBOX_COMPLETE = "VGALLERY_COMBOX_COMPLETE";

    VGalleryComboBox(QObject *command, QWidget *parent);
    ~VGalleryComboBox() override;

    // The command that the box stands for. A font box's has the signal
    // schemeFontChange(const QString &name, qint32 themeRole, bool isThemeFont).
    QObject *command() const;
    VGalleryAbstractModel *model() const;
    // A VScrollGalleryView; the popup's content until somebody sets another.
    VGalleryViewBase *galleryView() const;
    // A VPopupWidgetEx.
    VPopupWidget *popupWidget() const;
    QLineEdit *lineEdit() const;

    // Replaces the completer that offers the rows' texts.
    void setCompleter(QCompleter *completer);

    QString currentText() const;
    void setCurrentText(const QString &text);
    // The row of the current text, or -1.
    int currentIndex() const;
    virtual int findText(const QString &text) const;
    int insertItem(int index, VGalleryModelAbstractItem *item);

    // Brings the current row and the view up to date after rows were inserted.
    virtual void refresh();
    virtual void showPopup();
    void hidePopup();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void on_completerChanged();

signals:
    // The two forms are emitted together. The second argument is the row that was current before.
    void indexClicked(int index);
    void indexClicked(int index, int previousIndex);
    // Each time the popup hides, with its aboutToHide.
    void popupHidden();

protected:
    // Return was pressed on a text.
    virtual void commitText(const QString &text);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
