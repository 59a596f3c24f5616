#pragma once

#include "foundation/host/nuolite/vlitelabel.h"

// A label that acts as a link, in the "text", "text-hover" and "text-pressed" colours of its theme class.
class VLiteClickableLabel : public VLiteLabel
{
    Q_OBJECT
public:
    enum UnderlineMode { NeverUnderline = 0, AlwaysUnderline = 1, UnderlineOnHover = 2 };

    explicit VLiteClickableLabel(QWidget *parent = nullptr);
    explicit VLiteClickableLabel(const QString &text, QWidget *parent = nullptr);
    ~VLiteClickableLabel() override;

    void setUnderlineMode(UnderlineMode mode);
    // An inactive label does not react to the mouse. Labels start active.
    void setActive(bool active);
    bool isMouseDown() const;
    bool isMouseHover() const;

signals:
    // The left button was pressed and released over the active label.
    void labelClicked();

protected:
    QColor currentTextColor(const QString &themeKey, const QColor &defaultColor) const override;
    bool isUnderlined() const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
