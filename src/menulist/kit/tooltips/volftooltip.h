#pragma once

#include "foundation/host/nuolite/vlitepopupwidget.h"

#include <QPointer>

class VLiteLabel;

// The menu list's tooltip: a bubble with an arrow, below its anchor unless told otherwise. hidePopup() hides
// it.
class VOlfToolTip : public VLitePopupWidget
{
    Q_OBJECT
public:
    explicit VOlfToolTip(QWidget *parent = nullptr);

    // Points at the anchor's edge, or at a global position.
    void showText(const QString &text, QWidget *anchor);
    void showText(const QString &text, QWidget *anchor, const QPoint &anchorPos);
    QString text() const;

    // The middle of the edge of a rectangle that a bubble on that side points at.
    static QPoint anchorPoint(const QRect &rect, PopupDir direction);

private:
    void ensureLabel();

    QPointer<VLiteLabel> m_label;
};
