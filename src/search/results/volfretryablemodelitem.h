#pragma once

#include "foundation/host/vshell/vgallerymodelabstractitem.h"

#include <QPixmap>

class QPropertyAnimation;

// The last row of a search result while a request is under way. When that fails, the row offers to retry.
class VOlfRetryableModelItem : public VGalleryModelAbstractItem
{
    Q_OBJECT
    Q_PROPERTY(double rotation READ rotation WRITE setRotation)
public:
    enum State { Loading = 0, Failed = 1 };

    explicit VOlfRetryableModelItem(VGalleryAbstractModel *model);

    State state() const { return m_state; }
    // The spinner runs exactly while the row is loading, which it is at first.
    void setState(State state);
    double rotation() const { return m_rotation; }
    void setRotation(double degrees);

    bool isTriggerable() const override { return m_state == Failed; }
    bool isClickable() const override { return m_state == Failed; }
    bool isSelectable() const override { return false; }
    void click() override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

signals:
    // On the GUI thread, when the gallery runs the retry row's click.
    void sigRetryClicked();

protected:
    virtual void drawLoading(QPainter *painter, const QRect &rect) = 0;
    virtual void drawFailed(QPainter *painter, const QRect &rect) = 0;

    // A ring, and on it an arc that turns. The arc's pen gives the width of both.
    void drawSpinner(QPainter *painter, const QPointF &center, qreal diameter, const QPen &arcPen,
                     int arcDegrees) const;

private:
    void startSpinner();
    void stopSpinner();

    State m_state = Loading;
    QPropertyAnimation *m_spinnerAnimation;
    double m_rotation = 0;
};

// Stands for a further page of cloud fonts. The whole row retries.
class VOlfSearchLoadingModelItem : public VOlfRetryableModelItem
{
    Q_OBJECT
public:
    using VOlfRetryableModelItem::VOlfRetryableModelItem;

    QSize sizeHint() const override;

protected:
    void drawLoading(QPainter *painter, const QRect &rect) override;
    void drawFailed(QPainter *painter, const QRect &rect) override;
};

// Stands for the whole cloud section until its first page arrives. Only its link retries.
class VOlfSearchCloudLoadingModelItem : public VOlfRetryableModelItem
{
    Q_OBJECT
public:
    using VOlfRetryableModelItem::VOlfRetryableModelItem;

    QSize sizeHint() const override;
    void click() override;
    bool hitTestSubIcon(const QPoint &topLeft, const QPoint &pos) override;
    void setHoveredOnSubIcon(bool hovered) override { m_hoveredOnSubIcon = hovered; }
    bool hoveredOnSubIcon() const override { return m_hoveredOnSubIcon; }

protected:
    void drawLoading(QPainter *painter, const QRect &rect) override;
    void drawFailed(QPainter *painter, const QRect &rect) override;

private:
    bool m_hoveredOnSubIcon = false;
    // The link, from the row's top left.
    QRect m_retryRect;
    QPixmap m_failedPicture;
};
