#pragma once

#include "foundation/host/nuolite/vliteshadowborder.h"

#include <QImage>

// The wide, blurred shadow and the thin border of the missing-fonts dialog, its host and parent.
class VxMissFontShadowBorder : public VLiteShadowBorder
{
    Q_OBJECT
public:
    explicit VxMissFontShadowBorder(QWidget *host);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawShadow(QPainter &painter);
    void drawBlurredShadow(QPainter &painter, const QPainterPath &shape, const QPainterPath &outline,
                           int blurRadius);
    void drawCornerArcs(QPainter &painter) const;

    const QPoint m_offset;
    const QColor m_borderColor;
    const QColor m_shadowColor;
    // Blurring is slow, and its outcome depends on the size alone.
    QImage m_blurred;
};
