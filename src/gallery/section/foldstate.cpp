#include "gallery/section/foldstate.h"

#include "controller/volfontcontroller.h"

namespace {

bool unfolded = true;

} // namespace

bool onlineFontsShown()
{
    return unfolded;
}

void storeOnlineFontsShown(bool shown)
{
    unfolded = shown;
}

bool hasRecommendations()
{
    const VOlFontController *controller = VOlFontController::instance();
    return controller && controller->hasRecommendFonts();
}

bool areRecommendationsShown()
{
    return unfolded && hasRecommendations();
}
