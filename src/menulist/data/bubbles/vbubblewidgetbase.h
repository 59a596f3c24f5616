#pragma once

#include "foundation/usage/usageevents.h"
#include "menulist/data/bubbles/bubbleconfig.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QBoxLayout;
class QLabel;
class VAnimationLabel;

// A small window that points up at a control to advertise it, once. Call showAt, then show. It closes with
// either button or when its anchor hides, and closing deletes it.
class VBubbleWidgetBase : public QWidget
{
    Q_OBJECT
public:
    // In design pixels.
    VBubbleWidgetBase(QWidget *parent, int fixedWidth, int minimumHeight);

    // Puts the tip of the arrow at the middle of the anchor's bottom edge.
    void showAt(QWidget *anchor);
    void setVisible(bool visible) override;

    // Loads the fonts of the bubbles' texts and buttons, each a search of all installed fonts, and draws the
    // badge of an illustrated bubble's title, so that a bubble's first showing finds them ready.
    static void loadAhead();

signals:
    // From onAcceptClicked, which the accept button calls; the bubble closes right after.
    void sigAcceptClicked();
    // From onRejectClicked, which the dismiss button calls; the bubble closes right after.
    void sigRejectClicked();

public slots:
    void onAcceptClicked();
    void onRejectClicked();

protected:
    struct Texts
    {
        QString title;
        QString main;
        QString accept;
    };
    // How a kind of bubble appears in usage events.
    struct Usage
    {
        BubbleType type;
        const char *displayId;
        const char *clickId;
        const char *stayId;
    };
    static const Usage kGuideUsage;
    static const Usage kDownloadUsage;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    virtual QBrush backgroundBrush() const;

    // From now on showing sets the once-only flag, and showing, clicking and hiding are reported.
    void trackUsage(const Usage &usage);
    // The fields of all this bubble's events; nothing to post none.
    virtual std::optional<EventFields> usageFields() const;
    // Those of a bubble that points into a font set; nothing outside a menu list.
    std::optional<EventFields> fontSetUsageFields(const QString &elementName) const;

    // Building blocks; all lengths are design pixels.
    void useWideArrow();
    QBoxLayout *createColumn();
    QLabel *createTitle(const QString &text, int maximumWidth, const QString &spyName);
    QLabel *createMainText(const QString &text, int maximumWidth, const QString &spyName);
    void addButtonRow(QBoxLayout *layout, const QString &dismissText, const QString &acceptText,
                      const QString &spyPrefix);
    // A badge and the title, the main text, a picture and the buttons. Returns the picture, still empty.
    VAnimationLabel *buildIllustrated(const Texts &texts, const QString &spyName, int spaceBelowTitle);
    // Call it last. The bubble grows taller only when its texts need more lines than that size allows for.
    void fixSize(const QSize &size);

private:
    QPainterPath outline() const;
    std::optional<EventFields> eventFields(const char *eventId) const;
    void reportClick(bool accepted) const;

    qreal m_arrowWidth;
    qreal m_arrowHeight;
    QPointer<QWidget> m_anchor;
    qint64 m_shownAtMs = 0;
    const Usage *m_usage = nullptr;
};
