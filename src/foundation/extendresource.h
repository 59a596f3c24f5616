#pragma once

// Hands the add-on's translations, icons and theme to the host. Both may be called repeatedly: the theme
// follows every call, everything else happens once in a process.
void registerExtendResource();
void unregisterExtendResource();
