#pragma once

#include <QWidget>

// The frame in which the host shows a command's online content inside a popup.
class VxOnlineWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VxOnlineWidget(QWidget *parent = nullptr, const QSize &preferredSize = {});

    // The size that content under that parent should take; empty when the content is free to choose.
    QSize getPerferSize(QWidget *contentParent) const;

private:
    QSize m_preferredSize;
};
