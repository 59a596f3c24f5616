#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

#include <memory>

class VLiteCloseButton;

// A one-line message over an anchor widget: icon, text, a group of buttons and a close button.
// It works as a window or as a child of its anchor.
class VLiteToastWidget : public VLiteWidget
{
    Q_OBJECT
public:
    enum MessageType { InfoMessage = 1, ErrorMessage = 2, SuccessMessage = 4, LoadingMessage = 5 };

    explicit VLiteToastWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Tool);
    ~VLiteToastWidget() override;

    void setText(const QString &text);
    QString text() const;
    void setMessageType(MessageType type);
    void setIconVisible(bool visible);

    // Closes the toast three seconds from now (ten if it shows buttons), whether or not it is visible then.
    void setAutoHide(bool on);
    // The toast hides and shows with its anchor.
    void setAutoVisible(bool on);
    // The toast does not hide itself while the pointer is on it.
    void setHoverStayMode(bool on);
    void setShowUpDuration(int ms);
    // Fades the toast in, and restarts the time until it hides itself.
    void startShowUpAnimation();

    // Has a horizontal layout for the caller's buttons.
    QWidget *buttonGroup() const;
    // Call after showing or hiding buttons.
    void updateButtonGroup();
    VLiteCloseButton *closeButton() const;

    using QWidget::show;
    // Shows the toast centred across the anchor, at its top unless the alignment says bottom.
    void show(QWidget *anchor, Qt::Alignment alignment);
    QWidget *anchorWidget() const;
    QPoint anchorOffset() const;
    // Places the toast again after its contents changed.
    void prepareContentAnchor();

protected:
    // Called when the toast is shown and when its anchor moves or changes size.
    virtual void moveWithAnchor();
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
