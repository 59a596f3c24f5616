#pragma once

#include "foundation/host/nuolite/vliteshadowborder.h"

// A shadow through which clicks fall to the window below, whatever the host's shadows do.
class VLiteShadowBorderEx : public VLiteShadowBorder
{
public:
    VLiteShadowBorderEx(QWidget *parent, QWidget *host, bool outlined = true, int shadowWidth = 10)
        : VLiteShadowBorder(parent, host, outlined, shadowWidth)
    {
        setWindowFlag(Qt::WindowTransparentForInput);
    }
};
