/*
 * Answers a keyword search over the host's font families as JSON. One walk of the family table
 * collects and scores the names that hold the keyword, a sort puts the best first, and the
 * controller then supplies id, price class and level for each match by its name.
 */
#include "foundation/fonts/installedfonts.h"

#include "controller/volfontcontroller.h"
#include "foundation/fonts/volfontvftwrapper.h"
#include "foundation/host/vplumejsapi/volfontpath.h"

#include <algorithm>
#include <vector>

namespace {

// The numbers by which the web pages know a font's price class and its membership level.
enum PriceClass { FreeClass = 1, PaidClass = 3 };
enum Level { BusinessLevel = 6, PlainLevel = 10, VipLevel = 12 };

struct Match
{
    float score;
    QString name;
    bool isPrivate;
};

// An early position counts most; covering more of the name adds up to just under one.
float scoreOf(int position, const QString &keyword, const QString &name)
{
    // For the keyword "Sans", the name "Sans" scores 1/1 + 4/5 = 1.8, while "Open Sans", found at
    // position 5, scores 1/6 + 4/10, about 0.57.
    return float(1.0 / (position + 1) + double(keyword.size()) / (name.size() + 1));
}

std::vector<Match> bestMatches(const QString &keyword)
{
    std::vector<Match> matches;
    VOlFontVFTWrapper::enumFonts([&](const VOlFontVFTWrapper::VOlFontEnumData &family) {
        const int position = family.name.indexOf(keyword, 0, Qt::CaseInsensitive);
        if (position >= 0 && !family.isSecondSource)
            matches.push_back({scoreOf(position, keyword, family.name), family.name, family.isPrivate});
        // True keeps the walk going, so a family that does not match is merely passed over.
        return true;
    });
    // Stable, so that families with equal scores stay in table order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match &a, const Match &b) { return a.score > b.score; });
    return matches;
}

Level levelOf(const VOlFontFontData &font)
{
    switch (font.getFontType()) {
    case VOlFontFontData::VipFont:
        return VipLevel;
    case VOlFontFontData::BusinessFont:
    case VOlFontFontData::VipBusinessFont:
        return BusinessLevel;
    default:
        return PlainLevel;
    }
}

} // namespace

QJsonArray localFontListJson(const QString &keyword)
{
    // An empty keyword would be found at position 0 of every name, so it gets an empty list before
    // any walk.
    const VOlFontController *controller = keyword.isEmpty() ? nullptr : VOlFontController::instance();
    if (!controller)
        return {};
    QJsonArray list;
    for (const Match &match : bestMatches(keyword)) {
        const VOlFontFontData font = controller->getFontDataByName(match.name);
        list.append(QJsonObject{
            {"online", match.isPrivate},
            {"name", match.name},
            {"id", font.m_fontID},
            {"moban_type", font.isFreeFont() ? FreeClass : PaidClass},
            {"level", levelOf(font)},
            {"path", match.isPrivate ? VOlFontPath::getOnlineFontPath(match.name) : QString()},
        });
    }
    return list;
}
