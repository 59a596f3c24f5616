#include "foundation/host/vshell/vstylization.h"

void VStylization::createGlassEffectView(QWidget *, int, GlassMaterial, GlassViewType)
{
    // X11 has no backdrop blur of its own, and the skin's window colours are opaque.
}
