#pragma once

#include <QToolButton>

// The shell's tool button. Its icon's Active form shows under the pointer, the Selected one while pressed.
class VToolButton : public QToolButton
{
    Q_OBJECT
public:
    enum ButtonStyle {
        ShowIcon = 0x1,
        NoBackground = 0x800,
        NoBorder = 0x1000,
        BareIcon = ShowIcon | NoBackground | NoBorder,
    };

    explicit VToolButton(QWidget *parent = nullptr);

    void setButtonStyle(int style);
    // Whether a click also closes the popup around the button. On at first.
    void setSendComplete(bool on);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_style = ShowIcon;
    bool m_sendComplete = true;
};

// The close button in the title row of a frameless dialog.
class VPlumeDialogCloseButton : public VToolButton
{
    Q_OBJECT
public:
    explicit VPlumeDialogCloseButton(QWidget *parent = nullptr);
};
