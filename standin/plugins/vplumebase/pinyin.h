#pragma once

#include "foundation/host/vplumebase/ivplumepinyinsearch.h"

#include <optional>

// Where typed text occurs in a name: as it stands, or else as pinyin.
std::optional<IVPlumePinyinSearch::Range> findInName(const QString &text, const QString &name);
