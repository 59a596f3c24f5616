#pragma once

#include "foundation/host/vplumecore/vplumeshapeinfo.h"

class Document;

// The document may be null.
VPlumeShapeInfo selectedShapeInfoOf(const Document *document);
