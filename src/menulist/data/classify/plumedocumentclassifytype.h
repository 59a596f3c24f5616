#pragma once

#include <QMetaType>

// The scene that a document belongs to.
enum class PlumeDocumentClassifyType { None = 0, Official = 1 };

Q_DECLARE_METATYPE(PlumeDocumentClassifyType)
