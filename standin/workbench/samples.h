#pragma once

#include <QStringList>

// The documents in standin/samples.
namespace workbench::samples {

QString path(const QString &fileName);
bool isSample(const QString &filePath);

// The paths of those that the running application opens; the first is the one to start with.
QStringList ofThisApplication();

} // namespace workbench::samples
