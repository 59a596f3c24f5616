#pragma once

#include <QIcon>
#include <QWidget>

// A widget whose look is named by a theme class.
class VLiteWidgetBase : public QWidget
{
    Q_OBJECT
public:
    explicit VLiteWidgetBase(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void applyThemeClass(const QString &name);
    QString themeClass() const;
};

// Paints the "background", "border" and "radius" of its theme class, and nothing without one.
// A frameless one is translucent. The class's "padding" is kept free on the left and right.
class VLiteWidget : public VLiteWidgetBase
{
    Q_OBJECT
public:
    explicit VLiteWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Shows an icon over its whole area.
class VLiteIconWidget : public QWidget
{
    Q_OBJECT
public:
    explicit VLiteIconWidget(QWidget *parent = nullptr);

    void setIcon(const QIcon &icon);
    QIcon icon() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
};
