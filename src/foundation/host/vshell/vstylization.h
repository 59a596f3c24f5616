#pragma once

class QWidget;

// Window effects of the platform.
class VStylization
{
public:
    enum GlassMaterial { PopoverMaterial = 2 };
    enum GlassViewType { BehindWindow = 1 };

    // Puts a frosted-glass backdrop behind a translucent window, where the platform has one.
    static void createGlassEffectView(QWidget *window, int radius, GlassMaterial material,
                                      GlassViewType type);
};
