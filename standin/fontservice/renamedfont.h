#pragma once

#include <QByteArray>
#include <QString>

namespace fontservice {

// The same font file under another family name.
QByteArray renamedFont(QByteArray font, const QString &family);

} // namespace fontservice
