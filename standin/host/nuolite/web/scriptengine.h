#pragma once

#include "foundation/host/nuolite/nuojscore.h"

namespace standin {

// Lets pages reach an add-on's native functions as `host.extension(name)`.
void registerScriptExtension(const QString &name, VJSObjectCreator creator);
// Null for an unknown name.
VJSObjectCreator scriptExtension(const QString &name);

} // namespace standin
