#pragma once

#include "foundation/host/nuolite/vlitestyle.h"

#include <QPushButton>
#include <QStyleOptionButton>

#include <memory>

struct VLiteStyleOptionButton : QStyleOptionButton
{
    // Draws the keyboard focus ring.
    bool keyboardFocus = false;
};

// A flat button in the "background", "border" and "text" colours of its theme class. Each may have a
// "-hover", "-pressed" and "-checked" form. Contents margins, once set, replace the button's own padding.
// Plain text on a plain font is measured and drawn from the face of the font's file, as Qt would measure and
// draw it, so that a new size or weight of the interface font costs no search of all installed fonts; text
// that elides, a mnemonic and any other text or font are left to Qt.
class VLiteButton : public QPushButton
{
    Q_OBJECT
public:
    enum IconPosition { IconBeforeText = 0, IconAfterText = 1 };
    enum ArrowPosition { ArrowBeforeText = 0, ArrowAfterText = 1 };
    enum ArrowType { NoArrow, DownArrow };

    explicit VLiteButton(QWidget *parent = nullptr, VLiteStyle::SizeType sizeType = VLiteStyle::MediumSize);
    VLiteButton(const QString &text, QWidget *parent, VLiteStyle::SizeType sizeType = VLiteStyle::MediumSize);
    ~VLiteButton() override;

    void applyThemeClass(const QString &name);
    QString themeClass() const;

    virtual void setText(const QString &text);
    void setSizeType(VLiteStyle::SizeType sizeType);
    void setIconPosition(IconPosition position);
    // In widget pixels; replaces the "radius" of the theme class.
    void setBorderRadius(int radius);
    void setTextAutoElide(bool on);
    // Whether "&" marks a shortcut letter. Off at first.
    void setMnemonicMode(bool on);
    // The arrow shows only on a button that has a menu.
    void setArrowPosition(ArrowPosition position);
    void setArrowType(ArrowType type);
    // The look of a selected button, for one that is not checkable.
    void setClickingStyle(bool on);
    bool isClickingStyle() const;
    // The text's width on one line, in widget pixels, as QFontMetrics::horizontalAdvance() gives it.
    int textAdvance() const;
    // Whether the text is measured and drawn from the face rather than by Qt.
    bool drawsFromFace() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    virtual void initStyleOption(VLiteStyleOptionButton *option) const;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A small button that shows a cross.
class VLiteCloseButton : public VLiteButton
{
    Q_OBJECT
public:
    explicit VLiteCloseButton(QWidget *parent = nullptr);
};
