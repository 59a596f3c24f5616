#pragma once

#include "foundation/host/vplumejsapilite/vplumecommonwebwidget.h"

// A web widget whose window is moved by dragging a part of the page.
class VPlumeCommonDragableWidget : public VPlumeCommonWebWidget
{
    Q_OBJECT
public:
    VPlumeCommonDragableWidget(QWidget *parent, const QString &name, WidgetType type);

    QRect titleBarRect() const { return m_titleBarRect; }
    void setTitleBarRect(const QRect &rect);

private:
    QRect m_titleBarRect;
};

// A frameless dialog filled by a page. Its close button and the Escape key work whatever the page does.
class VPlumeCommonWebDiaglog : public VPlumeCommonDragableWidget
{
    Q_OBJECT
public:
    VPlumeCommonWebDiaglog(QWidget *parent, const QString &name);

protected:
    void setOutlined(bool outlined);

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QWidget *m_closeButton = nullptr;
};
