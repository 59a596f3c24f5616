#pragma once

#include <QScrollArea>

// A scroll area that takes no part in keyboard navigation, which the menu list does itself.
class VOlfScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit VOlfScrollArea(QWidget *parent = nullptr);

    // Shades the left or right edge of a strip while more content lies beyond it. The shade is painted under
    // the content, which must not fill its background.
    void setEdgeFadeEnabled(bool enabled) { m_edgeFadeEnabled = enabled; }

protected:
    void keyPressEvent(QKeyEvent *) override {}
    bool focusNextPrevChild(bool) override { return false; }
    void paintEvent(QPaintEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // The bar lies over the content by way of the viewport margins.
    friend class VOlfVerticalScrollBar;

    bool m_edgeFadeEnabled = false;
};
