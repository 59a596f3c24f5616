/*
 * Declares the style that install() hands to QApplication. It sits on QProxyStyle, so a metric,
 * hint or drawing that is not overridden here comes from the style beneath. One object serves the
 * whole application, so what differs between widgets arrives in the option and widget arguments of
 * a call.
 */
#pragma once

#include <QProxyStyle>

namespace look {

// Qt's own widgets in the flat look of the widget kit.
class FlatStyle : public QProxyStyle
{
public:
    FlatStyle();

    // Static, so applyPalette() in look.cpp can fetch the colours without a style object, both in
    // install() and after each switch between light and dark.
    static QPalette skinPalette();

    QPalette standardPalette() const override { return skinPalette(); }
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *result) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contents,
                           const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;

private:
    void drawComboBox(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const;
    void drawScrollBar(const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const;
    void drawMenuItem(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
    void drawMenuBarItem(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};

} // namespace look
