#include "gallery/galleryhelpers.h"

#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/hostservices.h"

#include <QPixmap>

bool isSlideShowPlaying(const QWidget *widget)
{
    IVPlumeCore *core = getPlumeCore();
    if (!core)
        return false;
    const QVariantMap arguments{{"mwObj", qint64(reinterpret_cast<qintptr>(widget))}};
    return core->invokeFunction("isSldPlaying", arguments).value("result").toBool();
}

QRect scaledPixmapRect(const QPixmap &pixmap)
{
    return {QPoint(), pixmap.size() / pixmap.devicePixelRatio()};
}
