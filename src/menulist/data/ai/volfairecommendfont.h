#pragma once

#include "foundation/host/vplumebase/plumefont.h"

// A font picked for a document, and what it was picked for.
struct VOlfAiRecommendFont
{
    PlumeFont font;
    QString intention;
    double score = 0;
};
