#pragma once

#include "foundation/host/nuolite/vlitestyle.h"

#include <QStyle>

// The shell's metrics. It scales lengths as the widget kit does.
class VORBStyle : public VLiteStyle
{
public:
    // For QStyle::styleHint() of the application's style: the corner radius of a highlighted gallery row.
    static constexpr auto SH_GalleryItemRadius = static_cast<QStyle::StyleHint>(0xFC00000D);

    enum MarginsMetric { GalleryButtonMargins = 0x0C000011 };
    // In widget pixels.
    static QMargins marginsMetric(MarginsMetric metric);
};
