#pragma once

#include "foundation/usage/usageevents.h"

#include <QString>

// The font-set download guide shares the once-only flag of the download bubble.
enum class BubbleType { Guide = 1, Download = 2 };

// What the store's operators want a bubble to say.
struct BubbleConfig
{
    bool isShowBubble = true;
    QString titleText;
    QString mainText;
    QString acceptText;
    // Added to the bubble's usage events.
    EventFields reportParams;
};
