/*
 * Takes a snapshot of the document's current shape, or a default one when there is no document,
 * content or shape.
 */
#include "host/documents/shapeinfo.h"

#include "host/documents/document.h"
#include "host/documents/documentcontent.h"
#include "host/documents/textarea.h"

VPlumeShapeInfo selectedShapeInfoOf(const Document *document)
{
    const TextShape *shape = document && document->content() ? document->content()->currentShape() : nullptr;
    if (!shape)
        return {};
    const QSize size = shape->area()->boundingRect().size().toSize();
    // The values are matched by position, so their order must follow VPlumeShapeInfo. Pages count
    // from 1 here.
    return {true,
            shape->type(),
            1,
            shape->page() + 1,
            size.width(),
            size.height(),
            shape->name(),
            shape->description(),
            shape->runFontName(0, FontSlot::Latin),
            shape->area()->fill().name()};
}
