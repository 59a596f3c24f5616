#pragma once

#include "foundation/host/vshell/vgallerymodelitems.h"

#include <QList>

#include <functional>

// A button at the end of a heading's line: an icon, a text and a link, each optional. It starts hidden.
class VOlRecentFontButton : public VGalleryModelButtonItem
{
    Q_OBJECT
public:
    explicit VOlRecentFontButton(VGalleryAbstractModel *model);

    // The link.
    void setSecondText(const QString &text);
    // Whether the text changes its colour under the pointer, as it does by default.
    void setHoverHighlight(bool highlight) { m_hoverHighlight = highlight; }
    // The callback runs once, when the user really gets to see the button.
    void callWhenDrawn(const std::function<void()> &callback) { m_pendingCallbacks.append(callback); }

    QSize sizeHint() const override;
    void drawItem(QPainter *painter, const QRect &rect, VGalleryViewType type) override;

private:
    void drawLink(QPainter *painter, const QRect &rect) const;

    QString m_secondText;
    QList<std::function<void()>> m_pendingCallbacks;
    bool m_hoverHighlight = true;
};
