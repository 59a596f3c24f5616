#pragma once

#include "foundation/host/vshell/vgalleryview.h"

#include <QPointer>
#include <QWidget>

class QBoxLayout;
class QLabel;
class VToolButton;

// A thin bar over the classic gallery, level with the row that keeps room for it. Its parent is the gallery
// view. It is built by its first text.
class VOlFontReminder : public QWidget
{
    Q_OBJECT
public:
    explicit VOlFontReminder(QWidget *parent, Qt::WindowFlags flags = {});

    void setReminderText(const QString &text);
    void setAnchorItem(VGalleryModelAbstractItem *item) { m_anchorItem = item; }

    // What its owner has asked for. The bar also hides while its row is scrolled out at the top.
    bool isVisibleRequested() const { return m_visibleRequested; }
    void setVisible(bool visible) override;

signals:
    // Each time the bar is shown, before sigResize.
    void showed();
    // Each time the bar hides, and when it is told to hide while out of sight already.
    void sigHided();
    // The left button was released over the bar or its text, not over the close button.
    void textAreaClicked();
    // The close button, or a banner's own, was clicked; the bar does not hide by itself.
    void closed();
    // Each time the bar is shown, and each time a banner inside it changes its size.
    void sigResize(const QSize &size);

protected:
    virtual void initUi();
    virtual void applySkinColors();
    // Adds the text label, and the close button, to the row.
    void addTextLabel(QBoxLayout *row);
    void createCloseButton(QBoxLayout *row);
    QBoxLayout *createRow(const QMargins &designMargins);
    QLabel *textLabel() const { return m_textLabel; }

    static QColor plainTextColor();
    static QColor linkColor();
    static void setTextColor(QLabel *label, const QColor &color);

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void build();
    void onViewPortChanged();
    bool takeClick(const QEvent *event);
    static QIcon closeIcon();

    QLabel *m_textLabel = nullptr;
    VToolButton *m_closeButton = nullptr;
    QPointer<VGalleryModelAbstractItem> m_anchorItem;
    QPointer<VGalleryView> m_galleryView;
    bool m_visibleRequested = false;
    bool m_built = false;
};
