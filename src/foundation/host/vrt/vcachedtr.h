#pragma once

#include <QString>

// One of the host's own texts, in the language of the user interface.
QString vCachedTr(const char *context, const char *text, const char *disambiguation);
