#pragma once

#include "foundation/host/documents/ivshape.h"
#include "foundation/platform/oletypes.h"

#include <QImage>
#include <QSizeF>

class IVParagraphFormat;

// The area of a presentation window in which the slide is edited. It is a VxView too: the window's active
// view, or one that lies below it.
class ICanvas
{
protected:
    virtual ~ICanvas() = default;
};

// One slide of a presentation.
class IVSlide
{
public:
    // Numbers start at 1.
    virtual int shapeCount() const = 0;
    virtual IVShape *shape(int number) const = 0;
    // At zoom 1 the image has the slide's size in logical pixels.
    virtual HRESULT render(QImage *image, float zoom) = 0;

protected:
    ~IVSlide() = default;
};

// What only a presentation can be asked.
class IVPresentation
{
public:
    // Numbers start at 1.
    virtual int slideCount() const = 0;
    virtual IVSlide *slide(int number) const = 0;
    // In points.
    virtual QSizeF slideSize() const = 0;
    virtual ICanvas *activeCanvas() = 0;
    // The selected shapes, or the one that holds the caret.
    virtual QList<IVShape *> GetShapeRange() = 0;
    // Null while the selection holds no text.
    virtual IVParagraphFormat *selectedParagraphFormat() = 0;

    virtual int usedFontCount() const = 0;
    // Fills up to `count` slots, and may leave some null. The caller frees the texts.
    virtual HRESULT usedFontNames(BSTR *names, int count) const = 0;
    virtual bool usesMissingFont(IVTextFrame *text) = 0;
    virtual HRESULT replaceFont(const QString &oldName, const QString &newName) = 0;
    // Notes in the document that it relies on fonts of the online catalogue.
    virtual void setUsesOnlineFonts(bool uses) = 0;
    virtual void showMissFontDialog() = 0;

protected:
    ~IVPresentation() = default;
};
