/*
 * Maps the running application's name to its sample documents through one table and builds their
 * paths under a folder fixed at compile time.
 */
#include "workbench/samples.h"

#include "foundation/host/vrt/vrt.h"

namespace workbench::samples {
namespace {

struct Sample
{
    const char *appName;
    const char *fileName;
};

// The order counts, and each application needs a row: Workbench::start() takes the first path
// without a check.
constexpr Sample kSamples[] = {
    {"orb", "welcome.html"}, {"orb", "report.html"}, {"orb", "minutes.html"},
    {"sld", "deck.html"},    {"tbl", "sheet.html"},  {"pdf", "leaflet.html"},
};

} // namespace

QString path(const QString &fileName)
{
    return QStringLiteral(GLYPHORA_SAMPLES_DIR "/") + fileName;
}

bool isSample(const QString &filePath)
{
    // path({}) ends in a slash, so a sibling folder whose name merely begins alike does not match.
    return filePath.startsWith(path({}));
}

QStringList ofThisApplication()
{
    QStringList paths;
    for (const Sample &sample : kSamples) {
        if (vrt::appName() == sample.appName)
            paths << path(sample.fileName);
    }
    return paths;
}

} // namespace workbench::samples
