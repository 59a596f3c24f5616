#pragma once

#include <QString>

// Thousands of installed families: copies of one small font under made-up Latin names. They and their
// fontconfig caches stay in the build folder from run to run.
namespace families {

// Makes the files that are missing, and gives a fontconfig file that lists that many families beside the few
// that the workbench's own texts need. The count is a multiple of 500.
QString configuration(int count);

// Writes one more font like them, of the family, into the folder, and gives its path.
QString writeFont(const QString &family, const QString &folder);

} // namespace families
