#pragma once

#include <QIcon>
#include <QObject>

class QPainter;
class VOlFontListView;

// A button inside a list. It is no widget: the list's delegate paints it and hands it the mouse.
class VFontListButtonItem : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void paint(QPainter *painter, const QRect &rect) const = 0;
    virtual QSize sizeHint() const = 0;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon) { m_icon = icon; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered) { m_hovered = hovered; }

signals:
    // On the GUI thread, when the left mouse button is released over the button in that list.
    void sigClicked(VOlFontListView *view);

private:
    bool m_hovered = false;
    QString m_text;
    QIcon m_icon;
};

// The button at the end of a section's title.
class VOlFontDlgTitleButtonItem : public VFontListButtonItem
{
    Q_OBJECT
public:
    using VFontListButtonItem::VFontListButtonItem;

    void paint(QPainter *painter, const QRect &rect) const override;
    QSize sizeHint() const override;
};

// A link that fills a row.
class VOlFontDlgMoreButtonItem : public VOlFontDlgTitleButtonItem
{
    Q_OBJECT
public:
    using VOlFontDlgTitleButtonItem::VOlFontDlgTitleButtonItem;

    void paint(QPainter *painter, const QRect &rect) const override;
    QSize sizeHint() const override;
};
