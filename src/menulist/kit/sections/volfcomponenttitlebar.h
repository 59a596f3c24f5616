#pragma once

#include "foundation/host/nuolite/vlitewidget.h"
#include "foundation/platform/plainfacetext.h"

#include <QPointer>

// The head of a section: an arrow, a title with a lighter subtitle, and room for the owner's buttons at the
// trailing end. A click or Return collapses and expands.
class VOlfComponentTitleBar : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfComponentTitleBar(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    void setSubTitle(const QString &subTitle);

    void setExpandable(bool expandable);
    bool isExpanded() const { return m_expanded; }
    // Does nothing on a bar that is not expandable.
    void setExpanded(bool expanded, bool noReport);
    // Where the title begins, in design pixels; the rows and the separator line up with it.
    int indent() const;

    void setKeyFocused(bool focused);
    // Whether the title was last drawn from the face of its font's file rather than by Qt.
    bool drawsTitleFromFace() const { return !m_titlePicture.image.isNull(); }
    // Takes the widget over; the previous one is deleted later.
    void setRightWidget(QWidget *widget, bool onlyWhileExpanded);

signals:
    // From inside setExpanded, which a click and Return call too, when the bar has expanded.
    void sigExpand();
    // Likewise, when the bar has collapsed; a click or Return gives a false noReport.
    void sigCollapse(bool noReport);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawArrow(QPainter &painter) const;
    QFont textFont() const;
    QRect drawTexts(QPainter &painter);
    void drawText(QPainter &painter, const QString &text, qreal alpha, const QRect &rect,
                  PlainFaceText::Picture *picture);
    void offerTitleAsToolTip(const QRect &elidedTitleRect);
    void drawFocusFrame(QPainter &painter, const QRect &textRect) const;

    QString m_title;
    QString m_subTitle;
    bool m_expandable = true;
    bool m_expanded = true;
    bool m_rightWidgetOnlyWhileExpanded = false;
    bool m_keyFocused = false;
    QPointer<QWidget> m_rightWidget;
    PlainFaceText::Picture m_titlePicture;
    PlainFaceText::Picture m_subTitlePicture;
};
