#pragma once

#include "fontservice/fontface.h"

#include <memory>

namespace fontservice {

// An installed face that has all the letters of the text, the workbench's interface font where it can: for
// what a font of the catalogue cannot write itself, such as its Latin name. Null when no installed face has
// them. Any thread.
std::shared_ptr<const FontFace> interfaceFaceFor(const QString &text);

} // namespace fontservice
