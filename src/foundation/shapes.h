#pragma once

#include "foundation/platform/oletypes.h"

#include <QJsonObject>
#include <QString>

class IVShape;

namespace drawing {
class AbstractShape;
}

// The first selected shape of the active document, or null.
IVShape *selectedShape();
drawing::AbstractShape *drawingShapeOf(IVShape *shape);

// The add-on's own data about the selected shape: a JSON object, kept in the shape's description as
// hexadecimal text. Any other description reads as empty, and is replaced when a value is set.
QJsonObject shapeDescriptionJson();
QString shapeDescriptionValue(const QString &key);
void setShapeDescriptionValue(const QString &key, const QString &value);

// False when the shape has no text units. A property that they lack gives an empty text.
bool shapeUnitProperty(IVShape *shape, const QString &name, QString &text);

// The shape's text without dots and white space; a group appends that of its first ten members.
// E_FAIL for a shape without text and, with skipPreset, for one that still shows its layout's placeholder.
HRESULT shapePlainText(IVShape *shape, QString &text, bool skipPreset);
