#include "foundation/host/vshell/vorbstyle.h"

QMargins VORBStyle::marginsMetric(MarginsMetric metric)
{
    return metric == GalleryButtonMargins ? dpiScaledMargins(4, 3, 4, 3) : QMargins();
}
